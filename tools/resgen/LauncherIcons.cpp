// LauncherIcons: the launcher icon is the first hero's round portrait over a
// tide of the game's blues with a gold rim, drawn as vectors at each density
// so every size is sharp (no picture is scaled).
#include "LauncherIcons.h"

#include "Canvas.h"
#include "Paint.h"
#include "Pictures.h"

#include "engine/base/Log.h"

#include <filesystem>

namespace resgen {

namespace {

// One launcher density: its resource folder and the icon's side in pixels.
struct LauncherDensity {
    const char* folder; // "mipmap-mdpi", ...
    int pixels;         // side of the square icon
};
constexpr LauncherDensity kDensities[] = {
    {"mipmap-mdpi", 48},    {"mipmap-hdpi", 72},     {"mipmap-xhdpi", 96},
    {"mipmap-xxhdpi", 144}, {"mipmap-xxxhdpi", 192},
};

// The icon in a 96 x 96 unit square: a rounded gold-rimmed tile of deep sea
// with a breaking wave along its foot, and the hero's portrait over it.
void drawLauncherIcon(cairo_t* cr) {
    roundedRect(cr, 4, 4, 88, 88, 18);
    fillVertical(cr, pal::panelLight, pal::panelDeep, 0);
    cairo_save(cr);
    roundedRect(cr, 4, 4, 88, 88, 18);
    cairo_clip(cr);
    // The tide: two crests rolling in from the left, foam on top.
    for (int layer = 0; layer < 2; ++layer) {
        const double top = 66 + layer * 9;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, top);
        cairo_curve_to(cr, 20, top - 12, 34, top + 8, 52, top - 4);
        cairo_curve_to(cr, 68, top - 14, 82, top + 4, 96, top - 6);
        cairo_line_to(cr, 96, 96);
        cairo_line_to(cr, 0, 96);
        cairo_close_path(cr);
        fillVertical(cr, layer == 0 ? pal::cyan : pal::panelLight, pal::panel, 2.5, pal::white);
    }
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 48, 44);
    cairo_scale(cr, 0.72, 0.72);
    cairo_translate(cr, -48, -48);
    drawHeroPortrait(cr, 1);
    cairo_restore(cr);
    roundedRect(cr, 4, 4, 88, 88, 18);
    setColour(cr, pal::gold);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

} // namespace

bool writeLauncherIcons(const std::string& androidRes) {
    for (const LauncherDensity& d : kDensities) {
        Surface s = newPixelSurface(d.pixels, d.pixels);
        Context c = newContext(s.get());
        cairo_scale(c.get(), d.pixels / 96.0, d.pixels / 96.0);
        drawLauncherIcon(c.get());
        const std::string path = (std::filesystem::path(androidRes) / d.folder / "ic_launcher.png").string();
        if (!makeParentFolders(path) || !savePng(s.get(), path)) {
            engine::log("resgen: launcher icon %s not written", path.c_str());
            return false;
        }
    }
    return true;
}

} // namespace resgen
