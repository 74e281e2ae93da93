// The scene graph: drawing order, bounding boxes under anchor, scale and
// mirroring, trimmed frames, opacity, and the fixed-height visible size.
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace engine;

namespace {

// Each test sprite is tinted with its own red value, so the draw commands
// tell which sprite drew in which place.
std::shared_ptr<Sprite> marked(std::uint8_t red) {
    // Every mark uses the same picture, so the tint is the only thing that tells them apart; give
    // each sprite in a tree its own value.
    auto s = Sprite::create("shadow.png");
    s->setColor({red, 0, 0});
    return s;
}

// Visits the subtree straight into a list of its own, with an identity transform and full opacity,
// and reads the red of each command in drawing order. A node that draws nothing leaves no entry,
// so the length counts the sprites drawn.
std::vector<int> drawnMarks(Node& root) {
    DrawList list;
    list.begin(1, 640);
    root.visit(list, Transform{}, 255);
    std::vector<int> out;
    for (const auto& c : list.commands())
        out.push_back(c.color.r);
    return out;
}

} // namespace

TEST(SceneGraph, ChildrenDrawByOrderThenArrivalAndNegativeOrdersBehindTheParent) {
    testsupport::startHeadlessEngine();
    auto parent = marked(1);
    parent->addChild(marked(2), 2);
    auto b = marked(3);
    parent->addChild(b, -1);
    parent->addChild(marked(4), 2); // ties with 2: drawn after it, as added
    // Order 0 already counts as in front of the parent: 5 is added last, yet draws right after 1
    // and before the two sprites of order 2.
    parent->addChild(marked(5), 0);
    EXPECT_EQ(drawnMarks(*parent), (std::vector<int>{3, 1, 5, 2, 4}));
    // Raising 3 above them all moves it to the end.
    b->setLocalZOrder(5);
    EXPECT_EQ(drawnMarks(*parent), (std::vector<int>{1, 5, 2, 4, 3}));
}

// A long life of one parent, as a battle's layer has: children added a few
// at a time or many at once between looks at the order, some removed, some
// given a new draw order. After every step the children come in draw order,
// ties in order of addition, whichever way the order was brought up to date.
TEST(SceneGraph, ChildrenAddedRemovedAndReorderedBetweenLooksStayInDrawOrder) {
    auto parent = Node::create();
    std::vector<std::shared_ptr<Node>> added; // in order of addition
    std::uint32_t seed = 12345;
    auto next = [&](std::uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    auto expectDrawOrder = [&](int step) {
        std::vector<std::shared_ptr<Node>> expected;
        for (const auto& n : added)
            if (n->getParent() == parent.get()) expected.push_back(n);
        std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
            return a->getLocalZOrder() < b->getLocalZOrder();
        });
        ASSERT_EQ(parent->sortedChildren(), expected) << "step " << step;
    };
    for (int step = 0; step < 300; ++step) {
        const std::uint32_t what = next(10);
        if (what < 6) { // a few children, or (now and then) many at once
            const std::uint32_t count = what == 5 ? 12 + next(8) : 1 + next(3);
            for (std::uint32_t k = 0; k < count; ++k) {
                auto child = Node::create();
                parent->addChild(child, static_cast<int>(next(7)) - 3);
                added.push_back(child);
            }
        } else if (what < 8 && parent->getChildrenCount() > 0) { // one removed, anywhere
            const auto& children = parent->getChildren();
            parent->removeChild(children[next(static_cast<std::uint32_t>(children.size()))]);
        } else if (parent->getChildrenCount() > 0) { // one given a new draw order
            const auto& children = parent->getChildren();
            children[next(static_cast<std::uint32_t>(children.size()))]->setLocalZOrder(
                static_cast<int>(next(7)) - 3);
        }
        if (next(3) != 0) expectDrawOrder(step); // not looked at after every step
    }
    expectDrawOrder(300);
}

TEST(SceneGraph, InvisibleNodeDrawsNothingButItsActionsRun) {
    auto scene = testsupport::freshScene();
    auto parent = marked(1);
    parent->addChild(marked(2));
    scene->addChild(parent);
    // The scene itself adds no command, so only the two sprites count.
    EXPECT_EQ(drawnMarks(*scene).size(), 2u);
    parent->setVisible(false);
    EXPECT_TRUE(drawnMarks(*scene).empty());
    parent->runAction(MoveTo::create(0.1f, {50, 0}));
    // A frame is 1/30 s, so three frames cover the 0.1 s of the move. The parent has to hang in
    // the running scene for its action to be stepped.
    testsupport::stepFrames(3);
    EXPECT_FLOAT_EQ(parent->getPositionX(), 50);
}

TEST(SceneGraph, BoundingBoxFollowsAnchorScaleAndMirroring) {
    struct Case {
        Vec2 anchor;
        float scaleX, scaleY;
        bool flipped;
        Rect box;
    };
    // The lower-left corner is the position less anchor × size × scale. Third case: the size is 20
    // × 2 by 40 × 0.5 = 40 × 20, the corner 100 − 40 = 60 and 200 − 20 = 180. A negative scale
    // must still give a positive width.
    const Case cases[] = {
        {{0.5f, 0.5f}, 1, 1, false, {90, 180, 20, 40}},
        {{0, 0}, 1, 1, false, {100, 200, 20, 40}},
        {{1, 1}, 2, 0.5f, false, {60, 180, 40, 20}},
        {{0.5f, 0.5f}, -1, 1, false, {90, 180, 20, 40}}, // mirrored by scale: same box
        {{0, 0.5f}, 1, 1, true, {100, 180, 20, 40}},     // mirrored picture: same box
    };
    for (const Case& c : cases) {
        auto node = Sprite::create();
        node->setContentSize({20, 40});
        node->setPosition(100, 200);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setFlippedX(c.flipped);
        Rect box = node->getBoundingBox();
        EXPECT_FLOAT_EQ(box.origin.x, c.box.origin.x);
        EXPECT_FLOAT_EQ(box.origin.y, c.box.origin.y);
        EXPECT_FLOAT_EQ(box.size.width, c.box.size.width);
        EXPECT_FLOAT_EQ(box.size.height, c.box.size.height);
    }
}

TEST(SceneGraph, ChildPositionsAreFromTheParentsCornerAndKeepTheirPlaceWhenItMirrors) {
    testsupport::startHeadlessEngine();
    auto body = Sprite::create();
    body->setContentSize({100, 50});
    body->setPosition(300, 300);
    auto shadow = Node::create();
    shadow->setPosition(25, 10); // (0.25 w, 0.2 h)
    body->addChild(shadow);
    // The body is anchored at its centre, so its corner is at (300 − 50, 300 − 25) = (250, 275);
    // the child's (25, 10) is added to that.
    EXPECT_FLOAT_EQ(shadow->convertToWorldSpace({0, 0}).x, 275);
    EXPECT_FLOAT_EQ(shadow->convertToWorldSpace({0, 0}).y, 285);
    body->setFlippedX(true);
    // Flipping turns only the body's own picture. Were children mirrored too, the shadow would
    // move to 250 + 100 − 25 = 325.
    EXPECT_FLOAT_EQ(shadow->convertToWorldSpace({0, 0}).x, 275);
}

TEST(SceneGraph, TrimmedFrameDrawsAtItsOffsetAndMirrorsInsideItsContent) {
    testsupport::startHeadlessEngine();
    auto tex = TextureCache::shared().addImage("shadow.png");
    // A 10 × 20 picture trimmed out of a 40 × 40 original, 5 right of centre and 4 above.
    auto frame = SpriteFrame::createWithTexture(tex, Rect(0, 0, 10, 20), false, {5, 4}, {40, 40});
    auto sprite = Sprite::createWithSpriteFrame(frame);
    // With the anchor at the corner and no position set, the command's target shows the trim
    // offset alone.
    sprite->setAnchorPoint({0, 0});
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    DrawList list;
    list.begin(1, 640);
    sprite->visit(list, Transform{}, 255);
    ASSERT_EQ(list.size(), 1u);
    // x from (40 − 10) / 2 + 5 = 20; y up from (40 − 20) / 2 + 4 = 14, top at 34 → pixel row 640 − 34.
    EXPECT_FLOAT_EQ(list.commands()[0].target.x, 20);
    EXPECT_FLOAT_EQ(list.commands()[0].target.y, 606);
    sprite->setFlippedX(true);
    // Begins the list afresh, so that command 0 is the flipped drawing. The 20 units free on the
    // left and the 10 on the right change sides: x = 40 − 20 − 10 = 10.
    list.begin(1, 640);
    sprite->visit(list, Transform{}, 255);
    EXPECT_FLOAT_EQ(list.commands()[0].target.x, 10);
    EXPECT_EQ(list.commands()[0].flip, QuadFlip::Horizontal);
}

TEST(SceneGraph, OpacityPassesToChildren) {
    testsupport::startHeadlessEngine();
    auto parent = Sprite::create("shadow.png");
    auto child = Sprite::create("shadow.png");
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    DrawList list;
    list.begin(1, 640);
    parent->visit(list, Transform{}, 255);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.commands()[0].alpha, 128);
    // Opacities multiply down the tree: 128 × 128 / 255 = 64.25, kept as 64.
    EXPECT_EQ(list.commands()[1].alpha, 64);
}

TEST(SceneGraph, FixedHeightVisibleSizeFollowsTheScreen) {
    struct Case {
        int w, h;
        Size visible;
    };
    // The height stays 640 and the width is 640 × w / h rounded up, not to the nearest: 1024 x 768
    // gives 853.3, which becomes 854.
    const Case cases[] = {{1920, 1080, {1138, 640}},
                          {1024, 768, {854, 640}},
                          {960, 640, {960, 640}},
                          {2400, 1080, {1423, 640}}};
    for (const Case& c : cases) {
        testsupport::setScreenPixels(c.w, c.h);
        EXPECT_EQ(Director::shared().getVisibleSize(), c.visible) << c.w << " x " << c.h;
    }
    // The director is shared, so the usual screen is put back for the tests that follow.
    testsupport::setScreenPixels(960, 640);
}

TEST(SceneGraph, LayersAndScenesTakeTheVisibleSizeAndIgnoreTheirAnchor) {
    testsupport::setScreenPixels(1920, 1080);
    // Created after the screen change, since the layer takes its size from the visible size of
    // that moment.
    auto layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(1138, 640));
    layer->setAnchorPoint({0.5f, 0.5f});
    // An anchor that counted would put the left edge at −1138 / 2 = −569.
    EXPECT_FLOAT_EQ(layer->getBoundingBox().origin.x, 0);
    testsupport::setScreenPixels(960, 640);
}

// What touches and the focus ring ask of a node: in the scene, and shown
// there (it and every ancestor up to the scene visible).
TEST(SceneGraph, ANodeIsShownInItsSceneOnlyWhileItAndItsAncestorsAreVisible) {
    auto scene = testsupport::freshScene();
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isShownIn(scene.get())); // not in the tree yet
    scene->addChild(parent);
    EXPECT_TRUE(child->isShownIn(scene.get()));
    EXPECT_FALSE(child->isShownIn(nullptr));
    EXPECT_FALSE(child->isShownIn(Node::create().get())); // another tree
    for (Node* hidden : {child.get(), parent.get(), static_cast<Node*>(scene.get())}) {
        hidden->setVisible(false);
        EXPECT_FALSE(child->isShownIn(scene.get()));
        EXPECT_TRUE(child->isInScene(scene.get()));
        hidden->setVisible(true);
    }
    parent->removeFromParent();
    EXPECT_FALSE(child->isShownIn(scene.get()));
    EXPECT_FALSE(child->isInScene(scene.get()));
}
