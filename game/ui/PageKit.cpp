// PageKit: placement, labels and the interface's little motions.
#include "ui/PageKit.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Texture.h"

#include <cstdio>

using namespace engine;

namespace pageKit {

namespace {
constexpr int kSlideTag = 0x51de; // tag of a slide, so a new slide replaces it and nothing else
}

Vec2 share(Size s, float x, float y) {
    // On a 960 by 640 screen, shares 0.5 and 0.25 give (480, 160); shares outside 0..1 are not
    // clamped, which is how PanelSlides reaches its places off the screen.
    return {x * s.width, y * s.height};
}

void keepPanelSize(Sprite& panel, Size pictureSize) {
    const auto& texture = panel.getTexture();
    if (texture && texture->isPlaceholder()) panel.setContentSize(pictureSize);
}

std::shared_ptr<Label> makeLabel(const std::string& text, float size, Color4B colour, Vec2 anchor) {
    auto label = Label::createWithTTF(text, kFont, size);
    label->setTextColor(colour);
    label->setAnchorPoint(anchor);
    return label;
}

std::string decimalText(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

void popNode(Node* node) {
    if (!node) return;
    // The jump to 1.5 is immediate and the shrink ends at exactly 1.0, so a node that rests at
    // another scale would lose it.
    node->setScale(1.5f);
    node->runAction(ScaleTo::create(0.2f, 1.0f));
}

void slideNode(Node* node, float seconds, Vec2 position, std::function<void(Node*)> then) {
    if (!node) return;
    node->stopActionByTag(kSlideTag);
    ActionPtr slide = MoveTo::create(seconds, position);
    if (then) slide = Sequence::create({slide, CallFuncN::create(std::move(then))});
    // Tagged only after the wrapping, so the tag sits on the action the node itself runs; with the
    // tag on the inner move alone, the next stopActionByTag would miss the sequence.
    slide->setTag(kSlideTag);
    node->runAction(slide);
}

// Nothing is placed during this call, so the page must do its first layout itself.
void relayOnResize(const std::shared_ptr<engine::Node>& page, std::function<void(engine::Size)> place) {
    if (!page || !place) return;
    auto listener = std::make_shared<engine::InputListener>();
    listener->onInput = [place = std::move(place)](const engine::InputEvent& e) {
        if (e.kind == engine::InputKind::Resized) place(engine::Director::shared().getVisibleSize());
        return false; // every listener may hear it
    };
    engine::InputDispatcher::shared().addListener(page, listener);
}

} // namespace pageKit
