// SpriteFrameCache: atlas loading and frame look-up.
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/AtlasPlist.h"
#include "engine/render/PictureFactor.h"

#include <filesystem>

namespace engine {

// Loads sprite sheets into one name-to-frame map and remembers which frame objects each sheet
// made. The map owns the frames, while the sheet records hold weak references, so a frame's use
// count shows whether anyone outside still needs it. Cleaning up relies on this: it marks the
// sheets in use, spreads the mark along page links, then erases the rest. When two sheets share a
// frame name, the later one takes over the map entry.
SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache instance;
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return addSheet(plist, textureFile, 0);
}

bool SpriteFrameCache::addSheet(const std::string& plist, const std::string& textureFile, int depth) {
    if (loadedSheets_.count(plist)) return true;
    if (failedSheets_.count(plist)) return false;

    std::string xml;
    if (!FileUtils::shared().readFile(plist, xml)) {
        logWarning("frame cache: missing sheet \"%s\"", plist.c_str());
        failedSheets_.insert(plist);
        ++generation_;
        return false;
    }
    AtlasDescription atlas;
    std::string error;
    if (!parseAtlasPlist(xml, atlas, error)) {
        logWarning("frame cache: cannot read sheet %s: %s", plist.c_str(), error.c_str());
        failedSheets_.insert(plist);
        ++generation_;
        return false;
    }
    const std::filesystem::path dir = std::filesystem::path(plist).parent_path();
    std::string texName = textureFile;
    if (texName.empty()) {
        texName =
            (dir / (atlas.textureFileName.empty() ? std::filesystem::path(plist).stem().string() + ".png"
                                                  : atlas.textureFileName))
                .string();
    }
    float factor = atlas.resolutionFactor;
    if (!(factor >= kMinResolutionFactor && factor <= kMaxResolutionFactor)) {
        logWarning(
            "frame cache: sheet %s has a resolution factor that is not a number from %g to %g; read as 1",
            plist.c_str(), static_cast<double>(kMinResolutionFactor),
            static_cast<double>(kMaxResolutionFactor));
        factor = 1;
    }
    LoadedSheet sheet;
    const std::shared_ptr<Texture> texture = TextureCache::shared().addImage(texName);
    // The sheet's factor is its texture's: an upload at the screen's density
    // reads it there.
    if (!texture->isPlaceholder()) texture->setResolutionFactor(factor);
    addFrames(plist, atlas, texture, factor, sheet);
    // Marked before its pages are read, so a page naming an earlier one ends
    // the chain; a page's name is taken in its plain spelling ("./a.plist" and
    // "b/../a.plist" are "a.plist"), so each page is read at most once, and
    // pages are followed kDeepestPage deep at most.
    loadedSheets_.emplace(plist, std::move(sheet));
    ++generation_;
    for (const std::string& page : atlas.pages) {
        const std::string pagePlist = (dir / page).lexically_normal().string();
        if (!loadedSheets_.count(pagePlist) && depth >= kDeepestPage) {
            logWarning("frame cache: sheet %s names page %s deeper than %d pages; not read", plist.c_str(),
                       pagePlist.c_str(), kDeepestPage);
            continue;
        }
        if (!loadedSheets_.count(pagePlist) && !addSheet(pagePlist, "", depth + 1)) {
            logWarning("frame cache: sheet %s lacks its page %s", plist.c_str(), pagePlist.c_str());
            continue;
        }
        loadedSheets_.at(plist).pages.push_back(pagePlist);
    }
    return true;
}

void SpriteFrameCache::addFrames(const std::string& plist, const AtlasDescription& atlas,
                                 const std::shared_ptr<Texture>& texture, float factor, LoadedSheet& sheet) {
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
        // The sheet's pixels become design units; the frame keeps its texture
        // rectangle in pixels (the placeholder is shown whole, at factor 1).
        const Vec2 offset(e.offset.x / factor, e.offset.y / factor);
        const Size original(e.sourceSize.width / factor, e.sourceSize.height / factor);
        std::shared_ptr<SpriteFrame> frame;
        if (texture->isPlaceholder())
            frame =
                SpriteFrame::createWithTexture(texture, Rect(0, 0, texW, texH), false, offset, original, 1);
        else
            frame = SpriteFrame::createWithTexture(texture, e.rect, e.rotated, offset, original, factor);
        frame->setName(e.name);
        sheet.frames.push_back({e.name, frame});
        frames_[e.name] = std::move(frame);
        ++generation_;
    }
    if (skipped)
        logWarning("frame cache: sheet %s has %d frames outside its texture, skipped", plist.c_str(),
                   skipped);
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
    ++generation_;
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::aFrameOf(const std::string& plist) const {
    auto it = loadedSheets_.find(plist);
    if (it == loadedSheets_.end()) return nullptr;
    for (const LoadedSheet::Made& made : it->second.frames)
        if (auto frame = made.frame.lock()) return frame;
    return nullptr;
}

bool SpriteFrameCache::isInUse(const LoadedSheet& sheet) const {
    for (const LoadedSheet::Made& made : sheet.frames) {
        const std::shared_ptr<SpriteFrame> frame = made.frame.lock();
        if (!frame) continue;
        // With one sprite showing a cached frame the count is 3: the sprite, the map and the local
        // `frame`. Taking off the local and the map leaves 1, so the sheet is in use; without the
        // sprite it comes to 0.
        long holders = frame.use_count() - 1; // all but `frame` here
        auto cached = frames_.find(made.name);
        // The map counts as a holder of this frame only if the name still leads to this very
        // object, not to one that replaced it.
        if (cached != frames_.end() && cached->second == frame) --holders;
        if (holders > 0) return true;
    }
    return false;
}

std::size_t SpriteFrameCache::removeUnusedSpriteFrames() {
    std::unordered_set<std::string> kept;
    for (const auto& [plist, sheet] : loadedSheets_)
        if (isInUse(sheet)) kept.insert(plist);
    // A sheet and the pages loaded with it stay or go together: re-adding a
    // sheet that stayed does not read its pages again.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [plist, sheet] : loadedSheets_)
            for (const std::string& page : sheet.pages)
                if (kept.count(plist) != kept.count(page)) {
                    kept.insert(plist);
                    kept.insert(page);
                    grew = true;
                }
    }
    std::size_t dropped = 0;
    for (auto it = loadedSheets_.begin(); it != loadedSheets_.end();) {
        if (kept.count(it->first)) {
            ++it;
            continue;
        }
        // Only the names still showing this sheet's own frames: another sheet
        // may have cached a frame of the same name since.
        for (const LoadedSheet::Made& made : it->second.frames) {
            auto cached = frames_.find(made.name);
            if (cached != frames_.end() && cached->second == made.frame.lock()) frames_.erase(cached);
        }
        it = loadedSheets_.erase(it);
        ++dropped;
        ++generation_;
    }
    return dropped;
}

void SpriteFrameCache::clear() {
    frames_.clear();
    loadedSheets_.clear();
    failedSheets_.clear();
    ++generation_;
}

} // namespace engine
