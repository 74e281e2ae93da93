// SheetAnimation: plays a run of numbered frames of a sprite sheet on a
// sprite: the map's selection marker, the battle's hit sparks, the kind-3
// muzzle flash and the coin sparkle. A frame name is the prefix, the number
// with at least two digits ("%s0%d" below 10, "%s%d" from 10) and ".png"
// unless the sheet names its frames without an extension ("chijinbi/0003").
// A frame the sheet lacks is left out (the frame cache logs its name once).
//
// Depends on the engine's sprite-frame cache, sprites and actions only.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace sheetAnimation {

// One run of frames of one sheet.
struct SheetRun {
    std::string plist;         // sheet description file, relative to "res"
    std::string png;           // sheet texture, relative to "res"
    std::string prefix;        // frame-name prefix
    int firstFrame = 1;        // first frame number
    int frameCount = 0;        // frames firstFrame .. firstFrame + frameCount - 1
    bool withExtension = true; // names end in ".png"
    bool loop = false;         // repeat for ever (else once)
    float delay = 0.1f;        // seconds per frame
};

// Loads the sheet and returns the frames of the run in play order.
std::vector<std::shared_ptr<engine::SpriteFrame>> frames(const SheetRun& run);

// Runs the animation on `sprite`. A single run removes the sprite from its
// parent at its end when `removeAtEnd` is set. Nothing runs (logged) when the
// sheet gave no frames; a single run then still removes the sprite.
void runOn(engine::Sprite& sprite, const SheetRun& run, bool removeAtEnd);

// A new sprite of "emptySprite.png" (actions stopped) at `position`,
// mirrored when asked, scaled by `scale` and added to `parent` with drawing
// order `zOrder`, running the animation; a single run removes it at its end.
std::shared_ptr<engine::Sprite> play(engine::Node& parent, const SheetRun& run, engine::Vec2 position,
                                     bool mirrored, float scale, int zOrder);

} // namespace sheetAnimation
