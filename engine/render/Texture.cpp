// Texture: pictures decoded with SDL2_image, uploaded lazily to the renderer.
#include "engine/render/Texture.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/PictureFactor.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

namespace engine {

namespace {
// Every live texture, so that a renderer about to be destroyed can take its
// copies back from all of them (cached or owned by labels). Never destroyed:
// textures held by module-level values die after the director (and its view)
// at exit, and must still find the registry then.
std::unordered_set<Texture*>& liveTextures() {
    static auto* all = new std::unordered_set<Texture*>;
    return *all;
}
} // namespace

void Texture::releaseCopiesFor(SDL_Renderer* renderer) {
    for (Texture* t : liveTextures())
        if (t->textureRenderer_ == renderer) t->releaseRendererCopy();
}

Texture::Texture(SDL_Surface* surface, std::string path, bool placeholder)
    : surface_(surface), path_(std::move(path)), placeholder_(placeholder) {
    liveTextures().insert(this);
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

Texture::~Texture() {
    liveTextures().erase(this);
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer) {
    if (!renderer || !surface_) return nullptr;
    if (texture_ && textureRenderer_ == renderer) return texture_;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    textureRenderer_ = renderer;
    if (!texture_) {
        logOnce("texture: cannot upload %s: %s", path_.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    // Pictures are drawn scaled (fighters at 2.5 and more, every page by the
    // screen's scale): filtered, so that enlarged art is smooth, not blocky.
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    return texture_;
}

void Texture::releaseRendererCopy() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureRenderer_ = nullptr;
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

SDL_Surface* loadSurface(const std::string& name) {
    std::string path = FileUtils::shared().fullPathFor(name);
    if (path.empty()) {
        logOnce("texture: missing picture \"%s\"", name.c_str());
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        logOnce("texture: cannot read picture %s: %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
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
    SDL_Surface* surface = loadSurface(name);
    std::shared_ptr<Texture> texture = surface ? std::make_shared<Texture>(surface, name) : placeholder();
    if (surface) texture->setResolutionFactor(pictureFactorOfFile(FileUtils::shared().fullPathFor(name)));
    textures_.emplace(name, texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::find(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::clear() {
    textures_.clear();
    placeholder_.reset();
}

} // namespace engine
