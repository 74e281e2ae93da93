// PanelSlides: the hero page's two side panels (the information panel on the
// left, the attribute panel on the right) at home and away, and the slides
// between: out to both sides when a turn starts or the upgrade page opens,
// and back in from off the screen when a turn ends or the upgrade page
// closes. The places are shares of the visible size; the page builds the
// panels at their home places from here too.
//
// Depends on PageKit (its slide, which replaces a running slide).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <functional>

namespace panelSlides {

// Places, shares of the visible size.
inline constexpr engine::Vec2 kLeftHome{0.35f, 0.56f}; // the left panel at rest
inline constexpr engine::Vec2 kRightHome{0.8f, 0.56f}; // the right panel at rest
inline constexpr engine::Vec2 kLeftAway{-0.5f, 0.56f}; // the left panel off the left edge
inline constexpr engine::Vec2 kRightAway{1.5f, 0.56f}; // the right panel off the right edge
inline constexpr float kSlideSeconds = 0.2f;           // one slide, either way, seconds

// Slides `left` and `right` (either may be null) to their away places.
void slideOut(engine::Node* left, engine::Node* right, engine::Size visible);

// Puts `left` and `right` at their away places at once and slides them home;
// `whenIn` (if given) runs when the right panel is in.
void slideIn(engine::Node* left, engine::Node* right, engine::Size visible,
             std::function<void(engine::Node*)> whenIn = {});

} // namespace panelSlides
