// Atlas: trimming, packing and writing one sprite sheet.
#include "Atlas.h"

#include "Packer.h"
#include "Plist.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace resgen {

namespace {

constexpr int kPadding = 2; // clear pixels between neighbouring frames in a texture

// Widens a trimmed box by at most one pixel per axis so that the untrimmed size
// minus the trimmed size is even: the frame's offset is then a whole number.
Box evenMargins(Box b, int W, int H) {
    // An odd difference means the box is narrower than the picture, so there is a free column on
    // at least one side. The box grows to the right if it can, otherwise to the left, and so stays
    // inside the picture. With W = 10 and a box at x = 7, 3 wide, the margin of 7 is odd and the
    // right edge is taken: the box becomes x = 6, 4 wide, margin 6.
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

// Finds the smallest box holding every pixel that is not fully transparent, by one scan over the
// whole picture. Even the faintest alpha counts, so soft edges are not cut off.
Box opaqueBounds(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = widthOf(s), h = heightOf(s), stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // The bounds start inside out, so the first visible pixel sets all four, and x1 is still -1
    // afterwards if there was none.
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
    // A blank picture still gets a one-pixel box at its middle, so that it has something to pack
    // and keeps its entry in the plist.
    if (x1 < 0) return Box{w / 2, h / 2, 1, 1};
    return Box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Pages count from 1, and the first keeps the plain sheet name: "hero", then "hero-2", "hero-3".
// Callers append the extension themselves.
std::string sheetPagePath(const std::string& sheet, int page) {
    return page <= 1 ? sheet : sheet + "-" + std::to_string(page);
}

namespace {

// The bare file name of a path ("role1/Taluve.png" -> "Taluve.png").
std::string bareName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Copies the trimmed box b of src into the texture at (ox, oy), turned a
// quarter turn clockwise when `rotated`.
void blit(cairo_surface_t* src, const Box& b, cairo_surface_t* tex, int ox, int oy, bool rotated) {
    cairo_surface_flush(src);
    const unsigned char* sdata = cairo_image_surface_get_data(src);
    const int sStride = cairo_image_surface_get_stride(src);
    unsigned char* dst = cairo_image_surface_get_data(tex);
    const int dstStride = cairo_image_surface_get_stride(tex);
    for (int sy = 0; sy < b.h; ++sy) {
        const auto* srow =
            reinterpret_cast<const std::uint32_t*>(sdata + static_cast<size_t>(b.y + sy) * sStride) + b.x;
        for (int sx = 0; sx < b.w; ++sx) {
            // A turned frame is stored a quarter turn clockwise: its top-left
            // pixel lands at the top-right of its place.
            int tx = rotated ? ox + (b.h - 1 - sy) : ox + sx;
            // A box 3 wide and 2 high fills a place 2 wide and 3 high when turned: source pixel
            // (0,0) goes to (ox + 1, oy), and (2,1) goes to (ox, oy + 2).
            int ty = rotated ? oy + sx : oy + sy;
            auto* drow = reinterpret_cast<std::uint32_t*>(dst + static_cast<size_t>(ty) * dstStride);
            drow[tx] = srow[sx];
        }
    }
}

// For each frame, the first frame drawn with exactly its pixels (itself
// when none before it is).
std::vector<std::size_t> firstOfEachLook(const std::vector<AtlasFrame>& frames) {
    // The data pointer is borrowed from the frame's surface, so a Look is valid only while the
    // frames are.
    struct Look {
        int w, h, stride;
        const unsigned char* data;
        std::uint64_t hash;
    };
    std::vector<Look> looks;
    looks.reserve(frames.size());
    for (const AtlasFrame& f : frames) {
        cairo_surface_t* p = f.picture.get();
        cairo_surface_flush(p);
        Look l{widthOf(p), heightOf(p), cairo_image_surface_get_stride(p), cairo_image_surface_get_data(p),
               1469598103934665603ull};
        const std::size_t bytes = static_cast<std::size_t>(l.stride) * l.h;
        for (std::size_t i = 0; i < bytes; ++i)
            l.hash = (l.hash ^ l.data[i]) * 1099511628211ull; // FNV-1a
        looks.push_back(l);
    }
    std::vector<std::size_t> first(frames.size());
    for (std::size_t i = 0; i < looks.size(); ++i) {
        first[i] = i;
        const Look& a = looks[i];
        for (std::size_t j = 0; j < i; ++j) {
            const Look& b = looks[j];
            // Only frames that are the first of their look are compared, so an entry points
            // straight at a first frame and not at another copy: looks A, B, A, A give 0, 1, 0, 0.
            // The hash merely spares most byte comparisons; memcmp decides, so two pictures with
            // colliding hashes are not merged.
            if (first[j] == j && a.hash == b.hash && a.w == b.w && a.h == b.h && a.stride == b.stride &&
                std::memcmp(a.data, b.data, static_cast<std::size_t>(a.stride) * a.h) == 0) {
                first[i] = j;
                break;
            }
        }
    }
    return first;
}

} // namespace

// Each stored pixel is the mean of a 2x2 block. An odd last row or column would be dropped by the
// division, which is why writeAtlas refuses odd sizes before calling this.
Surface halvedPicture(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = widthOf(s) / 2, h = heightOf(s) / 2;
    const int sStride = cairo_image_surface_get_stride(s);
    const unsigned char* sdata = cairo_image_surface_get_data(s);
    Surface half = newPixelSurface(w, h);
    cairo_surface_flush(half.get());
    unsigned char* ddata = cairo_image_surface_get_data(half.get());
    const int dStride = cairo_image_surface_get_stride(half.get());
    for (int y = 0; y < h; ++y) {
        const auto* r0 = reinterpret_cast<const std::uint32_t*>(sdata + static_cast<size_t>(2 * y) * sStride);
        const auto* r1 =
            reinterpret_cast<const std::uint32_t*>(sdata + static_cast<size_t>(2 * y + 1) * sStride);
        auto* drow = reinterpret_cast<std::uint32_t*>(ddata + static_cast<size_t>(y) * dStride);
        for (int x = 0; x < w; ++x) {
            // Cairo's ARGB pixels are premultiplied by alpha, so the four bytes can be averaged
            // independently without transparent neighbours tinting the edge.
            const std::uint32_t q[4] = {r0[2 * x], r0[2 * x + 1], r1[2 * x], r1[2 * x + 1]};
            std::uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // Starting at 2 rounds to the nearest value instead of down: 10, 10, 11, 11 gives
                // 44 / 4 = 11. The largest sum, 4 * 255 + 2, still yields 255, so no channel
                // spills into the next.
                std::uint32_t sum = 2;
                for (std::uint32_t p : q)
                    sum += (p >> shift) & 0xffu;
                out |= (sum / 4) << shift;
            }
            drow[x] = out;
        }
    }
    cairo_surface_mark_dirty(half.get());
    return half;
}

bool writeAtlas(const std::string& outDir, const std::string& sheet, const std::vector<AtlasFrame>& drawn,
                int shrink) {
    // One factor is written into the plist for the whole sheet, so all frames must agree on it.
    const int drawnFactor = drawn.empty() ? 1 : factorOf(drawn.front().picture.get());
    for (const AtlasFrame& f : drawn) {
        if (factorOf(f.picture.get()) != drawnFactor) {
            engine::log("resgen: the frames of %s are drawn at different resolution factors", sheet.c_str());
            return false;
        }
    }
    // The frames as stored: the drawn ones, or their halves.
    std::vector<AtlasFrame> halves;
    if (shrink == 2) {
        halves.reserve(drawn.size());
        for (const AtlasFrame& f : drawn) {
            cairo_surface_t* p = f.picture.get();
            if (widthOf(p) % 2 != 0 || heightOf(p) % 2 != 0) {
                engine::log("resgen: frame %s of %s is %dx%d pixels, not even: it cannot be halved",
                            f.name.c_str(), sheet.c_str(), widthOf(p), heightOf(p));
                return false;
            }
            halves.push_back(AtlasFrame{f.name, halvedPicture(p)});
        }
    } else if (shrink != 1) {
        engine::log("resgen: sheet %s asks for a shrink of %d (1 or 2 only)", sheet.c_str(), shrink);
        return false;
    }
    // This is only a reference, so halves must live as long as frames is used.
    const std::vector<AtlasFrame>& frames = shrink == 2 ? halves : drawn;
    const double factor = static_cast<double>(drawnFactor) / shrink;
    // A frame whose pixels are those of an earlier one (an animation holding
    // its pose: a stand's breath, a run's stride) shares that frame's place
    // in the sheet instead of taking one of its own.
    const std::vector<std::size_t> firstLike = firstOfEachLook(frames);
    std::vector<Box> boxes;
    std::vector<PackItem> items;
    std::vector<std::size_t> itemOf(frames.size());
    boxes.reserve(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        cairo_surface_t* p = frames[i].picture.get();
        Box b = evenMargins(opaqueBounds(p), widthOf(p), heightOf(p));
        boxes.push_back(b);
        if (firstLike[i] != i) {
            // The first frame of a look has a lower index, so its item is already known here.
            itemOf[i] = itemOf[firstLike[i]];
            continue;
        }
        itemOf[i] = items.size();
        items.push_back(PackItem{b.w + kPadding, b.h + kPadding, 0, 0, false, 0});
    }
    std::vector<PackResult> pages = packPages(items, kMaxTextureSide, false);
    if (pages.empty()) pages = packPages(items, kMaxTextureSide, true);
    // The page limit is also the highest page removeStalePages looks at, so pages beyond it would
    // not be cleaned up later.
    if (pages.empty() || static_cast<int>(pages.size()) > kMaxSheetPages) {
        engine::log("resgen: the %zu frames of %s do not fit %d textures of %dx%d", frames.size(),
                    sheet.c_str(), kMaxSheetPages, kMaxTextureSide, kMaxTextureSide);
        return false;
    }
    std::vector<std::string> furtherPages;
    for (size_t p = 1; p < pages.size(); ++p)
        furtherPages.push_back(bareName(sheetPagePath(sheet, static_cast<int>(p) + 1)) + ".plist");
    for (size_t p = 0; p < pages.size(); ++p) {
        Surface tex = newPixelSurface(pages[p].width, pages[p].height);
        cairo_surface_flush(tex.get());
        std::vector<PlistFrame> entries;
        for (size_t i = 0; i < frames.size(); ++i) {
            const PackItem& place = items[itemOf[i]];
            if (place.page != static_cast<int>(p)) continue;
            cairo_surface_t* src = frames[i].picture.get();
            const Box& b = boxes[i];
            // Half the padding goes on each side: a 30x20 box reserves 32x22 and is drawn one
            // pixel in from the place's corner.
            const int ox = place.x + kPadding / 2, oy = place.y + kPadding / 2;
            // A repeated frame gets a plist entry of its own below, pointing at the pixels already
            // drawn for the first one.
            if (firstLike[i] == i) blit(src, b, tex.get(), ox, oy, place.rotated);
            PlistFrame e;
            e.name = frames[i].name;
            e.x = ox;
            e.y = oy;
            // Width and height are those of the unturned box, even when the frame is stored
            // rotated.
            e.w = b.w;
            e.h = b.h;
            e.rotated = place.rotated;
            e.srcX = b.x;
            e.srcY = b.y;
            e.srcW = widthOf(src);
            e.srcH = heightOf(src);
            entries.push_back(e);
        }
        cairo_surface_mark_dirty(tex.get());
        const std::string base = outDir + "/" + sheetPagePath(sheet, static_cast<int>(p) + 1);
        if (!savePng(tex.get(), base + ".png")) return false;
        std::ofstream out(base + ".plist", std::ios::binary);
        // Only the first page's plist names the further ones.
        out << plistText(entries, bareName(base) + ".png", pages[p].width, pages[p].height, factor,
                         p == 0 ? furtherPages : std::vector<std::string>{});
        if (!out) {
            engine::log("resgen: cannot write %s.plist", base.c_str());
            return false;
        }
    }
    // Reached only once the new pages are written; with 2 pages, removal starts at page 3.
    removeStalePages(outDir, sheet, static_cast<int>(pages.size()) + 1);
    return true;
}

void removeStalePages(const std::string& outDir, const std::string& sheet, int firstStale) {
    // Starting no lower than 2 protects the first page, whose name carries no number.
    for (int p = std::max(2, firstStale); p <= kMaxSheetPages; ++p)
        for (const char* ext : {".plist", ".png"}) {
            // With an error code, remove does not throw, and a page that does not exist is simply
            // passed over.
            std::error_code err;
            std::filesystem::remove(outDir + "/" + sheetPagePath(sheet, p) + ext, err);
        }
}

} // namespace resgen
