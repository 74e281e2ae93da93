// MenuTestKit: the small fixture shared by the menu page tests — a fresh store
// per test with chosen stored values, the page built and shown, the page on
// screen and the end of a transition, world places of nodes to touch, the
// effects asked of the audio player, and the picture a sprite shows.
#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/store/KeyValueStore.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace menutest {

// Values put into the store before a page is built.
struct Stored {
    std::vector<std::pair<const char*, int>> ints;   // integer entries
    std::vector<std::pair<const char*, bool>> flags; // boolean entries
};

class MenuPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::startHeadlessEngine();
        testsupport::setScreenPixels(960, 640);
        // A fresh store: a new file in the process's own temporary folder,
        // which starts empty.
        engine::KeyValueStore::setFilePath(testsupport::tempDir() + "/menu-" + std::to_string(++counter()) +
                                           ".sqlite");
        engine::Director::shared().purgeEndRequest();
    }
    void TearDown() override { testsupport::setScreenPixels(960, 640); }

    static void store(const Stored& values) {
        auto& kv = engine::KeyValueStore::shared();
        for (const auto& [key, value] : values.ints)
            kv.setIntegerForKey(key, value);
        for (const auto& [key, value] : values.flags)
            kv.setBoolForKey(key, value);
    }
    // Builds a page with `factory`, shows it and returns its layer.
    template <class Page> Page* show(const std::function<std::shared_ptr<engine::Scene>()>& factory) {
        engine::AudioPlayer::shared().clearRequests();
        auto scene = factory();
        testsupport::showScene(scene);
        EXPECT_EQ(scene->getChildrenCount(), 1u);
        return scene->getChildrenCount() ? dynamic_cast<Page*>(scene->getChildren()[0].get()) : nullptr;
    }

    static int& counter() {
        static int n = 0;
        return n;
    }
};

// The layer of the page on screen (during a transition: the incoming one),
// when it is a `Page`.
template <class Page> Page* running() {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    return scene && scene->getChildrenCount() ? dynamic_cast<Page*>(scene->getChildren()[0].get()) : nullptr;
}

// Steps until the transition under way has ended, and returns how many frames it took.
inline int finishTransition() {
    testsupport::stepFrames(1);
    int frames = 1;
    while (engine::Director::shared().isInTransition() && frames < 100) {
        testsupport::stepFrames(1);
        ++frames;
    }
    return frames;
}

// Where the centre of `node` is on screen.
inline engine::Vec2 worldCentre(const engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace({0.5f * s.width, 0.5f * s.height});
}

inline void tapNode(const engine::Node* node) {
    testsupport::tap(worldCentre(node));
}

// A tap whose press and lift arrive in one frame: the quick tap that still
// meets a button sliding away under the finger.
inline void quickTapNode(const engine::Node* node, int id = 9) {
    const engine::Vec2 at = worldCentre(node);
    engine::TouchDispatcher::shared().queue(engine::TouchPhase::Began, id, at);
    engine::TouchDispatcher::shared().queue(engine::TouchPhase::Ended, id, at);
    testsupport::stepFrames(1);
}

// The effects asked since the last clear, by path.
inline std::vector<std::string> effectsPlayed() {
    std::vector<std::string> out;
    for (const auto& r : engine::AudioPlayer::shared().requests())
        if (r.kind == engine::AudioRequest::Kind::PlayEffect) out.push_back(r.path);
    return out;
}

inline std::string pictureOf(const engine::Node* node) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->path() : "";
}

// Children of `node` showing `picture`.
inline int countPictures(const engine::Node* node, const std::string& picture) {
    int n = 0;
    for (const auto& c : node->getChildren())
        n += pictureOf(c.get()) == picture ? 1 : 0;
    return n;
}

} // namespace menutest
