// ScreenCover: pictures that fill the whole screen whatever its shape. The
// pages centre their backdrops (title, map, hero page), which are drawn as
// wide as the widest screen the game fills; on a screen wider still, or a
// picture that failed to load at its size, the backdrop is scaled up evenly
// until it covers the visible area, so no bar of the clear colour shows. The
// map's mission panel lays a dark veil over every screen shape behind its board.
//
// Depends on the engine's sprites only.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace screenCover {

// Scales `backdrop` (centred on the screen by its page) evenly by the least
// factor, at least 1, at which it covers a `visible` area.
void coverVisibleArea(engine::Sprite& backdrop, engine::Size visible);

// A dark veil `size` large: one opaque design unit from the middle of
// `pictureFile` (which must be opaque there), tinted black and stretched, at
// `opacity` (0..255).
std::shared_ptr<engine::Sprite> makeVeil(const std::string& pictureFile, engine::Size size,
                                         std::uint8_t opacity);

} // namespace screenCover
