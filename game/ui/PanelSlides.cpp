// PanelSlides: the side panels' slides out and back in.
#include "ui/PanelSlides.h"

#include "ui/PageKit.h"

#include <algorithm>

using namespace engine;

namespace panelSlides {

// Turns each panel's fixed shares of the visible size into a position and hands it to PageKit's
// slide. Nothing is kept between calls, so both functions need the current visible size each time.
void slideOut(Node* left, Node* right, Size visible) {
    pageKit::slideNode(left, kSlideSeconds, pageKit::share(visible, kLeftAway.x, kLeftAway.y));
    pageKit::slideNode(right, kSlideSeconds, pageKit::share(visible, kRightAway.x, kRightAway.y));
}

Homes homesAround(Size visible, HeroRoom room) {
    const float w = visible.width, middle = 0.5f * w;
    const float leftSpan = kLeftPlateInner + kLeftPlateOuter, rightSpan = kRightPlateInner + kRightPlateOuter;
    // Room on either side of the hero at body scale s, for a plate and its margin.
    auto leftRoom = [&](float s) { return middle - room.left * s - room.clearance - kEdgeMargin; };
    auto rightRoom = [&](float s) { return middle - room.right * s - room.clearance - kEdgeMargin; };
    float hero = room.fullScale;
    float panel = std::min({1.0f, leftRoom(hero) / leftSpan, rightRoom(hero) / rightSpan});
    if (panel < kSmallestPanelScale) {
        panel = kSmallestPanelScale;
        const float byLeft = room.left > 0 ? (leftRoom(0) - panel * leftSpan) / room.left : hero;
        const float byRight = room.right > 0 ? (rightRoom(0) - panel * rightSpan) / room.right : hero;
        hero = std::max(std::min({hero, byLeft, byRight}), 0.1f);
    }
    // Each panel at its home share unless that is in the hero's room; never
    // past the edge margin (on a screen too narrow for both, the edge wins).
    const float left = std::max(
        std::min(kLeftHome.x * w, middle - room.left * hero - room.clearance - panel * kLeftPlateInner),
        kEdgeMargin + panel * kLeftPlateOuter);
    const float right = std::min(
        std::max(kRightHome.x * w, middle + room.right * hero + room.clearance + panel * kRightPlateInner),
        w - kEdgeMargin - panel * kRightPlateOuter);
    return {{left, kLeftHome.y * visible.height}, {right, kRightHome.y * visible.height}, panel, hero};
}

void slideIn(Node* left, Node* right, Size visible, Homes homes, std::function<void(Node*)> whenIn) {
    if (left) left->setPosition(pageKit::share(visible, kLeftAway.x, kLeftAway.y));
    if (right) right->setPosition(pageKit::share(visible, kRightAway.x, kRightAway.y));
    pageKit::slideNode(left, kSlideSeconds, homes.left);
    pageKit::slideNode(right, kSlideSeconds, homes.right, std::move(whenIn));
}

} // namespace panelSlides
