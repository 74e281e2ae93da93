// shown_frame: what a fighter test reads off a sprite, shared by the hero and
// enemy fixtures: the name of a frame, and of the frame a sprite shows ("" for
// none).
//
// Depends on the engine's sprite and sprite frame only.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <string>

namespace fightertest {

// Name of `frame`; "" for none.
inline std::string frameNameOf(const std::shared_ptr<engine::SpriteFrame>& frame) {
    return frame ? frame->getName() : std::string();
}

// Name of the sheet frame `sprite` shows; "" for none.
inline std::string shownFrame(const engine::Sprite& sprite) {
    return frameNameOf(sprite.getSpriteFrame());
}

} // namespace fightertest
