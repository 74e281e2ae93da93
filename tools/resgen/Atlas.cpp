// Atlas: trimming, packing and writing one sprite sheet.
#include "Atlas.h"

#include "Packer.h"
#include "Plist.h"

#include "engine/base/Log.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace resgen {

namespace {

constexpr int kPadding = 2; // clear pixels between neighbouring frames in a texture

// Widens a trimmed box by at most one pixel per axis so that the untrimmed size
// minus the trimmed size is even: the frame's offset is then a whole number.
Box evenMargins(Box b, int W, int H) {
    if ((W - b.w) % 2 != 0) {
        if (b.x + b.w < W)
            b.w += 1;
        else
            b.x -= 1, b.w += 1;
    }
    if ((H - b.h) % 2 != 0) {
        if (b.y + b.h < H)
            b.h += 1;
        else
            b.y -= 1, b.h += 1;
    }
    return b;
}

} // namespace

Box opaqueBounds(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = widthOf(s), h = heightOf(s), stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) != 0) {
                if (x < x0) x0 = x;
                if (x > x1) x1 = x;
                if (y < y0) y0 = y;
                if (y > y1) y1 = y;
            }
        }
    }
    if (x1 < 0) return Box{w / 2, h / 2, 1, 1};
    return Box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool writeAtlas(const std::string& outDir, const std::string& sheet, const std::vector<AtlasFrame>& frames) {
    std::vector<Box> boxes;
    std::vector<PackItem> items;
    boxes.reserve(frames.size());
    for (const AtlasFrame& f : frames) {
        int W = widthOf(f.picture.get()), H = heightOf(f.picture.get());
        Box b = evenMargins(opaqueBounds(f.picture.get()), W, H);
        boxes.push_back(b);
        items.push_back(PackItem{b.w + kPadding, b.h + kPadding, 0, 0, false});
    }
    PackResult pack = packRects(items, kMaxTextureSide, false);
    if (!pack.ok) pack = packRects(items, kMaxTextureSide, true);
    if (!pack.ok) {
        engine::log("resgen: the %zu frames of %s do not fit a %dx%d texture", frames.size(), sheet.c_str(),
                    kMaxTextureSide, kMaxTextureSide);
        return false;
    }
    Surface tex = newSurface(pack.width, pack.height);
    cairo_surface_flush(tex.get());
    unsigned char* dst = cairo_image_surface_get_data(tex.get());
    const int dstStride = cairo_image_surface_get_stride(tex.get());
    std::vector<PlistFrame> entries;
    for (size_t i = 0; i < frames.size(); ++i) {
        cairo_surface_t* src = frames[i].picture.get();
        cairo_surface_flush(src);
        const unsigned char* sdata = cairo_image_surface_get_data(src);
        const int sStride = cairo_image_surface_get_stride(src);
        const Box& b = boxes[i];
        const int ox = items[i].x + kPadding / 2, oy = items[i].y + kPadding / 2;
        for (int sy = 0; sy < b.h; ++sy) {
            const auto* srow =
                reinterpret_cast<const std::uint32_t*>(sdata + static_cast<size_t>(b.y + sy) * sStride) + b.x;
            for (int sx = 0; sx < b.w; ++sx) {
                // A turned frame is stored a quarter turn clockwise: its top-left
                // pixel lands at the top-right of its place.
                int tx = items[i].rotated ? ox + (b.h - 1 - sy) : ox + sx;
                int ty = items[i].rotated ? oy + sx : oy + sy;
                auto* drow = reinterpret_cast<std::uint32_t*>(dst + static_cast<size_t>(ty) * dstStride);
                drow[tx] = srow[sx];
            }
        }
        PlistFrame e;
        e.name = frames[i].name;
        e.x = ox;
        e.y = oy;
        e.w = b.w;
        e.h = b.h;
        e.rotated = items[i].rotated;
        e.srcX = b.x;
        e.srcY = b.y;
        e.srcW = widthOf(src);
        e.srcH = heightOf(src);
        entries.push_back(e);
    }
    cairo_surface_mark_dirty(tex.get());
    const std::string base = outDir + "/" + sheet;
    const std::string texName =
        sheet.substr(sheet.find_last_of('/') == std::string::npos ? 0 : sheet.find_last_of('/') + 1) + ".png";
    if (!savePng(tex.get(), base + ".png")) return false;
    std::ofstream out(base + ".plist", std::ios::binary);
    out << plistText(entries, texName, pack.width, pack.height);
    if (!out) {
        engine::log("resgen: cannot write %s.plist", base.c_str());
        return false;
    }
    return true;
}

} // namespace resgen
