// PanelSlides: the side panels' slides out and back in.
#include "ui/PanelSlides.h"

#include "ui/PageKit.h"

using namespace engine;

namespace panelSlides {

// Turns each panel's fixed shares of the visible size into a position and hands it to PageKit's
// slide. Nothing is kept between calls, so both functions need the current visible size each time.
void slideOut(Node* left, Node* right, Size visible) {
    pageKit::slideNode(left, kSlideSeconds, pageKit::share(visible, kLeftAway.x, kLeftAway.y));
    pageKit::slideNode(right, kSlideSeconds, pageKit::share(visible, kRightAway.x, kRightAway.y));
}

void slideIn(Node* left, Node* right, Size visible, std::function<void(Node*)> whenIn) {
    // Set before the slide is started, so the panel comes in from off the screen wherever an
    // earlier slide had left it.
    if (left) left->setPosition(pageKit::share(visible, kLeftAway.x, kLeftAway.y));
    if (right) right->setPosition(pageKit::share(visible, kRightAway.x, kRightAway.y));
    pageKit::slideNode(left, kSlideSeconds, pageKit::share(visible, kLeftHome.x, kLeftHome.y));
    pageKit::slideNode(right, kSlideSeconds, pageKit::share(visible, kRightHome.x, kRightHome.y),
                       std::move(whenIn));
}

} // namespace panelSlides
