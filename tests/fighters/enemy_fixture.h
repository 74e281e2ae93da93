// enemy_fixture: the small shared set-up of the enemy, projectile and coin
// tests. A fresh headless scene per test with sound effects on and an empty
// audio record; enemies made the way the waves make them (wait sheet of the
// kind, frames 1..30 at 0.05 s) on the real generated sheets; the name of the
// frame a sprite shows; the sounds asked for; simulated time in frames.
//
// Depends on the headless test engine, EnemyFighter, DateSave, the audio
// record of the engine's player and shown_frame.
#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "fighters/EnemyFighter.h"
#include "fighters/FighterAnimation.h"
#include "shown_frame.h"
#include "state/DateSave.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace enemytest {

// Kinds the waves create.
constexpr int kFirstKind = 1;
constexpr int kLastKind = 9;

// Whole frames of the 30-a-second loop that have passed once `seconds` have
// (the frame in which an action of that length ends).
inline int framesFor(double seconds) {
    return static_cast<int>(std::ceil(seconds * 30.0 - 1e-4));
}

// Frame prefix of motion `motion` (two digits) of kind `kind`: "m" K "05".
inline std::string motionPrefix(int kind, int motion) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "m%d%02d", kind, motion);
    return prefix;
}

// The name of frame `number` of `prefix` ("m10512.png").
inline std::string frameName(const std::string& prefix, int number) {
    return FrameNames::bodyFrame(prefix, number);
}

using fightertest::shownFrame;

// The motion numbers of the five loops.
constexpr int kStandMotion = 1;
constexpr int kRunMotion = 2;
constexpr int kDownMotion = 4;
constexpr int kHitMotion = 5;
constexpr int kAttackMotion = 6;
constexpr int kUpMotion = 11;

class EnemyFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = testsupport::freshScene();
        DateSave::isPlayEffect = true;
        engine::AudioPlayer::shared().clearRequests();
        const engine::Size visible = engine::Director::shared().getVisibleSize();
        w = visible.width;
        h = visible.height;
    }
    void TearDown() override { DateSave::isPlayEffect = true; }

    // An enemy of `kind` initialised as the waves do, at (x, y) in the scene.
    // With `toWaiting` its spawn animation is played to its end, so it
    // stands waiting and the audio record is empty again.
    std::shared_ptr<EnemyFighter> spawn(int kind, float x = 400, float y = 300, bool toWaiting = true) {
        auto enemy = EnemyFighter::create();
        char plist[32], png[32];
        std::snprintf(plist, sizeof plist, "mon%d/mstand_%d.plist", kind, kind);
        std::snprintf(png, sizeof png, "mon%d/mstand_%d.png", kind, kind);
        enemy->InitEnemyFighterFirst(x, y, plist, png, motionPrefix(kind, kStandMotion), 1, 30, false, kind,
                                     2, 0.05f);
        scene->addChild(enemy);
        if (toWaiting) {
            testsupport::stepFrames(framesFor(30 * 0.05));
            engine::AudioPlayer::shared().clearRequests();
        }
        return enemy;
    }

    // How often the effect `path` was asked for since the last clear.
    static int effectCount(const std::string& path) {
        int count = 0;
        for (const auto& r : engine::AudioPlayer::shared().requests())
            if (r.kind == engine::AudioRequest::Kind::PlayEffect && r.path == path) ++count;
        return count;
    }
    // Every effect asked for since the last clear, in order.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> paths;
        for (const auto& r : engine::AudioPlayer::shared().requests())
            if (r.kind == engine::AudioRequest::Kind::PlayEffect) paths.push_back(r.path);
        return paths;
    }

    // The children of the fighter other than its body: its effect sprites.
    static std::vector<std::shared_ptr<engine::Sprite>> effectSprites(const EnemyFighter& enemy) {
        std::vector<std::shared_ptr<engine::Sprite>> effects;
        for (const auto& child : enemy.getChildren())
            if (child != enemy.enemySprite)
                if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(child)) effects.push_back(sprite);
        return effects;
    }

    std::shared_ptr<engine::Scene> scene;
    float w = 0; // visible width, design units
    float h = 0; // visible height, design units
};

} // namespace enemytest
