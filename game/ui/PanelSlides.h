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
inline constexpr engine::Vec2 kLeftHome{0.35f, 0.56f}; // the left panel at rest, where the hero leaves room
inline constexpr engine::Vec2 kRightHome{0.8f, 0.56f}; // the right panel at rest, where the hero leaves room
inline constexpr engine::Vec2 kLeftAway{-0.5f, 0.56f}; // the left panel off the left edge
inline constexpr engine::Vec2 kRightAway{1.5f, 0.56f}; // the right panel off the right edge
inline constexpr float kSlideSeconds = 0.2f;           // one slide, either way, seconds

// The panels' plates (choose_leftbg.png, choose_rightbg.png) with their
// shadows: how far each reaches from its centre toward the hero in the
// middle and toward the screen's edge, design units at scale 1.
inline constexpr float kLeftPlateInner = 182;  // the left plate's right edge, right of its centre
inline constexpr float kLeftPlateOuter = 185;  // its left edge, left of its centre
inline constexpr float kRightPlateInner = 170; // the right plate's left edge, left of its centre
inline constexpr float kRightPlateOuter = 166; // its right edge, right of its centre
inline constexpr float kEdgeMargin = 6;        // kept between a plate and the screen's edge
// The panels are drawn smaller on a narrow screen, down to this scale; below
// it the hero is drawn smaller instead, so their words stay readable.
inline constexpr float kSmallestPanelScale = 0.85f;

// The room the hero in the middle of the screen needs.
struct HeroRoom {
    float left;      // his figure's reach left of the middle at body scale 1, design units
    float right;     // its reach right of the middle (a spear held out), at body scale 1
    float clearance; // kept between the figure and a plate, design units
    float fullScale; // his body scale where the screen is wide enough
};

// Where the two panels rest and how large they and the hero are drawn: the
// panels at their home shares and full size, the hero at his full scale,
// where the screen leaves the hero his room; on a narrower screen each panel
// moves out toward its edge (never past the edge margin), then both are
// drawn smaller, down to kSmallestPanelScale, then the hero is: no plate is
// drawn under the hero at any width.
struct Homes {
    engine::Vec2 left;  // the left panel's centre, page coordinates
    engine::Vec2 right; // the right panel's centre
    float panelScale;   // both panels' scale, up to 1
    float heroScale;    // the hero's body scale, up to room.fullScale
};
Homes homesAround(engine::Size visible, HeroRoom room);

// Slides `left` and `right` (either may be null) to their away places.
void slideOut(engine::Node* left, engine::Node* right, engine::Size visible);

// Puts `left` and `right` at their away places at once and slides them to
// `homes`; `whenIn` (if given) runs when the right panel is in.
void slideIn(engine::Node* left, engine::Node* right, engine::Size visible, Homes homes,
             std::function<void(engine::Node*)> whenIn = {});

} // namespace panelSlides
