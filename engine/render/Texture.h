// Texture: a decoded picture and its GPU (or software-renderer) copy, plus the
// texture cache that loads each picture file once. A missing or corrupt file
// is logged once with its path and replaced by a visible checkered placeholder.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Texture {
  public:
    // The largest picture side, pixels, the engine takes: what the phones'
    // graphics chips take and the largest screen the view draws. A picture
    // whose header claims more is refused before it is decoded (logged once,
    // the placeholder instead).
    static constexpr int kLargestSide = 8192;

    // Takes ownership of the surface.
    explicit Texture(SDL_Surface* surface, std::string path, bool placeholder = false);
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

    // The renderer's copy, made on first use for the current renderer.
    SDL_Texture* sdlTexture(SDL_Renderer* renderer);
    SDL_Surface* surface() const { return surface_; }
    // Destroys the renderer's copy (before that renderer goes away).
    void releaseRendererCopy();
    // Destroys the copies every live texture holds of `renderer`.
    static void releaseCopiesFor(SDL_Renderer* renderer);

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureRenderer_ = nullptr; // renderer texture_ belongs to
    int width_ = 0, height_ = 0;              // pixels
    float factor_ = 1;                        // texture pixels per design unit
    std::string path_;
    bool placeholder_ = false;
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
    void clear();

  private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::shared_ptr<Texture> placeholder_;
};

} // namespace engine
