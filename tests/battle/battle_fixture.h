// battle_fixture: the small set-up shared by the battle tests. Each test gets
// a fresh store with the values it chooses, a seeded random generator (the
// engine's and the shake's), and a battle built the way the map starts one:
// the stored stage, mission and hero, through BattleScene::createBattleScene,
// shown as the running scene. The test then reaches the layer on screen and
// its parts (BattleScene::running()), touches the real pictures and buttons
// through the real dispatch, steps real frames, places enemies made as the
// waves make them, and reads the sounds asked of the audio player.
//
// Depends on the headless test engine, the battle, the fighters, DateSave and
// the engine's store, audio record, touch dispatch and random generator.
#pragma once

#include "battle/BattleScene.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "fighters/EnemyFighter.h"
#include "fighters/RoleFighter.h"
#include "state/DateSave.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace battletest {

// Values put into the store before the battle is built.
struct Stored {
    std::vector<std::pair<const char*, int>> ints;   // integer entries
    std::vector<std::pair<const char*, bool>> flags; // boolean entries
};

// Touch ids the helpers use unless told otherwise.
constexpr int kMoveFinger = 1;
constexpr int kAttackFinger = 2;
constexpr int kButtonFinger = 3;

// Seed of the engine's generator and of the shake's lrand48 in every test.
constexpr unsigned kSeed = 20240611;

class BattleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::startHeadlessEngine();
        testsupport::setScreenPixels(960, 640);
        engine::KeyValueStore::setFilePath(testsupport::tempDir() + "/battle-" + std::to_string(++counter()) +
                                           ".sqlite");
        engine::Director::shared().purgeEndRequest();
        engine::seedRandom(kSeed);
        srand48(kSeed);
    }
    void TearDown() override {
        // Leave no finger down for the next test.
        engine::TouchDispatcher::shared().reset();
        testsupport::setScreenPixels(960, 640);
    }

    static void store(const Stored& values) {
        auto& kv = engine::KeyValueStore::shared();
        for (const auto& [key, value] : values.ints)
            kv.setIntegerForKey(key, value);
        for (const auto& [key, value] : values.flags)
            kv.setBoolForKey(key, value);
    }

    // Stores the mission (stage, mission), the hero (unlocked) and `extra`,
    // builds the battle as the map does and shows it (one frame runs). The
    // audio record is cleared first, so it holds what the build asked for.
    BattleScene* startBattle(int stage, int mission, int hero, const Stored& extra = {}) {
        const std::string unlockKey = "isRole" + std::to_string(hero) + "_unlock";
        store({{{"nowPlayBigStageNumber", stage},
                {"nowPlayLittleMissionNumber", mission},
                {"roleNumber", hero}},
               {{unlockKey.c_str(), true}}});
        store(extra);
        engine::AudioPlayer::shared().clearRequests();
        scene = BattleScene::createBattleScene();
        testsupport::showScene(scene);
        return layer();
    }

    // startBattle with the first wave taken off the field, so that a test
    // places the enemies it needs itself.
    BattleScene* startWithoutEnemies(int stage, int mission, int hero, const Stored& extra = {}) {
        BattleScene* battle = startBattle(stage, mission, hero, extra);
        clearEnemies();
        return battle;
    }

    // The battle layer on screen (null when none).
    static BattleScene* layer() { return BattleScene::running(); }
    static RoleFighter& hero() { return *layer()->field.roleFighter; }
    static float w() { return layer()->field.visibleSize.width; }
    static float h() { return layer()->field.visibleSize.height; }

    // --- touches ----------------------------------------------------------------------

    // Where the centre of `node` is on screen.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size s = node->getContentSize();
        return node->convertToWorldSpace({0.5f * s.width, 0.5f * s.height});
    }
    static void press(const engine::Node* node, int id) { testsupport::touchBegin(centreOf(node), id); }
    static void slideOnto(const engine::Node* node, int id) { testsupport::touchMove(centreOf(node), id); }
    static void lift(const engine::Node* node, int id) { testsupport::touchEnd(centreOf(node), id); }

    // A finger down on the right or left move picture (one frame).
    static void holdRight(int id = kMoveFinger) { press(layer()->controls.btn_to_right.get(), id); }
    static void holdLeft(int id = kMoveFinger) { press(layer()->controls.btn_to_left.get(), id); }
    // Lifts a finger where it stands on the pad (one frame).
    static void liftRight(int id = kMoveFinger) { lift(layer()->controls.btn_to_right.get(), id); }
    static void liftLeft(int id = kMoveFinger) { lift(layer()->controls.btn_to_left.get(), id); }
    // A tap on the attack picture: press, one frame, lift, one frame.
    static void tapAttack(int id = kAttackFinger) {
        press(layer()->controls.btn_attackNormor.get(), id);
        lift(layer()->controls.btn_attackNormor.get(), id);
    }
    // Skill button k (1..4).
    static engine::Button* skill(int k) {
        const std::shared_ptr<engine::Button>* buttons[4] = {
            &layer()->controls.btn_skill1, &layer()->controls.btn_skill2, &layer()->controls.btn_skill3,
            &layer()->controls.btn_skill4};
        return buttons[k - 1]->get();
    }
    // Presses skill button k (its handler acts on the press) and lifts the
    // finger again: two frames.
    static void pressSkill(int k, int id = kButtonFinger) {
        press(skill(k), id);
        lift(skill(k), id);
    }
    // Enabled flags of the four skill buttons.
    static std::vector<bool> skillsEnabled() {
        return {skill(1)->isEnabled(), skill(2)->isEnabled(), skill(3)->isEnabled(), skill(4)->isEnabled()};
    }
    // A tap on a dialog button, found by its title among `dialog`'s children.
    static engine::Button* dialogButton(const engine::Node* dialog, const std::string& title) {
        if (!dialog) return nullptr;
        for (const auto& child : dialog->getChildren())
            if (auto* button = dynamic_cast<engine::Button*>(child.get()))
                if (button->getTitleText() == title) return button;
        return nullptr;
    }
    static void tapButton(const engine::Node* button, int id = kButtonFinger) {
        ASSERT_NE(button, nullptr);
        press(button, id);
        lift(button, id);
    }

    // --- the field --------------------------------------------------------------------

    // Takes every enemy off the field (the test places its own).
    static void clearEnemies() {
        for (const auto& enemy : layer()->field.enemyList)
            enemy->removeFromParent();
        layer()->field.enemyList.clear();
    }
    // An enemy of `kind` made as the waves make it (the kind's wait sheet,
    // frames 1..30 at 0.05 s), standing at world x `worldX` on ground line
    // `y` (0.5 h when negative), waiting, with decision counter `aiTick`;
    // added to the layer and to enemyList. Placed on screen by the next frame.
    static std::shared_ptr<EnemyFighter> placeEnemy(int kind, float worldX, float y = -1, int aiTick = 0) {
        if (y < 0) y = 0.5f * h();
        char plist[32], png[32], prefix[8];
        std::snprintf(plist, sizeof plist, "mon%d/mstand_%d.plist", kind, kind);
        std::snprintf(png, sizeof png, "mon%d/mstand_%d.png", kind, kind);
        std::snprintf(prefix, sizeof prefix, "m%d01", kind);
        auto enemy = EnemyFighter::create();
        enemy->InitEnemyFighterFirst(worldX, y, plist, png, prefix, 1, 30, false, kind, 2, 0.05f);
        enemy->EnemyToWait();
        enemy->aiTick = aiTick;
        enemy->enemySprite->setPositionX(worldX + layer()->field.scrollOffset);
        layer()->addChild(enemy, static_cast<int>(640 - y));
        layer()->field.enemyList.push_back(enemy);
        return enemy;
    }
    // Screen x of an enemy's body.
    static float screenX(const EnemyFighter& enemy) { return enemy.enemySprite->getPositionX(); }
    // The hero's body x on screen.
    static float heroX() { return hero().roleSprite->getPositionX(); }
    // Whether `enemy` is still in enemyList.
    static bool onField(const std::shared_ptr<EnemyFighter>& enemy) {
        const auto& list = layer()->field.enemyList;
        return std::find(list.begin(), list.end(), enemy) != list.end();
    }

    // The picture file a sprite (or a button's normal picture) shows; "" for none.
    static std::string pictureOf(const engine::Node* node) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->path() : "";
    }

    // --- sounds -----------------------------------------------------------------------

    // Effects asked since the last clear, by path.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> out;
        for (const auto& r : engine::AudioPlayer::shared().requests())
            if (r.kind == engine::AudioRequest::Kind::PlayEffect) out.push_back(r.path);
        return out;
    }
    static int countEffect(const std::string& path) {
        const auto played = effectsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), path));
    }
    // Music started since the last clear, by path.
    static std::vector<std::string> musicStarted() {
        std::vector<std::string> out;
        for (const auto& r : engine::AudioPlayer::shared().requests())
            if (r.kind == engine::AudioRequest::Kind::PlayMusic) out.push_back(r.path);
        return out;
    }
    static int countRequests(engine::AudioRequest::Kind kind) {
        const auto& all = engine::AudioPlayer::shared().requests();
        return static_cast<int>(std::count_if(
            all.begin(), all.end(), [kind](const engine::AudioRequest& r) { return r.kind == kind; }));
    }

    // --- pages -------------------------------------------------------------------------

    // The page layer of the running scene, if it is a `Page`.
    template <class Page> static Page* runningPage() {
        engine::Scene* running = engine::Director::shared().getRunningScene();
        return running && running->getChildrenCount() ? dynamic_cast<Page*>(running->getChildren()[0].get())
                                                      : nullptr;
    }
    // Steps until the page change under way has ended; the frames it took.
    static int finishTransition() {
        int frames = 0;
        do {
            testsupport::stepFrames(1);
            ++frames;
        } while (engine::Director::shared().isInTransition() && frames < 100);
        return frames;
    }
    // The children of the battle layer showing `picture`.
    static std::vector<engine::Node*> layerPictures(const std::string& picture) {
        std::vector<engine::Node*> found;
        if (!layer()) return found;
        for (const auto& child : layer()->getChildren())
            if (pictureOf(child.get()) == picture) found.push_back(child.get());
        return found;
    }

    // The scene of the battle built by startBattle.
    std::shared_ptr<engine::Scene> scene;

  private:
    static int& counter() {
        static int n = 0;
        return n;
    }
};

} // namespace battletest
