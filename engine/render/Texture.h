// Texture: a picture and its GPU (or software-renderer) copy, plus the texture
// cache that loads each picture file once. A missing or corrupt file is
// logged once with its path and replaced by a visible checkered placeholder.
//
// Memory: a picture read from a file is decoded when it is first drawn (or
// made ready ahead of time, prepare()): until then only its header has been
// read, which gives its size, so a page laid out but never drawn (a run
// without drawing) decodes nothing. Its decoded pixels live only until its
// renderer copy is made; after that the renderer's copy is the only one, and
// a later upload (another renderer) or a request for the pixels decodes the
// file again. Pictures made in memory (labels, the placeholder) keep theirs.
// The cache drops the textures nobody else holds when a page is replaced
// (removeUnusedTextures), so the art of earlier pages does not pile up.
//
// Density: a picture far finer than the screen it is drawn on (factor-2 art
// on a screen of one pixel per design unit) is uploaded scaled once to the
// screen's density (setScreenDensity, which the view calls when its scale
// changes; a change makes again the copies it concerns), so that no draw
// shrinks it every frame. Art the game shows enlarged (a hero drawn 2.5 times
// his sheet's size) keeps the pixels it is shown at (setShownScale).
//
// Size: a picture larger than the renderer's largest texture (older phones
// take 4096 pixels a side) is scaled down to fit when it is uploaded, with one
// log line: it keeps its size in picture pixels, and so in design units, and
// only shows with fewer pixels (its effective resolution factor is smaller).
// A picture that cannot be uploaded at all is drawn as the placeholder.
//
// Depends on SDL2 and SDL2_image, the engine's file search paths and log, and
// PictureFactor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Texture {
  public:
    // The largest picture side, pixels, the engine decodes: the largest screen
    // the view draws. A picture whose header claims more is refused before it
    // is decoded (logged once, the placeholder instead); one within it but
    // beyond the renderer's largest texture is scaled down when uploaded.
    static constexpr int kLargestSide = 8192;

    // Takes ownership of the surface, kept for the texture's life (a picture
    // made in memory: nothing to read it back from).
    explicit Texture(SDL_Surface* surface, std::string path, bool placeholder = false);
    // The picture file `name` (relative to the search paths), at the
    // resolution factor the file carries, its size read from the header: it
    // is decoded at its first upload, its pixels dropped once uploaded and
    // read from the file again when needed. Null (logged once) when the file
    // is missing, not a PNG or JPEG, or too large. A file whose header is
    // sound but whose pixels cannot be decoded is logged when first drawn and
    // drawn as the placeholder.
    static std::shared_ptr<Texture> fromFile(const std::string& name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    // Texture pixels per design unit of the picture file (PictureFactor): a
    // picture drawn at factor 2 shows at half its pixel size.
    float resolutionFactor() const { return factor_; }
    void setResolutionFactor(float factor) { factor_ = factor; }
    const std::string& path() const { return path_; }
    // True when the file was missing or unreadable and this is the checkered stand-in.
    bool isPlaceholder() const { return placeholder_; }

    // The renderer's copy, made on first use for the current renderer (scaled
    // down when the picture is larger than the renderer's largest texture).
    // Null when it cannot be made; then it is not tried again for that
    // renderer (the draw shows the placeholder).
    SDL_Texture* sdlTexture(SDL_Renderer* renderer);
    // Whether the renderer's copy for `renderer` exists now (nothing is made).
    bool hasRendererCopy(SDL_Renderer* renderer) const { return texture_ && textureRenderer_ == renderer; }
    // The renderer copy's size, pixels (0 before the first upload): smaller
    // than pixelsWide() x pixelsHigh() when it was scaled down to fit.
    int uploadedPixelsWide() const { return uploadedW_; }
    int uploadedPixelsHigh() const { return uploadedH_; }
    // True when the renderer copy has fewer pixels than the picture: picture
    // pixel rectangles are scaled by uploadedPixelsWide() / pixelsWide() (and
    // high) to address it.
    bool isUploadedSmaller() const {
        return uploadedW_ != 0 && (uploadedW_ != width_ || uploadedH_ != height_);
    }
    // Whether the decoded pixels are held right now (a file picture drops
    // them once uploaded).
    bool holdsPixels() const { return surface_ != nullptr; }
    // A copy of the picture's pixels, RGBA32, pixelsWide() x pixelsHigh(),
    // which the caller frees (SDL_FreeSurface): the held pixels, or the file
    // decoded again. Null (logged) when neither is to be had.
    SDL_Surface* copyPixels() const;
    // Makes the renderer's copy now (decoding the file if need be) unless it
    // exists: what a page change calls for the pictures the next page will
    // draw, so that its frames decode nothing. False when it cannot be made.
    bool prepare(SDL_Renderer* renderer) { return sdlTexture(renderer) != nullptr; }
    // Pictures decoded from their files so far, in this process (each
    // upload after a renderer change, and each copyPixels() of a file
    // picture, decodes once): benchmarks and tests read it to see where
    // decoding happens.
    static std::uint64_t decodedFromFiles();
    // A decoding of the picture's file that can run on another thread: what
    // to read and the size to make it are fixed on the game's thread
    // (beginDecode), the decoding itself touches nothing shared (decode), and
    // the renderer copy is made from its result on the game's thread again
    // (finishDecode). The picture loader runs them during a page change.
    struct Decoding {
        std::string name;              // the picture's name, for log lines
        std::string path;              // full path of its file
        std::string type;              // SDL_image's name of its kind, "PNG" or "JPG"
        int width = 0, height = 0;     // picture pixels, as its header gave them
        int uploadW = 0, uploadH = 0;  // pixels of the renderer copy to make
        SDL_Surface* pixels = nullptr; // the result (RGBA32, uploadW x uploadH), owned until finished
    };
    // False (logged) when there is no file to decode.
    bool beginDecode(SDL_Renderer* renderer, Decoding& job) const;
    static void decode(Decoding& job);
    // Makes the renderer copy from a decoding (and frees its pixels); false
    // when it failed or was made for another density than the screen's now.
    bool finishDecode(SDL_Renderer* renderer, Decoding& job);
    // Destroys the renderer's copy (before that renderer goes away).
    void releaseRendererCopy();
    // Destroys the copies every live texture holds of `renderer`.
    static void releaseCopiesFor(SDL_Renderer* renderer);

    // The largest texture side, pixels, pictures are uploaded within: 0 (the
    // default) takes the renderer's own limit (SDL_RendererInfo, where 0 means
    // none); a positive value is used instead when smaller. Tests use it to
    // stand in for a phone's graphics chip. Changing it drops every renderer
    // copy, so the next draw uploads within the new limit.
    static void setLargestTextureSide(int pixels);
    static int largestTextureSide();

    // Screen pixels per design unit of what `renderer` draws (0: unknown,
    // pictures are uploaded whole). A file picture whose factor is finer
    // than this density times its shown scale is uploaded scaled to it.
    // Changing it drops the renderer copies whose size it changes, so the
    // next draw makes them again at the new density.
    static void setScreenDensity(SDL_Renderer* renderer, float pixelsPerUnit);
    static float screenDensity(SDL_Renderer* renderer);
    // The largest scale the game shows the pictures whose names begin with
    // `namePrefix` at (1 unless set: drawn at their design size): their
    // upload keeps density x scale pixels per design unit. Applies to
    // pictures named from now on.
    static void setShownScale(const std::string& namePrefix, float scale);
    // Bytes of every renderer copy alive (4 a pixel): the software renderer
    // keeps them in the process's memory. Benchmarks read it.
    static std::size_t rendererCopyBytes();
    // True when the picture is known to have no transparent pixel (a JPEG):
    // drawn at full opacity it is copied without blending.
    bool isOpaque() const { return opaque_; }

  private:
    // Makes the renderer copy; false when it cannot be made.
    bool upload(SDL_Renderer* renderer);
    // Makes the renderer copy of `source`; false (logged) when it cannot.
    bool makeRendererCopy(SDL_Renderer* renderer, SDL_Surface* source);
    // The size of the renderer copy for `renderer`: the picture's, or fewer
    // pixels for the screen's density or the renderer's largest texture.
    void uploadSize(SDL_Renderer* renderer, int& w, int& h) const;

    SDL_Surface* surface_ = nullptr;          // decoded pixels while held (a file's: RGBA32)
    SDL_Texture* texture_ = nullptr;          // the renderer's copy
    SDL_Renderer* textureRenderer_ = nullptr; // renderer texture_ belongs to
    SDL_Renderer* failedRenderer_ = nullptr;  // renderer the last upload failed for
    int width_ = 0, height_ = 0;              // picture pixels
    int uploadedW_ = 0, uploadedH_ = 0;       // pixels of the renderer copy
    float factor_ = 1;                        // texture pixels per design unit
    float shownScale_ = 1;                    // the largest scale the game shows it at
    bool opaque_ = false;                     // no transparent pixel (a JPEG)
    std::string path_;
    bool placeholder_ = false;
    bool fromFile_ = false; // pixels can be read again from the file `path_` names
};

class TextureCache {
  public:
    static TextureCache& shared();

    // The texture of a picture file named relative to the search paths. Never null:
    // a missing or unreadable file gives the placeholder (logged once).
    std::shared_ptr<Texture> addImage(const std::string& name);
    // The cached texture or null, without loading.
    std::shared_ptr<Texture> find(const std::string& name) const;
    // The checkered stand-in shown for pictures that could not be read.
    std::shared_ptr<Texture> placeholder();
    // Bytes of decoded pixels the cached pictures hold right now (renderer
    // copies not counted; a drawn file picture holds none).
    std::size_t decodedBytes() const;
    // Makes the renderer copy of every picture first named since the last
    // call (the page just built, and what the page before named late) that
    // is still held by something besides the cache and has none yet: the
    // director calls it when a page comes on, so the new page's frames
    // decode nothing it named in its build. With no renderer (a run without
    // drawing) it only forgets them, decoding nothing. Returns how many have
    // a renderer copy now.
    std::size_t prepareNamedSinceLastCall(SDL_Renderer* renderer);
    // The same pictures, handed out instead of prepared (for the picture
    // loader): those still held by something besides the cache, without a
    // renderer copy for `renderer`. The list named so far is forgotten.
    std::vector<std::shared_ptr<Texture>> takeNamedSinceLastCall(SDL_Renderer* renderer);
    // Drops the cached textures nobody but the cache holds (no sprite, frame
    // or label uses them): called when a page has been replaced, after the
    // frame cache dropped its unused sheets. Asking for such a picture again
    // loads it again. Returns how many were dropped.
    std::size_t removeUnusedTextures();
    void clear();

  private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::vector<std::weak_ptr<Texture>> namedSinceLastCall_; // new entries, in the order named
    std::shared_ptr<Texture> placeholder_;
};

} // namespace engine
