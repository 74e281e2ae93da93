// PageKit: the small building helpers every page and the battle share:
// placement by shares of a size, panels that keep their size without their
// picture, labels in the game's font, whole numbers as
// the labels show them, and the two little motions of the interface (a pop
// and a slide that replaces a running slide), and the page on screen, through
// which a page's values are reached.
//
// Also: a page's own re-layout when the screen changes size (relayOnResize).
//
// Depends on the engine's scene graph, actions, director and input dispatcher.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace pageKit {

// The page of type `Page` on screen: the layer of the running scene (during a
// transition, of the incoming one) when it is a `Page`; null otherwise.
template <class Page> Page* pageOnScreen() {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<Page*>(scene->getChildren().front().get());
}

// The game's one font, relative to "res".
inline constexpr const char* kFont = "font/Impact.ttf";

// The point at share `x` of the width and `y` of the height of `s`: where a
// page places a node on the screen or on a panel.
engine::Vec2 share(engine::Size s, float x, float y);

// A panel whose picture is missing (the placeholder shows) takes
// `pictureSize`, the size of the game's picture in design units, as its
// content size, so what a page places on it by shares of its size keeps its
// place around the stand-in. A panel showing its picture is left as it is.
void keepPanelSize(engine::Sprite& panel, engine::Size pictureSize);

// A label of the game's font with `text` at `size` points in `colour`, anchored at `anchor`.
std::shared_ptr<engine::Label> makeLabel(const std::string& text, float size, engine::Color4B colour,
                                         engine::Vec2 anchor);

// A whole number as the game's labels show it ("%d").
std::string decimalText(int value);

// Makes `node` swell to 1.5 and shrink back to 1.0 over 0.2 s (a selected or
// bought item).
void popNode(engine::Node* node);

// Slides `node` to `position` in `seconds` (then runs `then`, if given). A
// slide still running on the node stops first, without its call-back, so two
// slides never fight over one node.
void slideNode(engine::Node* node, float seconds, engine::Vec2 position,
               std::function<void(engine::Node*)> then = {});

// Calls `place` with the new visible size whenever the screen on which
// `page` runs changes size (a resized window, full screen), while the page
// lives: the page puts what it anchors to an edge at the new edge.
void relayOnResize(const std::shared_ptr<engine::Node>& page, std::function<void(engine::Size)> place);

} // namespace pageKit
