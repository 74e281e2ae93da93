// ContactSheets: grids of frames and pictures with their names.
#include "ContactSheets.h"

#include "Atlas.h"
#include "Fighters.h"
#include "Paint.h"
#include "Sheets.h"

#include <algorithm>
#include <cstdio>

namespace resgen {

namespace {

constexpr int kColumns = 6;       // frames per row
constexpr int kPerSheetPage = 24; // frames per page
constexpr int kLabelH = 18;       // label strip under each cell, pixels
constexpr double kMaxCell = 230;  // largest cell side, pixels
constexpr double kMaxZoom = 2.5;  // small frames are enlarged up to this (the heroes' scale in battle)

TextStyle labelStyle() {
    TextStyle st;
    st.size = 12;
    st.outlineWidth = 0;
    st.shadow = false;
    st.condense = 0.8;
    return st;
}

// A checkerboard behind a cell, so clear and dark pixels both show.
void checker(cairo_t* cr, double x, double y, double w, double h) {
    for (int j = 0; j * 16 < h; ++j)
        for (int i = 0; i * 16 < w; ++i) {
            cairo_rectangle(cr, x + i * 16, y + j * 16, std::min(16.0, w - i * 16),
                            std::min(16.0, h - j * 16));
            setColour(cr, (i + j) % 2 ? hex(0x8a8f99) : hex(0x9ea3ad));
            cairo_fill(cr);
        }
}

// Draws picture s scaled by k at (x, y).
void place(cairo_t* cr, cairo_surface_t* s, double x, double y, double k) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

std::string flat(std::string path) {
    std::replace(path.begin(), path.end(), '/', '_');
    return path;
}

// Whether frame n of the run is one of its hit frames.
bool isHit(const FrameRun& run, int n) {
    return std::find(run.hits.begin(), run.hits.end(), n) != run.hits.end();
}

} // namespace

namespace {

// One frame of a contact sheet.
struct Cell {
    const FrameRun* run;     // the run the frame belongs to
    int number;              // its frame number
    cairo_surface_t* pic;    // its untrimmed picture
    const std::string* name; // its frame name
};

// The union of the cells' opaque bounds: every cell shows this same window, so
// a figure keeps its place from frame to frame as in the game.
Box unionBounds(const std::vector<Cell>& cells) {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = 0, y1 = 0;
    for (const Cell& c : cells) {
        Box b = opaqueBounds(c.pic);
        if (b.w <= 1 && b.h <= 1) continue;
        x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
        x1 = std::max(x1, b.x + b.w), y1 = std::max(y1, b.y + b.h);
    }
    if (x1 <= x0) return Box{0, 0, widthOf(cells[0].pic), heightOf(cells[0].pic)};
    return Box{x0, y0, x1 - x0, y1 - y0};
}

// Writes pages of cells of one picture size; `page` counts pages across groups.
bool writeCellPages(const std::string& dir, const SheetRow& sheet, const std::vector<Cell>& cells,
                    int& page) {
    const Box u = unionBounds(cells);
    const double k = std::min(kMaxZoom, kMaxCell / std::max(u.w, u.h));
    const double vw = u.w * k, vh = u.h * k;
    const int cw = static_cast<int>(vw) + 6, ch = static_cast<int>(vh) + kLabelH + 6;
    const int n = static_cast<int>(cells.size());
    bool ok = true;
    for (int first = 0; first < n; first += kPerSheetPage, ++page) {
        const int count = std::min(kPerSheetPage, n - first);
        const int cols = std::min(count, kColumns), rows = (count + cols - 1) / cols;
        Surface out = newSurface(std::max(cols * cw, 560), rows * ch + 28);
        Context c = newContext(out.get());
        cairo_t* cr = c.get();
        setColour(cr, hex(0x23262d));
        cairo_paint(cr);
        TextStyle title = labelStyle();
        title.size = 18;
        char head[160];
        std::snprintf(head, sizeof head, "%s  page %d  (red = hit frame, dark = shown blank)",
                      sheet.path.c_str(), page);
        drawText(cr, head, 6, 14, Align::Left, title);
        for (int j = 0; j < count; ++j) {
            const Cell& cell = cells[first + j];
            const double x = (j % cols) * cw + 3, y = (j / cols) * ch + 28 + 3;
            checker(cr, x, y, vw, vh);
            if (cell.number < cell.run->blankBelow) {
                cairo_rectangle(cr, x, y, vw, vh);
                setColour(cr, hex(0x000000), 0.4);
                cairo_fill(cr);
            }
            cairo_save(cr);
            cairo_rectangle(cr, x, y, vw, vh);
            cairo_clip(cr);
            place(cr, cell.pic, x - u.x * k, y - u.y * k, k);
            cairo_restore(cr);
            if (isHit(*cell.run, cell.number)) {
                cairo_rectangle(cr, x + 1, y + 1, vw - 2, vh - 2);
                setColour(cr, hex(0xff2020));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            // The name, clipped to its cell (long effect names on narrow cells).
            cairo_save(cr);
            cairo_rectangle(cr, x, y + vh, cw - 4, kLabelH);
            cairo_clip(cr);
            drawText(cr, *cell.name, x, y + vh + kLabelH / 2.0, Align::Left, labelStyle());
            cairo_restore(cr);
        }
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%d.png", page);
        ok = savePng(out.get(), dir + "/sheet_" + flat(sheet.path) + suffix) && ok;
    }
    return ok;
}

} // namespace

bool writeSheetContact(const std::string& dir, const SheetRow& sheet) {
    std::vector<AtlasFrame> frames = drawSheetFrames(sheet);
    // Frames grouped by untrimmed size (a fighter's poses, an effect's frames), in order.
    std::vector<std::vector<Cell>> groups;
    size_t i = 0;
    for (const FrameRun& run : sheet.runs)
        for (int num = run.first; num <= run.last; ++num, ++i) {
            Cell cell{&run, num, frames[i].picture.get(), &frames[i].name};
            if (groups.empty() || widthOf(groups.back().front().pic) != widthOf(cell.pic) ||
                heightOf(groups.back().front().pic) != heightOf(cell.pic))
                groups.emplace_back();
            groups.back().push_back(cell);
        }
    bool ok = true;
    int page = 1;
    for (const std::vector<Cell>& g : groups)
        ok = writeCellPages(dir, sheet, g, page) && ok;
    return ok;
}

bool writePictureContacts(const std::string& dir, const std::vector<PictureRow>& pictures) {
    constexpr int kPerPage = 24, kCols = 6, kCellW = 320, kCellH = 240;
    bool ok = true;
    for (size_t first = 0, page = 1; first < pictures.size(); first += kPerPage, ++page) {
        const size_t last = std::min(pictures.size(), first + kPerPage);
        const int rows = static_cast<int>((last - first + kCols - 1) / kCols);
        Surface out = newSurface(kCols * kCellW, rows * kCellH);
        Context c = newContext(out.get());
        cairo_t* cr = c.get();
        setColour(cr, hex(0x23262d));
        cairo_paint(cr);
        for (size_t i = first; i < last; ++i) {
            Surface s = pictures[i].paint(pictures[i].arg);
            const int w = widthOf(s.get()), h = heightOf(s.get());
            const double k = std::min(1.0, std::min((kCellW - 8.0) / w, (kCellH - kLabelH - 8.0) / h));
            const int slot = static_cast<int>(i - first);
            const double x = (slot % kCols) * kCellW + 4, y = (slot / kCols) * kCellH + 4;
            checker(cr, x, y, w * k, h * k);
            place(cr, s.get(), x, y, k);
            char label[96];
            std::snprintf(label, sizeof label, "%s  %dx%d", pictures[i].path.c_str(), w, h);
            drawText(cr, label, x, y + kCellH - kLabelH, Align::Left, labelStyle());
        }
        char name[32];
        std::snprintf(name, sizeof name, "/pictures_%zu.png", page);
        ok = savePng(out.get(), dir + name) && ok;
    }
    // The wide backdrops once more, each alone at half size (JPEGs cannot be viewed as they are).
    for (const PictureRow& p : pictures) {
        if (p.path.size() < 4 || p.path.compare(p.path.size() - 4, 4, ".jpg") != 0) continue;
        Surface s = p.paint(p.arg);
        Surface half = newSurface(widthOf(s.get()) / 2, heightOf(s.get()) / 2);
        Context c = newContext(half.get());
        place(c.get(), s.get(), 0, 0, 0.5);
        ok = savePng(half.get(), dir + "/half_" + p.path.substr(0, p.path.size() - 4) + ".png") && ok;
    }
    return ok;
}

} // namespace resgen

namespace resgen {

bool writeLineup(const std::string& dir) {
    // Heroes are shown at the battle's scale 2.5, enemies unscaled, feet on one line.
    constexpr double kHeroScale = 2.5;
    constexpr int W = 1640, H = 540, kGroundY = 500;
    Surface out = newSurface(W, H);
    Context c = newContext(out.get());
    cairo_t* cr = c.get();
    setColour(cr, hex(0x5d6b80));
    cairo_paint(cr);
    cairo_rectangle(cr, 0, kGroundY, W, H - kGroundY);
    setColour(cr, hex(0x3c4656));
    cairo_fill(cr);
    double x = 20;
    auto show = [&](const FighterDef& def, const MoveRequest& req, double k, const std::string& label) {
        Surface pic = paintFighterFrame(def, req, req.first);
        Box b = opaqueBounds(pic.get());
        const double left = x - b.x * k;
        place(cr, pic.get(), left, kGroundY - def.ground.y * k, k);
        drawText(cr, label, x, 20, Align::Left, labelStyle());
        x += b.w * k + 24;
    };
    for (int hero = 1; hero <= 3; ++hero)
        show(heroDef(hero), MoveRequest{Move::Idle, 1, 4, {}}, kHeroScale, "hero " + std::to_string(hero));
    for (int kind = 1; kind <= 9; ++kind)
        show(enemyDef(kind), MoveRequest{Move::Idle, 1, 30, {}}, 1.0, "kind " + std::to_string(kind));
    return savePng(out.get(), dir + "/lineup.png");
}

} // namespace resgen
