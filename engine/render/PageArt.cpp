// PageArt: names held across a page change, made ready when the page comes on.
#include "engine/render/PageArt.h"

#include "engine/render/PictureLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

namespace engine {

PageArt& PageArt::shared() {
    static PageArt instance;
    return instance;
}

void PageArt::namePicture(const std::string& file) {
    auto texture = TextureCache::shared().addImage(file);
    if (!texture->isPlaceholder()) named_.pictures.push_back(std::move(texture));
}

void PageArt::nameSheet(const std::string& plist, const std::string& textureFile) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    if (!frames.addSpriteFramesWithFile(plist, textureFile)) return;
    if (auto frame = frames.aFrameOf(plist)) named_.sheets.push_back(std::move(frame));
}

void PageArt::handOver() {
    // The page before's names go first: what the new page shares with it, it
    // holds itself by now.
    onPage_ = std::move(named_);
    named_ = {};
}

std::size_t PageArt::makeReady(SDL_Renderer* renderer, bool throughTransition) {
    TextureCache& cache = TextureCache::shared();
    if (!throughTransition || !renderer) return cache.prepareNamedSinceLastCall(renderer);
    PictureLoader::shared().start(renderer, cache.takeNamedSinceLastCall(renderer));
    return 0;
}

void PageArt::clear() {
    named_ = {};
    onPage_ = {};
}

} // namespace engine
