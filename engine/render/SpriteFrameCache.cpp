// SpriteFrameCache: atlas loading and frame look-up.
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/AtlasPlist.h"

#include <filesystem>

namespace engine {

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache instance;
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    if (loadedSheets_.count(plist)) return true;
    if (failedSheets_.count(plist)) return false;

    std::string xml;
    if (!FileUtils::shared().readFile(plist, xml)) {
        log("frame cache: missing sheet \"%s\"", plist.c_str());
        failedSheets_.insert(plist);
        return false;
    }
    AtlasDescription atlas;
    std::string error;
    if (!parseAtlasPlist(xml, atlas, error)) {
        log("frame cache: cannot read sheet %s: %s", plist.c_str(), error.c_str());
        failedSheets_.insert(plist);
        return false;
    }
    std::string texName = textureFile;
    if (texName.empty()) {
        std::filesystem::path dir = std::filesystem::path(plist).parent_path();
        texName =
            (dir / (atlas.textureFileName.empty() ? std::filesystem::path(plist).stem().string() + ".png"
                                                  : atlas.textureFileName))
                .string();
    }
    std::shared_ptr<Texture> texture = TextureCache::shared().addImage(texName);
    const float texW = static_cast<float>(texture->pixelsWide());
    const float texH = static_cast<float>(texture->pixelsHigh());

    int skipped = 0;
    for (const AtlasFrameEntry& e : atlas.frames) {
        float w = e.rotated ? e.rect.size.height : e.rect.size.width;
        float h = e.rotated ? e.rect.size.width : e.rect.size.height;
        // A frame reaching outside its texture is corrupt; the placeholder of a
        // missing texture keeps the frames (drawn checkered) so nothing vanishes.
        if (!texture->isPlaceholder() && (e.rect.origin.x + w > texW || e.rect.origin.y + h > texH)) {
            ++skipped;
            continue;
        }
        Rect rect = e.rect;
        if (texture->isPlaceholder()) rect = Rect(0, 0, e.rotated ? texH : texW, e.rotated ? texW : texH);
        auto frame = SpriteFrame::createWithTexture(texture, rect, e.rotated && !texture->isPlaceholder(),
                                                    e.offset, e.sourceSize);
        frame->setName(e.name);
        frames_[e.name] = std::move(frame);
    }
    if (skipped)
        log("frame cache: sheet %s has %d frames outside its texture, skipped", plist.c_str(), skipped);
    loadedSheets_.insert(plist);
    return true;
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto frame = findSpriteFrame(name);
    if (!frame) logOnce("frame cache: no frame named \"%s\"", name.c_str());
    return frame;
}

void SpriteFrameCache::addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name) {
    if (!frame) return;
    frame->setName(name);
    frames_[name] = std::move(frame);
}

void SpriteFrameCache::clear() {
    frames_.clear();
    loadedSheets_.clear();
    failedSheets_.clear();
}

} // namespace engine
