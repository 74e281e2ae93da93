// ContactSheets: grids of frames and pictures with their names.
#include "ContactSheets.h"

#include "Paint.h"
#include "Sheets.h"

#include <algorithm>
#include <cstdio>

namespace resgen {

namespace {

constexpr int kColumns = 8;      // frames per row
constexpr int kLabelH = 18;      // label strip under each cell, pixels
constexpr double kMaxCell = 220; // largest cell side, pixels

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

bool writeSheetContact(const std::string& dir, const SheetSpec& sheet) {
    std::vector<AtlasFrame> frames = drawSheetFrames(sheet);
    if (frames.empty()) return true;
    const int fw = widthOf(frames[0].picture.get()), fh = heightOf(frames[0].picture.get());
    const double k = std::min(1.0, kMaxCell / std::max(fw, fh));
    const int cw = static_cast<int>(fw * k) + 6, ch = static_cast<int>(fh * k) + kLabelH + 6;
    const int n = static_cast<int>(frames.size());
    const int cols = std::min(n, kColumns), rows = (n + cols - 1) / cols;
    Surface out = newSurface(cols * cw, rows * ch + 28);
    Context c = newContext(out.get());
    cairo_t* cr = c.get();
    setColour(cr, hex(0x23262d));
    cairo_paint(cr);
    TextStyle title = labelStyle();
    title.size = 18;
    drawText(cr, sheet.path + " (" + std::to_string(n) + " frames; red = hit frame)", 6, 14, Align::Left,
             title);
    int i = 0;
    for (const FrameRun& run : sheet.runs) {
        for (int num = run.first; num <= run.last; ++num, ++i) {
            const double x = (i % cols) * cw + 3, y = (i / cols) * ch + 28 + 3;
            checker(cr, x, y, fw * k, fh * k);
            if (num < run.blankBelow) {
                cairo_rectangle(cr, x, y, fw * k, fh * k);
                setColour(cr, hex(0x000000), 0.4);
                cairo_fill(cr);
            }
            place(cr, frames[i].picture.get(), x, y, k);
            if (isHit(run, num)) {
                cairo_rectangle(cr, x + 1, y + 1, fw * k - 2, fh * k - 2);
                setColour(cr, hex(0xff2020));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            drawText(cr, frames[i].name, x, y + fh * k + kLabelH / 2.0, Align::Left, labelStyle());
        }
    }
    return savePng(out.get(), dir + "/sheet_" + flat(sheet.path) + ".png");
}

bool writePictureContacts(const std::string& dir, const std::vector<PictureSpec>& pictures) {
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
    return ok;
}

} // namespace resgen
