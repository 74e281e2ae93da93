// PageMotion: the gentle, endless motions that make a page live (a cloud
// drifting across, a glint twinkling on the water, a marker bobbing). Each
// is one repeating action on one node: the node's picture is
// drawn as it is, only moved or faded, so a moving page costs a few more
// sprites to draw, never a picture painted again. No motion draws a random
// number: the game's random stream stays the battles' own.
//
// Depends on the engine's nodes and actions.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace pageMotion {

// Moves `node` by `span` over `seconds`, puts it back where it started and
// goes again, for ever: a cloud that crosses the screen and comes round again.
// `startShare` (0..1) starts it that far along its way.
void drift(engine::Node& node, engine::Vec2 span, float seconds, float startShare = 0);

// Fades `node` in and out, for ever: hidden, after `delay` seconds it shows
// over `fade` seconds, stays `hold` seconds, fades out and waits `rest`.
void twinkle(engine::Node& node, float delay, float fade, float hold, float rest);

// Moves `node` up by `height` and back down, each way over `seconds`, for ever.
void bob(engine::Node& node, float height, float seconds);

} // namespace pageMotion
