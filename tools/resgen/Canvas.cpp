// Canvas: surfaces, contexts and the picture files they are written to.
#include "Canvas.h"

#include "engine/base/Log.h"
#include "engine/render/PictureFactor.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>
#include <vector>

namespace resgen {

namespace {

// Makes cairo image surfaces and contexts, and turns finished surfaces into PNG or JPEG files. A
// DrawingFactor scope sets a per-thread value, newSurface turns it into a larger pixel buffer plus
// a cairo device scale, and from then on the surface itself carries the factor. The save functions
// read it back with factorOf, so saving does not depend on the scope still being alive. Both
// create the parent folder first, and a factor other than 1 adds a step that marks the encoded
// bytes before the final write.
thread_local int currentFactor = 1; // pixels per design unit of new surfaces on this thread

// Writes bytes to path. False on failure (logged).
bool writeFile(const std::string& path, const std::string& bytes) {
    // A stream that failed to open ignores the write, so the one test below covers a failed open
    // as well as a failed write.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        engine::log("resgen: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

// Marks picture bytes with the factor of the surface they were made from.
bool markAndWrite(std::string& bytes, int factor, const std::string& path) {
    if (!engine::markPictureFactor(bytes, static_cast<float>(factor))) {
        engine::log("resgen: cannot mark %s with its resolution factor %d", path.c_str(), factor);
        return false;
    }
    return writeFile(path, bytes);
}

// Cairo hands over the encoded PNG in pieces, so each call adds to the string behind closure
// instead of replacing it.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

// Values below 1 become 1, so a factor of 0 cannot give newSurface an empty buffer.
DrawingFactor::DrawingFactor(int factor) : previous_(currentFactor) {
    currentFactor = factor < 1 ? 1 : factor;
}

// Must run on the thread that built the object, because currentFactor is per thread. Nested scopes
// must end in reverse order, or an outdated factor would come back.
DrawingFactor::~DrawingFactor() {
    currentFactor = previous_;
}

int drawingFactor() {
    return currentFactor;
}

// At factor 2 a 100 x 50 request allocates 200 x 100 pixels, and a line drawn to x = 100 reaches
// the right edge.
Surface newSurface(int w, int h) {
    Surface s = newPixelSurface(w * currentFactor, h * currentFactor);
    cairo_surface_set_device_scale(s.get(), currentFactor, currentFactor);
    return s;
}

// One axis is enough because newSurface gives both the same scale. Surfaces from newPixelSurface
// or loadPng keep cairo's default scale and give 1.
int factorOf(cairo_surface_t* s) {
    double x = 1, y = 1;
    cairo_surface_get_device_scale(s, &x, &y);
    return static_cast<int>(x + 0.5);
}

Surface newPixelSurface(int w, int h) {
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
    // The error_code overload reports failure without throwing, and folders that already exist
    // count as success.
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
    if (factorOf(s) != 1) {
        std::string bytes;
        cairo_status_t st = cairo_surface_write_to_png_stream(s, appendBytes, &bytes);
        if (st != CAIRO_STATUS_SUCCESS) {
            engine::log("resgen: cannot encode %s: %s", path.c_str(), cairo_status_to_string(st));
            return false;
        }
        return markAndWrite(bytes, factorOf(s), path);
    }
    cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        engine::log("resgen: cannot write %s: %s", path.c_str(), cairo_status_to_string(st));
        return false;
    }
    return true;
}

bool saveJpeg(cairo_surface_t* s, const std::string& path, int quality) {
    if (!makeParentFolders(path)) return false;
    // Pending drawing must reach the pixel memory before it is read directly below.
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
            // A pixel is one native 32-bit value with alpha in the top byte, so the shifts work in
            // either byte order: 0xff336699 gives 0x33, 0x66, 0x99.
            std::uint32_t p = row[x];
            unsigned char* d = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            d[0] = (p >> 16) & 0xff;
            d[1] = (p >> 8) & 0xff;
            d[2] = p & 0xff;
        }
    }
    // The SDL surface borrows the memory of rgb, so rgb must outlive it. Its rows have no padding,
    // hence the pitch of w * 3.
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
    if (factorOf(s) == 1) return true;
    // SDL2_image wrote straight to disk, so the file is read back, marked in memory and written
    // over itself.
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return markAndWrite(bytes, factorOf(s), path);
}

Surface loadPng(const std::string& path) {
    Surface s(cairo_image_surface_create_from_png(path.c_str()));
    // Cairo reports a failed read through an error surface, not a null pointer, so the status has
    // to be tested.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        engine::log("resgen: cannot read %s: %s", path.c_str(),
                    cairo_status_to_string(cairo_surface_status(s.get())));
        return Surface();
    }
    return s;
}

} // namespace resgen
