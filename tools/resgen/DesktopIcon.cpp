// DesktopIcon: the icon painter and its sizes.
#include "DesktopIcon.h"

#include "Canvas.h"
#include "Paint.h"
#include "Palette.h"

#include <algorithm>
#include <filesystem>

namespace resgen {

namespace {

// The hicolor theme's usual application sizes, pixels.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
// The icon is painted on a square of this many units, scaled to each size.
constexpr double kUnits = 256;

void paintIcon(cairo_t* cr, int pixels) {
    cairo_scale(cr, pixels / kUnits, pixels / kUnits);
    // Thicker ink at small sizes, so the outline survives 16 pixels.
    const double ink = std::max(6.0, 3.0 * kUnits / pixels);
    roundedRect(cr, 12, 12, 232, 232, 44);
    fillVertical(cr, pal::panelLight, hex(0x12305e), ink);
    roundedRect(cr, 26, 26, 204, 204, 34);
    cairo_set_line_width(cr, ink * 0.6);
    setColour(cr, pal::gold);
    cairo_stroke(cr);
    glow(cr, 128, 112, 104, pal::gold, 0.55);
    star(cr, 128, 112, 96, 58, 10, 0.1);
    fillLitInk(cr, pal::orange, pal::ink, ink * 0.7);
    // The tide: one white wave across the bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 190);
    cairo_curve_to(cr, 70, 160, 100, 215, 128, 188);
    cairo_curve_to(cr, 156, 160, 186, 215, 226, 186);
    cairo_line_to(cr, 226, 222);
    cairo_line_to(cr, 30, 222);
    cairo_close_path(cr);
    fillLitInk(cr, pal::white, pal::ink, ink * 0.7);
    TextStyle letters;
    letters.size = 118;
    letters.top = hex(0xfff3a0);
    letters.bottom = pal::goldDeep;
    letters.outlineWidth = ink * 1.3;
    drawText(cr, "BT", 128, 112, Align::Centre, letters);
}

} // namespace

bool writeDesktopIcons(const std::string& folder) {
    bool ok = true;
    for (int pixels : kIconSizes) {
        const std::string size = std::to_string(pixels) + "x" + std::to_string(pixels);
        const std::string path =
            (std::filesystem::path(folder) / size / "apps" / (std::string(kDesktopIconName) + ".png"))
                .string();
        Surface surface = newPixelSurface(pixels, pixels);
        {
            Context c = newContext(surface.get());
            paintIcon(c.get(), pixels);
        }
        ok = makeParentFolders(path) && savePng(surface.get(), path) && ok;
    }
    return ok;
}

} // namespace resgen
