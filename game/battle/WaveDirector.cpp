// WaveDirector: the spawns, the kill count, the wave step and the go hint.
//
// Depends on the engine's random numbers and actions, DateSave's mission
// numbers, the enemies and the hit show's removeGoSprite.
#include "battle/WaveDirector.h"

#include "battle/BattleField.h"
#include "battle/BattleRules.h"
#include "battle/HitShow.h"
#include "battle/LayerCall.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "fighters/EnemyFighter.h"
#include "state/DateSave.h"
#include "ui/PageKit.h"

#include <cmath>
#include <cstdio>

using namespace engine;

namespace {

constexpr float kSpawnReach = 0.35f; // enemies enter up to this far outside the screen, share of w
constexpr int kSpawnFirstFrame = 1;  // the spawn animation: the kind's wait frames 1..30
constexpr int kSpawnLastFrame = 30;
constexpr float kSpawnDelay = 0.05f; // seconds per frame of the spawn animation

// The go hint: where its two pictures start and how they sway.
constexpr float kHintY = 0.6f;   // share of h
constexpr float kFingerX = 0.8f; // share of w
constexpr float kArrowX = 0.9f;  // share of w
// The go hint lies on the field behind every fighter, so enemies that have
// just come in are never covered by it.
constexpr int kFingerZ = 0;
constexpr int kArrowZ = 0;
constexpr float kSwayStep = 0.05f; // share of w
constexpr float kSwaySeconds = 0.3f;
constexpr float kHintFadeSeconds = 5.0f;

} // namespace

void WaveDirector::addEnemy(int count) {
    const float w = field_.visibleSize.width, h = field_.visibleSize.height;
    for (int i = 0; i < count; ++i) {
        logDebug("addEnemy");
        auto enemy = EnemyFighter::create();

        // The random values are drawn in this order: ground line, side, kind, distance, counter.
        const float y = 0.5f * h - 0.02f * h * (std::floor(3.0f * random0To1() + 7.0f) - 7.0f);
        const bool fromLeft = static_cast<int>(std::floor(2.0f * random0To1())) == 1;
        const float base =
            battleRules::baseKind(DateSave::nowPlayBigStageNumber, DateSave::nowPlayLittleMissionNumber);
        const int kind = battleRules::enemyKind(base, random0To1(), fromLeft);
        const float reach = kSpawnReach * w * random0To1();
        const float worldX = fromLeft ? -reach - field_.scrollOffset : w + reach - field_.scrollOffset;

        char plist[32], png[32], prefix[8];
        std::snprintf(plist, sizeof plist, "mon%d/mstand_%d.plist", kind, kind);
        std::snprintf(png, sizeof png, "mon%d/mstand_%d.png", kind, kind);
        std::snprintf(prefix, sizeof prefix, "m%d01", kind);
        enemy->InitEnemyFighterFirst(worldX, y, plist, png, prefix, kSpawnFirstFrame, kSpawnLastFrame, false,
                                     kind, 2, kSpawnDelay);
        // On screen at once where the frame update will place it: an enemy
        // spawned on a scrolled field would otherwise show for a frame at its
        // world x, in the middle of the screen.
        enemy->enemySprite->setPositionX(worldX + field_.scrollOffset);
        // Both start running away from the screen; the next frame turns them.
        enemy->EnemyRun(fromLeft ? 2 : 1);
        // So that the enemies of a wave do not all decide in the same frame.
        enemy->aiTick = static_cast<int>(std::floor(100.0f * random0To1()));

        layer_.addChild(enemy, static_cast<int>(std::floor(640.0f - y)));
        field_.enemyList.push_back(enemy);
    }
}

void WaveDirector::enemyDefeated() {
    ++hasKillEnemyNumber;
    if (hasKillEnemyNumber == needKillEnemyNumber) waveStep();
}

void WaveDirector::waveStep() {
    if (waveNumber >= battleRules::kLastWave) {
        if (onLastWaveCleared) onLastWaveCleared();
        return;
    }
    const battleRules::WaveState next = battleRules::nextWave(
        {waveNumber, needKillEnemyNumber, scrollFraction}, waveSize1, waveSize2, waveSize3);
    const int size = battleRules::waveSizeOf(next.waveNumber, waveSize1, waveSize2, waveSize3);
    waveNumber = next.waveNumber;
    scrollFraction = next.scrollFraction;
    needKillEnemyNumber = next.needKillEnemyNumber;
    addEnemy(size);
    showWaveCount();
    logDebug("needKillEnemyNumber =%d", needKillEnemyNumber);
    logDebug("hasKillEnemyNumber =%d", hasKillEnemyNumber);
    if (battleRules::opensWithGoHint(waveNumber)) showGoHint();
}

void WaveDirector::showWaveCount() {
    if (auto label = waveLabel.lock())
        label->setString("WAVE " + pageKit::decimalText(waveNumber) + "/" +
                         pageKit::decimalText(battleRules::kLastWave));
}

// --- the go hint -------------------------------------------------------------------------

void WaveDirector::showGoHint() {
    const float w = field_.visibleSize.width, h = field_.visibleSize.height;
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
        layer_.addChild(sprite, p.z);
        const Vec2 out{(p.x + kSwayStep) * w, kHintY * h};
        sprite->runAction(Sequence::create(
            {MoveTo::create(kSwaySeconds, out),
             CallFuncN::create(battle::whileLayerLives(layer_, [this](Node* n) { addGoToLeft(n); }))}));
        sprite->runAction(Sequence::create(
            {FadeOut::create(kHintFadeSeconds), CallFuncN::create(HitShow::removeGoSprite)}));
    }
}

// The two halves of the sway call each other until the hint is removed
// (which stops its actions).
void WaveDirector::addGoToLeft(Node* node) {
    const float step = kSwayStep * field_.visibleSize.width;
    const Vec2 to{node->getPositionX() - step, node->getPositionY()};
    node->runAction(Sequence::create(
        {MoveTo::create(kSwaySeconds, to),
         CallFuncN::create(battle::whileLayerLives(layer_, [this](Node* n) { addGoToRight(n); }))}));
}

void WaveDirector::addGoToRight(Node* node) {
    const float step = kSwayStep * field_.visibleSize.width;
    const Vec2 to{node->getPositionX() + step, node->getPositionY()};
    node->runAction(Sequence::create(
        {MoveTo::create(kSwaySeconds, to),
         CallFuncN::create(battle::whileLayerLives(layer_, [this](Node* n) { addGoToLeft(n); }))}));
}
