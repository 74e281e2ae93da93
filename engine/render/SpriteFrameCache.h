// SpriteFrameCache: every frame of every loaded sprite sheet, by name. Adding a
// sheet that is already loaded is a cheap hit that keeps the frame objects it
// made the first time, so frames compare by identity across re-adds. A sheet
// may be drawn at a resolution factor and split into pages (see AtlasPlist):
// its frames come out in design units, and loading its first page loads all.
//
// When a page is replaced, the sheets none of whose frames anybody but the
// cache holds any more (no sprite shows them, no animation plays them) are
// dropped with their frames, so their textures can go too; a sheet with any
// frame still in use stays whole with its other pages, so re-adding it
// remains a hit that keeps the very frame objects. A dropped sheet added
// again is read again. Depends on AtlasPlist, SpriteFrame, the texture cache,
// the engine's file search paths and log.
#pragma once

#include "engine/render/AtlasPlist.h"
#include "engine/render/SpriteFrame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class SpriteFrameCache {
  public:
    static SpriteFrameCache& shared();

    // Loads the atlas `plist` with its texture `textureFile` (when empty, the
    // texture named in the atlas, beside it), then the further pages it names
    // (each with the texture its own atlas names). Missing or corrupt sheets
    // are logged and add nothing; a missing page is logged and the rest kept.
    // Each page is read at most once, however its name is spelled, and pages
    // are followed kDeepestPage deep at most.
    // Returns true when the sheet is (or was) loaded.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile = "");
    // How deep pages naming further pages are followed (the game's sheets
    // have one page; a paged sheet a few).
    static constexpr int kDeepestPage = 16;
    bool isSheetLoaded(const std::string& plist) const { return loadedSheets_.count(plist) != 0; }

    // The frame of that name, or null (logged once per name) when no sheet holds it.
    std::shared_ptr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;
    // Like getSpriteFrameByName but silent: for code that has its own stand-in.
    std::shared_ptr<SpriteFrame> findSpriteFrame(const std::string& name) const;

    // One frame of the loaded sheet `plist` (null when it is not loaded or
    // has none): holding it keeps the whole sheet, pages included.
    std::shared_ptr<SpriteFrame> aFrameOf(const std::string& plist) const;
    // A single frame under `name`, kept until clear() (it belongs to no sheet).
    void addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name);
    // Drops every loaded sheet (with the pages loaded with it) none of whose
    // frames is held outside the cache, and its frames; then their textures
    // held by nobody else go at TextureCache::removeUnusedTextures. Called
    // when a page has been replaced. Returns how many sheets were dropped.
    std::size_t removeUnusedSpriteFrames();
    void clear();

    // Counts every change to the frames held by name or to the loaded
    // sheets (a sheet added or dropped, a frame cached under a name, clear).
    // While it reads the same, every look-up by name gives the same answer,
    // so a caller may keep what it looked up and skip the names.
    std::uint64_t generation() const { return generation_; }

  private:
    // What the cache knows of one loaded sheet (one page of a paged sheet).
    struct LoadedSheet {
        struct Made {
            std::string name;                 // the name it was cached under
            std::weak_ptr<SpriteFrame> frame; // the frame object (the cache holds it while listed)
        };
        std::vector<Made> frames;       // the frame objects it made
        std::vector<std::string> pages; // plists of the pages loaded with it
    };

    // addSpriteFramesWithFile for a sheet reached through `depth` pages.
    bool addSheet(const std::string& plist, const std::string& textureFile, int depth);
    // Adds the frames of one parsed sheet on `texture`, its pixels divided by `factor`.
    void addFrames(const std::string& plist, const AtlasDescription& atlas,
                   const std::shared_ptr<Texture>& texture, float factor, LoadedSheet& sheet);
    // True when a frame `sheet` made is held outside the cache.
    bool isInUse(const LoadedSheet& sheet) const;

    std::unordered_map<std::string, std::shared_ptr<SpriteFrame>> frames_;
    std::unordered_map<std::string, LoadedSheet> loadedSheets_; // by plist
    std::unordered_set<std::string> failedSheets_;
    std::uint64_t generation_ = 0;
};

} // namespace engine
