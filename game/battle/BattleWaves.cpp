// BattleWaves: the ten waves of a mission. addEnemy spawns enemies of the
// mission's kinds just off the left or right edge of the screen and sends
// them running; the wave step sends the next wave when the last enemy of a
// wave falls, opens more of the field to scrolling, points the player on at
// waves 3 and 6 and wins the mission once wave 10 is cleared.
//
// Depends on the engine's random numbers and actions, DateSave's mission
// numbers, the enemies, the victory step and removeGoSprite.
#include "battle/BattleScene.h"

#include "battle/BattleValues.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "fighters/EnemyFighter.h"
#include "state/DateSave.h"

#include <cmath>
#include <cstdio>

using namespace engine;
using battle::values;

namespace {

constexpr int kLastWave = 10;
constexpr float kScrollShareStep = 0.1f; // more of the field opens with every wave
constexpr float kSpawnReach = 0.35f;     // enemies enter up to this far outside the screen, share of w
constexpr int kSpawnFirstFrame = 1;      // the spawn animation: the kind's wait frames 1..30
constexpr int kSpawnLastFrame = 30;
constexpr float kSpawnDelay = 0.05f; // seconds per frame of the spawn animation
constexpr int kFirstKind = 1;        // kinds with assets of their own: 1..9
constexpr int kLastKind = 9;
constexpr int kLeftStandIn = 1;  // kind entering from the left in place of one without assets
constexpr int kRightStandIn = 2; // the same from the right

// The go hint: where its two pictures start and how they sway.
constexpr float kHintY = 0.6f;   // share of h
constexpr float kFingerX = 0.8f; // share of w
constexpr float kArrowX = 0.9f;  // share of w
constexpr int kFingerZ = 800;
constexpr int kArrowZ = 0;
constexpr float kSwayStep = 0.05f; // share of w
constexpr float kSwaySeconds = 0.3f;
constexpr float kHintFadeSeconds = 5.0f;

// The first kind of the mission's three (a fourth only for a random value of exactly 1).
float baseKind() {
    return static_cast<float>((DateSave::nowPlayBigStageNumber - 1) * 2 +
                              DateSave::nowPlayLittleMissionNumber / 3);
}

} // namespace

void BattleScene::addEnemy(int count) {
    const float w = values().visibleSize.width, h = values().visibleSize.height;
    for (int i = 0; i < count; ++i) {
        logDebug("addEnemy");
        auto enemy = EnemyFighter::create();

        // The random values are drawn in this order: ground line, side, kind, distance, counter.
        const float y = 0.5f * h - 0.02f * h * (std::floor(3.0f * random0To1() + 7.0f) - 7.0f);
        const bool fromLeft = static_cast<int>(std::floor(2.0f * random0To1())) == 1;
        int kind = static_cast<int>(std::floor(baseKind() + 3.0f * random0To1()));
        const float reach = kSpawnReach * w * random0To1();
        const float worldX = fromLeft ? -reach - scrollOffset : w + reach - scrollOffset;
        if (kind < kFirstKind || kind > kLastKind) kind = fromLeft ? kLeftStandIn : kRightStandIn;

        char plist[32], png[32], prefix[8];
        std::snprintf(plist, sizeof plist, "mon%d/mstand_%d.plist", kind, kind);
        std::snprintf(png, sizeof png, "mon%d/mstand_%d.png", kind, kind);
        std::snprintf(prefix, sizeof prefix, "m%d01", kind);
        enemy->InitEnemyFighterFirst(worldX, y, plist, png, prefix, kSpawnFirstFrame, kSpawnLastFrame, false,
                                     kind, 2, kSpawnDelay);
        // On screen at once where the frame update will place it: an enemy
        // spawned on a scrolled field would otherwise show for a frame at its
        // world x, in the middle of the screen.
        enemy->enemySprite->setPositionX(worldX + scrollOffset);
        // Both start running away from the screen; the next frame turns them.
        enemy->EnemyRun(fromLeft ? 2 : 1);
        // So that the enemies of a wave do not all decide in the same frame.
        enemy->aiTick = static_cast<int>(std::floor(100.0f * random0To1()));

        addChild(enemy, static_cast<int>(std::floor(640.0f - y)));
        values().enemyList.push_back(enemy);
    }
}

void BattleScene::waveStep() {
    if (waveNumber >= kLastWave) {
        victoryStep();
        return;
    }
    ++waveNumber;
    scrollFraction += kScrollShareStep;
    const int size = waveNumber <= 3 ? waveSize1 : waveNumber <= 6 ? waveSize2 : waveSize3;
    needKillEnemyNumber += size;
    addEnemy(size);
    logDebug("needKillEnemyNumber =%d", needKillEnemyNumber);
    logDebug("hasKillEnemyNumber =%d", hasKillEnemyNumber);
    if (waveNumber % 3 == 0 && waveNumber <= 6) showGoHint();
}

// --- the go hint -------------------------------------------------------------------------

void BattleScene::showGoHint() {
    const float w = values().visibleSize.width, h = values().visibleSize.height;
    struct HintPicture {
        const char* file;
        float x; // share of w
        int z;
    };
    const HintPicture pictures[2] = {{"finger_go.png", kFingerX, kFingerZ},
                                     {"sprite_go.png", kArrowX, kArrowZ}};
    for (const auto& p : pictures) {
        auto sprite = Sprite::create(p.file);
        sprite->setPosition(p.x * w, kHintY * h);
        addChild(sprite, p.z);
        const Vec2 out{(p.x + kSwayStep) * w, kHintY * h};
        sprite->runAction(Sequence::create(
            {MoveTo::create(kSwaySeconds, out), CallFuncN::create([this](Node* n) { addGoToLeft(n); })}));
        sprite->runAction(Sequence::create(
            {FadeOut::create(kHintFadeSeconds), CallFuncN::create([this](Node* n) { removeGoSprite(n); })}));
    }
}

// The two halves of the sway call each other until the hint is removed
// (which stops its actions).
void BattleScene::addGoToLeft(Node* node) {
    const float step = kSwayStep * values().visibleSize.width;
    const Vec2 to{node->getPositionX() - step, node->getPositionY()};
    node->runAction(Sequence::create(
        {MoveTo::create(kSwaySeconds, to), CallFuncN::create([this](Node* n) { addGoToRight(n); })}));
}

void BattleScene::addGoToRight(Node* node) {
    const float step = kSwayStep * values().visibleSize.width;
    const Vec2 to{node->getPositionX() + step, node->getPositionY()};
    node->runAction(Sequence::create(
        {MoveTo::create(kSwaySeconds, to), CallFuncN::create([this](Node* n) { addGoToLeft(n); })}));
}
