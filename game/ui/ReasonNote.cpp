// ReasonNote: the word that says why a button did nothing, shown above it for
// a moment.
#include "ui/ReasonNote.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "ui/PageKit.h"

#include <algorithm>

using namespace engine;

namespace reasonNote {

namespace {

constexpr int kNoteZ = 1000;       // over every widget of the page
constexpr float kNoteSize = 30;    // points: readable on a phone
constexpr float kGap = 6;          // between the button's top and the note, design units
constexpr float kScreenMargin = 8; // the note keeps this far from the screen's edges

// The child of the scene holding `node` (the page's layer), or null.
Node* layerOf(const Node& node) {
    const Node* n = &node;
    while (n->getParent() && n->getParent()->getParent())
        n = n->getParent();
    return n->getParent() ? const_cast<Node*>(n) : nullptr;
}

} // namespace

Node* noteOn(const Node& button) {
    Node* layer = layerOf(button);
    return layer ? layer->getChildByName(kNoteName).get() : nullptr;
}

void showAbove(Node& button, const std::string& reason) {
    Node* layer = layerOf(button);
    if (!layer) return;
    if (auto old = layer->getChildByName(kNoteName)) old->removeFromParent();

    const Size s = button.getContentSize();
    const Vec2 topCentre = button.convertToWorldSpace({0.5f * s.width, s.height});
    auto note = pageKit::makeLabel(reason, kNoteSize, {255, 222, 89, 255}, {0.5f, 0.0f});
    note->enableOutline({60, 20, 0, 255}, 3);
    note->setName(kNoteName);
    // Kept whole on the screen: a button at an edge has its note moved in.
    const Size vs = Director::shared().getVisibleSize();
    const Size size = note->getContentSize();
    const float half = 0.5f * size.width;
    Vec2 at = layer->convertToNodeSpace({topCentre.x, topCentre.y + kGap});
    at.x = std::clamp(at.x, kScreenMargin + half,
                      std::max(kScreenMargin + half, vs.width - kScreenMargin - half));
    at.y = std::min(at.y, vs.height - kScreenMargin - size.height);
    note->setPosition(at);
    layer->addChild(note, kNoteZ);
    note->runAction(Sequence::create(
        {DelayTime::create(kShownSeconds), FadeOut::create(kFadeSeconds), RemoveSelf::create()}));
}

} // namespace reasonNote
