// SpriteFrameCache: every frame of every loaded sprite sheet, by name. Adding a
// sheet that is already loaded is a cheap hit that keeps the frame objects it
// made the first time, so frames compare by identity across re-adds. A sheet
// may be drawn at a resolution factor and split into pages (see AtlasPlist):
// its frames come out in design units, and loading its first page loads all.
#pragma once

#include "engine/render/AtlasPlist.h"
#include "engine/render/SpriteFrame.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class SpriteFrameCache {
  public:
    static SpriteFrameCache& shared();

    // Loads the atlas `plist` with its texture `textureFile` (when empty, the
    // texture named in the atlas, beside it), then the further pages it names
    // (each with the texture its own atlas names). Missing or corrupt sheets
    // are logged and add nothing; a missing page is logged and the rest kept.
    // Returns true when the sheet is (or was) loaded.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile = "");
    bool isSheetLoaded(const std::string& plist) const { return loadedSheets_.count(plist) != 0; }

    // The frame of that name, or null (logged once per name) when no sheet holds it.
    std::shared_ptr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;
    // Like getSpriteFrameByName but silent: for code that has its own stand-in.
    std::shared_ptr<SpriteFrame> findSpriteFrame(const std::string& name) const;

    void addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name);
    void clear();

  private:
    // Adds the frames of one parsed sheet on `texture`, its pixels divided by `factor`.
    void addFrames(const std::string& plist, const AtlasDescription& atlas,
                   const std::shared_ptr<Texture>& texture, float factor);

    std::unordered_map<std::string, std::shared_ptr<SpriteFrame>> frames_;
    std::unordered_set<std::string> loadedSheets_;
    std::unordered_set<std::string> failedSheets_;
};

} // namespace engine
