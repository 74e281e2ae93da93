// Canvas: surfaces, contexts and the picture files they are written to.
#include "Canvas.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace resgen {

Surface newSurface(int w, int h) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    // A fresh image surface is cleared to transparent by cairo; paint it clear
    // once more so no byte of the buffer depends on the allocator.
    Context c = newContext(s.get());
    cairo_set_operator(c.get(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(c.get());
    return s;
}

Context newContext(cairo_surface_t* s) {
    Context c(cairo_create(s));
    cairo_set_antialias(c.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_set_line_join(c.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(c.get(), CAIRO_LINE_CAP_ROUND);
    return c;
}

int widthOf(cairo_surface_t* s) {
    return cairo_image_surface_get_width(s);
}
int heightOf(cairo_surface_t* s) {
    return cairo_image_surface_get_height(s);
}

bool makeParentFolders(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return true;
    std::error_code err;
    std::filesystem::create_directories(parent, err);
    if (err) {
        engine::log("resgen: cannot create folder %s: %s", parent.c_str(), err.message().c_str());
        return false;
    }
    return true;
}

bool savePng(cairo_surface_t* s, const std::string& path) {
    if (!makeParentFolders(path)) return false;
    cairo_surface_flush(s);
    cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        engine::log("resgen: cannot write %s: %s", path.c_str(), cairo_status_to_string(st));
        return false;
    }
    return true;
}

bool saveJpeg(cairo_surface_t* s, const std::string& path, int quality) {
    if (!makeParentFolders(path)) return false;
    cairo_surface_flush(s);
    const int w = widthOf(s), h = heightOf(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* src = cairo_image_surface_get_data(s);
    // Opaque RGB copy: the battlefields and the title are drawn without holes,
    // so the premultiplied colour is the colour itself.
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(src + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            unsigned char* d = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            d[0] = (p >> 16) & 0xff;
            d[1] = (p >> 8) & 0xff;
            d[2] = p & 0xff;
        }
    }
    SDL_Surface* surf =
        SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), w, h, 24, w * 3, SDL_PIXELFORMAT_RGB24);
    if (!surf) {
        engine::log("resgen: cannot wrap %s for JPEG: %s", path.c_str(), SDL_GetError());
        return false;
    }
    // SDL2_image keeps one JPEG library state per call, but its set-up is not
    // meant for several threads at once.
    static std::mutex jpegLock;
    int rc;
    {
        std::lock_guard<std::mutex> guard(jpegLock);
        rc = IMG_SaveJPG(surf, path.c_str(), quality);
    }
    SDL_FreeSurface(surf);
    if (rc != 0) {
        engine::log("resgen: cannot write %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

Surface loadPng(const std::string& path) {
    Surface s(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        engine::log("resgen: cannot read %s: %s", path.c_str(),
                    cairo_status_to_string(cairo_surface_status(s.get())));
        return Surface();
    }
    return s;
}

} // namespace resgen
