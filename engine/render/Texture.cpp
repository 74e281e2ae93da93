// Texture: pictures decoded with SDL2_image, uploaded lazily to the renderer.
// A picture's kind and size are read from its header when it is named (PNG
// IHDR, JPEG frame header): anything else, or a size beyond kLargestSide, is
// refused there. Decoding waits for the first upload; the decoded pixels live
// only until that upload; a picture beyond the renderer's largest texture is
// uploaded scaled down.
#include "engine/render/Texture.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/PictureFactor.h"
#include "engine/render/PictureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <unordered_set>

namespace engine {

namespace {
// Allocations from this size on are mapped on their own (glibc).
constexpr int kMappedPictureBytes = 8 * 1024 * 1024;

// Every live texture, so that a renderer about to be destroyed can take its
// copies back from all of them (cached or owned by labels). Never destroyed:
// textures held by module-level values die after the director (and its view)
// at exit, and must still find the registry then.
std::unordered_set<Texture*>& liveTextures() {
    static auto* all = new std::unordered_set<Texture*>;
#ifdef __GLIBC__
    // Decoded pictures and renderer copies of a few MiB come and go with
    // every page (and on the picture loader's thread, in a heap of its own):
    // from this size on they are mapped on their own and handed back to the
    // system when freed, instead of growing the C library's heaps, which
    // keep what was freed (by default the threshold climbs to 32 MiB).
    static const bool mapped = mallopt(M_MMAP_THRESHOLD, kMappedPictureBytes) != 0;
    (void)mapped;
#endif
    return *all;
}

// The largest texture side set for tests (0: the renderer's own), pixels.
int gLargestTextureSide = 0;

// Screen pixels per design unit, by renderer (setScreenDensity).
std::unordered_map<SDL_Renderer*, float>& screenDensities() {
    static auto* all = new std::unordered_map<SDL_Renderer*, float>;
    return *all;
}

// The largest scale the game shows pictures at, by name prefix.
std::vector<std::pair<std::string, float>>& shownScales() {
    static auto* all = new std::vector<std::pair<std::string, float>>;
    return *all;
}

// A picture is scaled to the screen's density only when it is this much
// finer: a copy a few percent smaller saves little and costs a resampling.
constexpr float kDensityMargin = 1.05f;

// What a picture's header says: its kind and its size in pixels.
struct PictureHeader {
    const char* type = nullptr; // SDL_image's name of the kind, "PNG" or "JPG"
    std::uint32_t width = 0;    // pixels
    std::uint32_t height = 0;   // pixels
};

// The full path of the picture file `name` and its header, judged (missing,
// not a PNG or JPEG, beyond kLargestSide: false, logged once).
bool judgePicture(const std::string& name, std::string& path, PictureHeader& header);
// The picture at the full path `path`, decoded as RGBA32; null (logged once)
// when it cannot be decoded.
SDL_Surface* decodePicture(const std::string& path, const char* type, bool asDecoded = false);

// Pictures decoded from files so far.
std::atomic<std::uint64_t> gDecodedFromFiles{0};

// The largest texture the renderer takes, pixels each way (INT_MAX: no limit),
// within the side set by setLargestTextureSide.
void textureLimit(SDL_Renderer* renderer, int& maxW, int& maxH) {
    maxW = maxH = INT_MAX;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        if (info.max_texture_width > 0) maxW = info.max_texture_width;
        if (info.max_texture_height > 0) maxH = info.max_texture_height;
    }
    if (gLargestTextureSide > 0) {
        maxW = std::min(maxW, gLargestTextureSide);
        maxH = std::min(maxH, gLargestTextureSide);
    }
}

// `source`, RGB24 or RGBA32 and of even sides, at half its size, RGBA32:
// each pixel the mean of the four it covers (what a factor-2 picture on a
// screen of one pixel a unit asks for), in one pass, without a converted
// copy of the whole picture first. Null when the surface cannot be made.
SDL_Surface* halvedSurface(SDL_Surface* source) {
    const int w = source->w / 2, h = source->h / 2;
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!half) return nullptr;
    const int bpp = source->format->BytesPerPixel; // 3 (RGB, opaque) or 4 (RGBA), bytes in that order
    for (int y = 0; y < h; ++y) {
        const auto* top = static_cast<const std::uint8_t*>(source->pixels) + 2 * y * source->pitch;
        const std::uint8_t* bottom = top + source->pitch;
        auto* out = static_cast<std::uint8_t*>(half->pixels) + y * half->pitch;
        for (int x = 0; x < w; ++x, top += 2 * bpp, bottom += 2 * bpp, out += 4) {
            for (int c = 0; c < 3; ++c)
                out[c] =
                    static_cast<std::uint8_t>((top[c] + top[c + bpp] + bottom[c] + bottom[c + bpp] + 2) >> 2);
            out[3] = bpp == 4 ? static_cast<std::uint8_t>((top[3] + top[7] + bottom[3] + bottom[7] + 2) >> 2)
                              : 255;
        }
    }
    return half;
}

// `source` (any format) scaled to w x h, RGBA32, filtered: halved (each pixel
// the blend of about four) while more than twice too big, then stretched the
// rest of the way, so that a large reduction keeps its detail smooth. Null
// when a surface cannot be made.
SDL_Surface* scaledSurface(SDL_Surface* source, int w, int h) {
    const Uint32 format = source->format->format;
    if (source->w == 2 * w && source->h == 2 * h &&
        (format == SDL_PIXELFORMAT_RGB24 || format == SDL_PIXELFORMAT_RGBA32))
        return halvedSurface(source);
    SDL_Surface* current = source->format->format == SDL_PIXELFORMAT_RGBA32
                               ? source
                               : SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    while (current) {
        const bool last = current->w <= 2 * w && current->h <= 2 * h;
        const int stepW = last ? w : std::max(w, (current->w + 1) / 2);
        const int stepH = last ? h : std::max(h, (current->h + 1) / 2);
        SDL_Surface* step = SDL_CreateRGBSurfaceWithFormat(0, stepW, stepH, 32, SDL_PIXELFORMAT_RGBA32);
        if (step && SDL_SoftStretchLinear(current, nullptr, step, nullptr) != 0) {
            SDL_FreeSurface(step);
            step = nullptr;
        }
        if (current != source) SDL_FreeSurface(current);
        current = step;
        if (last) break;
    }
    return current;
}
} // namespace

void Texture::releaseCopiesFor(SDL_Renderer* renderer) {
    PictureLoader::shared().abandon(renderer);
    screenDensities().erase(renderer);
    for (Texture* t : liveTextures()) {
        if (t->textureRenderer_ == renderer) t->releaseRendererCopy();
        if (t->failedRenderer_ == renderer) t->failedRenderer_ = nullptr;
    }
}

void Texture::setLargestTextureSide(int pixels) {
    gLargestTextureSide = pixels > 0 ? pixels : 0;
    for (Texture* t : liveTextures()) {
        t->releaseRendererCopy();
        t->failedRenderer_ = nullptr;
    }
}

int Texture::largestTextureSide() {
    return gLargestTextureSide;
}

void Texture::setScreenDensity(SDL_Renderer* renderer, float pixelsPerUnit) {
    if (!renderer) return;
    const float density = pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 0;
    float& held = screenDensities()[renderer];
    if (held == density) return;
    held = density;
    // Copies made for the density before that now want another size go;
    // the next draw makes them again.
    for (Texture* t : liveTextures()) {
        if (t->textureRenderer_ != renderer || !t->fromFile_) continue;
        int w = 0, h = 0;
        t->uploadSize(renderer, w, h);
        if (w != t->uploadedW_ || h != t->uploadedH_) t->releaseRendererCopy();
    }
}

float Texture::screenDensity(SDL_Renderer* renderer) {
    const auto it = screenDensities().find(renderer);
    return it == screenDensities().end() ? 0 : it->second;
}

void Texture::setShownScale(const std::string& namePrefix, float scale) {
    if (!(scale > 0) || !std::isfinite(scale)) return;
    for (auto& [prefix, shown] : shownScales())
        if (prefix == namePrefix) {
            shown = scale;
            return;
        }
    shownScales().emplace_back(namePrefix, scale);
}

std::size_t Texture::rendererCopyBytes() {
    std::size_t bytes = 0;
    for (const Texture* t : liveTextures())
        if (t->texture_) bytes += 4 * static_cast<std::size_t>(t->uploadedW_) * t->uploadedH_;
    return bytes;
}

Texture::Texture(SDL_Surface* surface, std::string path, bool placeholder)
    : surface_(surface), path_(std::move(path)), placeholder_(placeholder) {
    liveTextures().insert(this);
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& name) {
    std::string path;
    PictureHeader header;
    if (!judgePicture(name, path, header)) return nullptr;
    auto texture = std::make_shared<Texture>(nullptr, name);
    texture->fromFile_ = true;
    texture->width_ = static_cast<int>(header.width);
    texture->height_ = static_cast<int>(header.height);
    texture->factor_ = pictureFactorOfFile(path);
    texture->opaque_ = std::strcmp(header.type, "JPG") == 0;
    for (const auto& [prefix, shown] : shownScales())
        if (name.compare(0, prefix.size(), prefix) == 0)
            texture->shownScale_ = std::max(texture->shownScale_, shown);
    return texture;
}

std::uint64_t Texture::decodedFromFiles() {
    return gDecodedFromFiles;
}

void Texture::uploadSize(SDL_Renderer* renderer, int& w, int& h) const {
    w = width_;
    h = height_;
    if (width_ <= 0 || height_ <= 0) return;
    // Fewer pixels, the same proportions: the picture keeps its size on
    // screen. A file picture finer than the screen shows it comes down to
    // the screen's density (a picture made in memory is made at it).
    double keep = 1;
    const float density = screenDensity(renderer) * shownScale_;
    if (fromFile_ && density > 0 && factor_ > density * kDensityMargin) keep = density / factor_;
    int maxW = 0, maxH = 0;
    textureLimit(renderer, maxW, maxH);
    keep = std::min({keep, static_cast<double>(maxW) / width_, static_cast<double>(maxH) / height_});
    if (keep >= 1) return;
    w = std::clamp(static_cast<int>(std::lround(width_ * keep)), 1, maxW);
    h = std::clamp(static_cast<int>(std::lround(height_ * keep)), 1, maxH);
}

Texture::~Texture() {
    liveTextures().erase(this);
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    if (texture_ && textureRenderer_ == renderer) return texture_;
    // A failed upload is not tried again every frame (a file picture would be
    // decoded each time).
    if (failedRenderer_ == renderer) return nullptr;
    releaseRendererCopy();
    if (!upload(renderer)) {
        failedRenderer_ = renderer;
        return nullptr;
    }
    return texture_;
}

bool Texture::upload(SDL_Renderer* renderer) {
    if (fromFile_ && !surface_) {
        // The picture loader may be decoding it already: its result is taken
        // (waited for if it has begun); otherwise it is decoded here.
        Decoding job;
        bool taken = PictureLoader::shared().take(this, job);
        int w = 0, h = 0;
        uploadSize(renderer, w, h);
        if (taken && (!job.pixels || job.pixels->w != w || job.pixels->h != h)) {
            // Failed there, or made for another screen: decoded here again.
            if (job.pixels) SDL_FreeSurface(job.pixels);
            job.pixels = nullptr;
            taken = false;
        }
        if (!taken) {
            if (!beginDecode(renderer, job)) return false;
            decode(job);
        }
        return finishDecode(renderer, job);
    }
    if (!surface_) return false;
    SDL_Surface* scaled = nullptr;
    int w = width_, h = height_;
    uploadSize(renderer, w, h);
    if (w != width_ || h != height_) {
        // A picture made in memory beyond the renderer's largest texture.
        scaled = scaledSurface(surface_, w, h);
        if (!scaled) {
            logOnce("texture: cannot scale %s down to %d x %d: %s", path_.c_str(), w, h, SDL_GetError());
            return false;
        }
    }
    const bool made = makeRendererCopy(renderer, scaled ? scaled : surface_);
    if (scaled) SDL_FreeSurface(scaled);
    return made;
}

bool Texture::makeRendererCopy(SDL_Renderer* renderer, SDL_Surface* source) {
    texture_ = SDL_CreateTextureFromSurface(renderer, source);
    if (!texture_) {
        logOnce("texture: cannot upload %s: %s", path_.c_str(), SDL_GetError());
        return false;
    }
    uploadedW_ = source->w;
    uploadedH_ = source->h;
    textureRenderer_ = renderer;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    // Pictures are drawn scaled (fighters at 2.5 and more, every page by
    // the screen's scale): filtered, so that enlarged art is smooth.
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    return true;
}

bool Texture::beginDecode(SDL_Renderer* renderer, Decoding& job) const {
    if (!fromFile_) return false;
    PictureHeader header;
    if (!judgePicture(path_, job.path, header)) return false;
    if (static_cast<int>(header.width) != width_ || static_cast<int>(header.height) != height_) {
        // The frames made from it address the size its header gave first.
        logOnce("texture: picture %s changed from %d x %d to %u x %u pixels while in use; not read again",
                path_.c_str(), width_, height_, header.width, header.height);
        return false;
    }
    job.name = path_;
    job.type = header.type;
    job.width = width_;
    job.height = height_;
    uploadSize(renderer, job.uploadW, job.uploadH);
    int maxW = 0, maxH = 0;
    textureLimit(renderer, maxW, maxH);
    if (width_ > maxW || height_ > maxH)
        logOnce("texture: %s is %d x %d pixels, beyond the renderer's largest texture, %d x %d; "
                "uploaded scaled down to %d x %d",
                path_.c_str(), width_, height_, maxW, maxH, job.uploadW, job.uploadH);
    return true;
}

void Texture::decode(Decoding& job) {
    // Kept as decoded when it is scaled next (the scaling makes RGBA32).
    const bool toScale = job.uploadW != job.width || job.uploadH != job.height;
    SDL_Surface* pixels = decodePicture(job.path, job.type.c_str(), toScale);
    if (pixels && (pixels->w != job.width || pixels->h != job.height)) {
        logOnce("texture: picture %s decodes to %d x %d pixels, not the %d x %d of its header",
                job.name.c_str(), pixels->w, pixels->h, job.width, job.height);
        SDL_FreeSurface(pixels);
        pixels = nullptr;
    }
    if (pixels && toScale) {
        // The whole picture goes as soon as its smaller copy is made: a large
        // picture never has three copies at once.
        SDL_Surface* scaled = scaledSurface(pixels, job.uploadW, job.uploadH);
        if (!scaled)
            logOnce("texture: cannot scale %s down to %d x %d: %s", job.name.c_str(), job.uploadW,
                    job.uploadH, SDL_GetError());
        SDL_FreeSurface(pixels);
        pixels = scaled;
    }
    job.pixels = pixels;
}

bool Texture::finishDecode(SDL_Renderer* renderer, Decoding& job) {
    SDL_Surface* pixels = job.pixels;
    job.pixels = nullptr;
    if (!pixels) return false;
    int w = 0, h = 0;
    uploadSize(renderer, w, h);
    bool made = false;
    if (texture_ && textureRenderer_ == renderer) {
        made = true; // made meanwhile: this decoding is not needed
    } else if (w == pixels->w && h == pixels->h) {
        releaseRendererCopy();
        made = makeRendererCopy(renderer, pixels);
    }
    // Decoded for another density than the screen's now: dropped, the next
    // draw decodes it again. The renderer's copy is the one drawn: a file
    // picture keeps no pixels of its own.
    SDL_FreeSurface(pixels);
    return made;
}

SDL_Surface* Texture::copyPixels() const {
    if (surface_) return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    if (!fromFile_) return nullptr;
    std::string path;
    PictureHeader header;
    if (!judgePicture(path_, path, header)) return nullptr;
    if (static_cast<int>(header.width) != width_ || static_cast<int>(header.height) != height_) {
        // The frames made from it address the size its header gave first.
        logOnce("texture: picture %s changed from %d x %d to %u x %u pixels while in use; not read again",
                path_.c_str(), width_, height_, header.width, header.height);
        return nullptr;
    }
    SDL_Surface* pixels = decodePicture(path, header.type);
    if (pixels && (pixels->w != width_ || pixels->h != height_)) {
        logOnce("texture: picture %s decodes to %d x %d pixels, not the %d x %d of its header", path_.c_str(),
                pixels->w, pixels->h, width_, height_);
        SDL_FreeSurface(pixels);
        pixels = nullptr;
    }
    return pixels;
}

void Texture::releaseRendererCopy() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureRenderer_ = nullptr;
    uploadedW_ = uploadedH_ = 0;
}

TextureCache& TextureCache::shared() {
    static TextureCache instance;
    return instance;
}

namespace {

// A 32 × 32 magenta and black checkerboard: impossible to mistake for art.
SDL_Surface* makeCheckerSurface() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            px[y * (s->pitch / 4) + x] = ((x / 8 + y / 8) % 2) ? magenta : black;
    return s;
}

std::uint32_t bigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

// A PNG's size from its first chunk, IHDR.
bool readPngHeader(std::istream& in, PictureHeader& header) {
    unsigned char b[24];
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    if (std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
    header = {"PNG", bigEndian(b + 16, 4), bigEndian(b + 20, 4)};
    return true;
}

// A JPEG's size from its frame header (a SOF marker), walking the segments
// before it.
bool readJpegHeader(std::istream& in, PictureHeader& header) {
    unsigned char b[9];
    if (!in.read(reinterpret_cast<char*>(b), 2) || b[0] != 0xff || b[1] != 0xd8) return false;
    for (;;) {
        if (!in.read(reinterpret_cast<char*>(b), 2) || b[0] != 0xff) return false;
        unsigned char marker = b[1];
        if (marker == 0xff) { // fill byte: the marker follows
            in.seekg(-1, std::ios::cur);
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) return false; // end, or scan data, before any frame
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue; // markers without a length
        if (!in.read(reinterpret_cast<char*>(b), 2)) return false;
        std::uint32_t length = bigEndian(b, 2);
        if (length < 2) return false;
        bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (length < 7 || !in.read(reinterpret_cast<char*>(b), 5)) return false;
            header = {"JPG", bigEndian(b + 3, 2), bigEndian(b + 1, 2)};
            return true;
        }
        in.seekg(length - 2, std::ios::cur);
    }
}

// Reads the kind and size of the picture at `path` without decoding it;
// false when it is neither a PNG nor a JPEG.
bool readPictureHeader(const std::string& path, PictureHeader& header) {
    std::ifstream in(path, std::ios::binary);
    if (readPngHeader(in, header)) return true;
    in.clear();
    in.seekg(0);
    return readJpegHeader(in, header);
}

// Whether a JPEG file holds its end marker (FF D9) near its end. A file cut
// short decodes without an error, its missing rows grey; the marker cannot
// occur inside the coded picture (an FF there is followed by 00), so its
// absence from the last bytes tells a cut file.
bool jpegEndsWhole(const std::string& path) {
    constexpr std::streamoff kTail = 4096; // bytes searched: room for trailing padding
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (size < 2) return false;
    const std::streamoff from = size > kTail ? size - kTail : 0;
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    in.seekg(from);
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    return tail.find("\xff\xd9") != std::string::npos;
}

bool judgePicture(const std::string& name, std::string& path, PictureHeader& header) {
    path = FileUtils::shared().fullPathFor(name);
    if (path.empty()) {
        logOnce("texture: missing picture \"%s\"", name.c_str());
        return false;
    }
    // Judged from the header: decoding makes a surface of the size the
    // header claims, whatever the rest of the file holds.
    if (!readPictureHeader(path, header)) {
        logOnce("texture: cannot read picture %s: not a PNG or JPEG picture", path.c_str());
        return false;
    }
    if (header.width == 0 || header.height == 0 || header.width > Texture::kLargestSide ||
        header.height > Texture::kLargestSide) {
        logOnce(
            "texture: cannot read picture %s: it claims %u x %u pixels, beyond the largest picture, %d x %d",
            path.c_str(), header.width, header.height, Texture::kLargestSide, Texture::kLargestSide);
        return false;
    }
    return true;
}

SDL_Surface* decodePicture(const std::string& path, const char* type, bool asDecoded) {
    ++gDecodedFromFiles;
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromFile(path.c_str(), "rb"), 1, type);
    if (!loaded) {
        logOnce("texture: cannot read picture %s: %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    if (std::strcmp(type, "JPG") == 0 && !jpegEndsWhole(path))
        logOnce("texture: picture %s is cut short; the part it lacks shows grey", path.c_str());
    // A PNG with an alpha channel decodes as RGBA32 already: kept as it is,
    // not copied.
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32 || asDecoded) return loaded;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) logOnce("texture: cannot convert picture %s: %s", path.c_str(), SDL_GetError());
    return rgba;
}

} // namespace

std::shared_ptr<Texture> TextureCache::placeholder() {
    if (!placeholder_) placeholder_ = std::make_shared<Texture>(makeCheckerSurface(), "<placeholder>", true);
    return placeholder_;
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    std::shared_ptr<Texture> texture = Texture::fromFile(name);
    if (texture)
        namedSinceLastCall_.push_back(texture);
    else
        texture = placeholder();
    textures_.emplace(name, texture);
    return texture;
}

std::vector<std::shared_ptr<Texture>> TextureCache::takeNamedSinceLastCall(SDL_Renderer* renderer) {
    std::vector<std::weak_ptr<Texture>> named;
    named.swap(namedSinceLastCall_);
    std::vector<std::shared_ptr<Texture>> toDraw;
    if (!renderer) return toDraw;
    for (const auto& weak : named) {
        std::shared_ptr<Texture> texture = weak.lock();
        // Held by the cache and `texture` alone: nothing will draw it.
        if (!texture || texture.use_count() <= 2) continue;
        toDraw.push_back(std::move(texture));
    }
    return toDraw;
}

std::size_t TextureCache::prepareNamedSinceLastCall(SDL_Renderer* renderer) {
    std::size_t made = 0;
    for (const auto& texture : takeNamedSinceLastCall(renderer))
        if (texture->sdlTexture(renderer) != nullptr) ++made;
    return made;
}

std::shared_ptr<Texture> TextureCache::find(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

std::size_t TextureCache::decodedBytes() const {
    // Decoded pixels are four bytes each (RGBA32).
    std::size_t bytes = 0;
    for (const auto& [name, texture] : textures_)
        if (texture && texture != placeholder_ && texture->holdsPixels())
            bytes += 4 * static_cast<std::size_t>(texture->pixelsWide()) *
                     static_cast<std::size_t>(texture->pixelsHigh());
    return bytes;
}

std::size_t TextureCache::removeUnusedTextures() {
    // The entries of missing pictures share the placeholder, which the cache
    // holds itself: they stay, and are not looked for again.
    return std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::clear() {
    textures_.clear();
    namedSinceLastCall_.clear();
    placeholder_.reset();
}

} // namespace engine
