// battle_states: a headless review of the battle states that scripted touches
// alone hardly reach. It builds real battles from a throw-away save, plays
// them frame by frame with real touches on the move pad and the attack
// picture, and only shortens the way there (enemies made weak, the wave or
// the kill count set forward, the hero's life set low), then writes one
// screenshot per state:
//
//   fighting.png      four enemies close round the hero, a blow landing
//   special_h<H>_<K>.png  hero H in the middle of special K among enemies
//                     (hero 1's four, hero 2's lightning, hero 3's storm)
//   combo.png         a blow that makes the combo 12
//   coins_flying.png  an enemy felled, the hero walks onto its coins, which
//                     fly to the counter (25,000 coins in store)
//   go_hint.png       the kill that clears wave 2: wave 3 comes with the
//                     swaying pointer to the right
//   pause.png         the pause dialog over a fight
//   defeat.png        the hero falls to an enemy blow: the defeat dialog
//   victory.png       the 41st kill: the victory dialog, the coins dropped
//
//   battle_states [--res DIR] [--out DIR] [--width W | --size WxH] [--seed N] [--stage S,M,H]
//
//   --res DIR      the generated resource folder (default: $BT_RES_DIR, else
//                  the "res" folder beside the program's folder)
//   --out DIR      where the pictures go (default: ./battle-states)
//   --width W      screen width in pixels at 640 high: the visible width,
//                  854 (4:3) .. 1494 (21:9) (default 960)
//   --size WxH     the screen in pixels instead (a phone's 2400x1080, ...):
//                  its shape from 4:3 to 2560 x 1080's (854 .. 1518 units wide
//                  at 640 high); one wider than 21:9 shows 1494 units between bars
//   --seed N       seed of the game's random numbers (default 7)
//   --stage S,M,H  big stage, little mission and hero (default 1,1,1)
//
// The save lives in a temporary file removed at the end: the player's own
// save is never touched. Each state logs what it waited for; a state whose
// moment does not come within its frame budget is logged and skipped.
//
// Depends on GalleryKit (engine start), the engine (director, view, touch
// dispatch, store, random numbers), the battle and its values, the fighters
// and DateSave.
#include "GalleryKit.h"
#include "battle/BattleScene.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/store/KeyValueStore.h"
#include "fighters/Coin.h"
#include "fighters/EnemyFighter.h"
#include "fighters/RoleFighter.h"
#include "state/DateSave.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using engine::Vec2;

constexpr int kScreenHeight = 640;     // pixels (= design units at any width)
constexpr int kMoveFinger = 1;         // finger on the move pad
constexpr int kAttackFinger = 2;       // finger on the attack picture
constexpr float kReachOfWidth = 0.12f; // an enemy this close (share of w) is within the hero's blows
constexpr int kKillBudget = 1500;      // frames a kill may take before the state is given up
constexpr int kWalkBudget = 300;       // frames the walk to a coin may take

struct Options {
    std::string res;
    std::string out = "battle-states";
    int width = 960;
    int height = kScreenHeight;
    unsigned seed = 7;
    int stage = 1, mission = 1, hero = 1;
};

// --- the engine ----------------------------------------------------------------

void step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
        engine::Director::shared().stepFrame();
}

void touch(engine::TouchPhase phase, int id, Vec2 at) {
    engine::TouchDispatcher::shared().queue(phase, id, at);
}

// Steps until `done` holds, at most `budget` frames; false when it never did.
bool stepUntil(const std::function<bool()>& done, int budget) {
    for (int i = 0; i < budget; ++i) {
        if (done()) return true;
        step();
    }
    return done();
}

void shoot(const Options& o, const char* name) {
    const std::string path = (std::filesystem::path(o.out) / name).string();
    if (engine::Director::shared().getView()->saveScreenshot(path)) std::printf("wrote %s\n", path.c_str());
}

// A fresh battle of the chosen mission, as the map's play button starts one.
BattleScene* startBattle(const Options& o, int hero = 0, int money = 25000) {
    engine::TouchDispatcher::shared().reset();
    engine::seedRandom(o.seed);
    srand48(o.seed);
    DateSave::getData();
    DateSave::nowPlayBigStageNumber = o.stage;
    DateSave::nowPlayLittleMissionNumber = o.mission;
    DateSave::roleNumber = hero > 0 ? hero : o.hero;
    DateSave::money = money;
    DateSave::saveData();
    engine::Director::shared().replaceScene(BattleScene::createBattleScene());
    step();
    return BattleScene::running();
}

// --- the hero's moves, by touch -----------------------------------------------------

Vec2 centreOf(const engine::Node& node) {
    const engine::Size s = node.getContentSize();
    return node.convertToWorldSpace({0.5f * s.width, 0.5f * s.height});
}

float heroX() {
    return BattleScene::running()->field.roleFighter->roleSprite->getPositionX();
}

// Runs `frames` frames holding the right (or left) move picture.
void walk(bool right, int frames) {
    const Vec2 pad = centreOf(right ? *BattleScene::running()->controls.btn_to_right
                                    : *BattleScene::running()->controls.btn_to_left);
    touch(engine::TouchPhase::Began, kMoveFinger, pad);
    step(frames);
    touch(engine::TouchPhase::Ended, kMoveFinger, pad);
    step();
}

void tapAttack() {
    const Vec2 at = centreOf(*BattleScene::running()->controls.btn_attackNormor);
    touch(engine::TouchPhase::Began, kAttackFinger, at);
    step();
    touch(engine::TouchPhase::Ended, kAttackFinger, at);
    step();
}

// The living enemy nearest the hero on screen (null when none).
EnemyFighter* nearestEnemy() {
    EnemyFighter* nearest = nullptr;
    float best = 0;
    for (const auto& e : BattleScene::running()->field.enemyList) {
        if (e->isDying()) continue;
        const float d = std::fabs(e->enemySprite->getPositionX() - heroX());
        if (!nearest || d < best) nearest = e.get(), best = d;
    }
    return nearest;
}

// Every enemy on the field goes down to the first blow that lands.
void weakenEnemies() {
    for (const auto& e : BattleScene::running()->field.enemyList)
        e->enemyLife = 1;
}

// Fights until an enemy has died and gone (its coins dropped): the hero
// walks to the nearest enemy, turns to it and strikes while it is in reach.
bool fightUntilAKill() {
    BattleScene* battle = BattleScene::running();
    const int kills = battle->waveDirector.hasKillEnemyNumber;
    for (int frame = 0; frame < kKillBudget && battle->waveDirector.hasKillEnemyNumber == kills &&
                        !battle->battleEnd.isStopped;) {
        RoleFighter& hero = *BattleScene::running()->field.roleFighter;
        EnemyFighter* enemy = nearestEnemy();
        if (!enemy || hero.isBusy) {
            step();
            ++frame;
            continue;
        }
        const float dx = enemy->enemySprite->getPositionX() - heroX();
        const float w = BattleScene::running()->field.visibleSize.width;
        if ((dx < 0) != hero.isFaceLeft) {
            walk(dx > 0, 1); // turn to face it
            frame += 2;
        } else if (std::fabs(dx) < kReachOfWidth * w) {
            tapAttack();
            frame += 2;
        } else {
            walk(dx > 0, 3); // closer (a kind-3 enemy keeps its distance to shoot)
            frame += 4;
        }
    }
    return battle->waveDirector.hasKillEnemyNumber > kills;
}

// Brings the field's enemies (and one more, for four) close round the hero,
// two on each side, and lets them stand there a moment.
void crowdTheHero() {
    BattleScene* battle = BattleScene::running();
    if (battle->field.enemyList.size() < 4)
        battle->waveDirector.addEnemy(4 - static_cast<int>(battle->field.enemyList.size()));
    step(40); // they have come in
    const float w = battle->field.visibleSize.width;
    const float offsets[] = {0.13f, -0.13f, 0.24f, -0.22f};
    int i = 0;
    for (const auto& e : battle->field.enemyList) {
        if (i >= 4) break;
        e->enemyX = heroX() - battle->field.scrollOffset + offsets[i++] * w;
        e->aiTick = 1; // no decision for a while
    }
    step(2);
}

void pressSkill(int k) {
    BattleControls& c = BattleScene::running()->controls;
    const engine::Button* buttons[] = {c.btn_skill1.get(), c.btn_skill2.get(), c.btn_skill3.get(),
                                       c.btn_skill4.get()};
    const Vec2 at = centreOf(*buttons[k - 1]);
    touch(engine::TouchPhase::Began, kAttackFinger, at);
    step();
    touch(engine::TouchPhase::Ended, kAttackFinger, at);
}

// --- the states ------------------------------------------------------------------

void fighting(const Options& o) {
    startBattle(o);
    crowdTheHero();
    tapAttack();
    step(4); // the blow lands
    shoot(o, "fighting.png");
}

// Hero `hero`'s special `k`, `frames` frames after the press.
void special(const Options& o, int hero, int k, int frames) {
    startBattle(o, hero);
    crowdTheHero();
    BattleScene::running()->field.roleFighter->roleEnergy = 100;
    pressSkill(k);
    step(frames);
    char name[32];
    std::snprintf(name, sizeof name, "special_h%d_%d.png", hero, k);
    shoot(o, name);
}

void comboTwelve(const Options& o) {
    BattleScene* battle = startBattle(o);
    crowdTheHero();
    // Eleven sparks counted already: the next blow that lands makes twelve
    // (a frame that brings two starts again from eleven).
    HitShow& show = battle->hitShow;
    for (int frame = 0; frame < 300 && show.comboCount != 12; frame += 2) {
        if (show.comboCount < 11 || show.comboCount > 12) show.comboCount = 11;
        show.hitTimer = 1;
        tapAttack();
    }
    if (show.comboCount != 12) return engine::log("battle_states: no combo of 12");
    step(6); // the count has settled
    shoot(o, "combo.png");
}

void pause(const Options& o) {
    BattleScene* battle = startBattle(o);
    crowdTheHero();
    const Vec2 at = centreOf(*battle->controls.btn_pause);
    touch(engine::TouchPhase::Began, kAttackFinger, at);
    step();
    touch(engine::TouchPhase::Ended, kAttackFinger, at);
    step(10);
    shoot(o, "pause.png");
}

void coinsFlying(const Options& o) {
    startBattle(o);
    weakenEnemies();
    if (!fightUntilAKill()) return engine::log("battle_states: no kill for coins_flying");
    step(8); // the coins land
    // Walks to the nearest landed coin until one sets off to the counter.
    std::vector<std::shared_ptr<Coin>> landed;
    for (const auto& c : BattleScene::running()->coinField.coinList)
        if (c->canCollect) landed.push_back(c);
    auto flying = [&] {
        for (const auto& c : landed)
            if (!c->canCollect && !c->isCollected) return true;
        return false;
    };
    for (int frame = 0; frame < kWalkBudget && !flying(); frame += 5) {
        const Coin* target = nullptr;
        for (const auto& c : landed)
            if (c->canCollect && (!target || std::fabs(c->coinSprite->getPositionX() - heroX()) <
                                                 std::fabs(target->coinSprite->getPositionX() - heroX())))
                target = c.get();
        if (!target) break;
        if (BattleScene::running()->field.roleFighter->isBusy) {
            step(5); // a blow still plays
            continue;
        }
        walk(target->coinSprite->getPositionX() > heroX(), 4);
    }
    if (!flying()) return engine::log("battle_states: no coin picked up for coins_flying");
    step(12); // on their way
    shoot(o, "coins_flying.png");
}

void goHint(const Options& o) {
    BattleScene* battle = startBattle(o);
    // Wave 2 with one kill to go.
    battle->waveDirector.waveNumber = 2;
    battle->waveDirector.scrollFraction = 0.2f;
    battle->waveDirector.needKillEnemyNumber = battle->waveDirector.hasKillEnemyNumber + 1;
    weakenEnemies();
    if (!fightUntilAKill() || battle->waveDirector.waveNumber != 3)
        return engine::log("battle_states: no wave 3 for go_hint");
    step(20); // the pointer has swayed out
    shoot(o, "go_hint.png");
}

void defeat(const Options& o) {
    BattleScene* battle = startBattle(o);
    BattleScene::running()->field.roleFighter->roleLife = 1;
    if (!stepUntil([&] { return battle->battleEnd.isStopped; }, kKillBudget))
        return engine::log("battle_states: no enemy blow for defeat");
    step(30); // the fall has played
    shoot(o, "defeat.png");
}

void victory(const Options& o) {
    BattleScene* battle = startBattle(o);
    // The last enemy of wave 10: every other one is gone already.
    EnemyFighter* last = nearestEnemy();
    for (const auto& e : std::vector<std::shared_ptr<EnemyFighter>>(BattleScene::running()->field.enemyList))
        if (e.get() != last) {
            e->removeFromParent();
            std::erase(BattleScene::running()->field.enemyList, e);
        }
    battle->waveDirector.waveNumber = 10;
    battle->waveDirector.scrollFraction = 1.0f;
    battle->waveDirector.needKillEnemyNumber = 41;
    battle->waveDirector.hasKillEnemyNumber = 40;
    battle->waveDirector.showWaveCount();
    weakenEnemies();
    if (!fightUntilAKill() || !battle->battleEnd.isStopped) return engine::log("battle_states: no victory");
    step(20); // the coins of the last enemy land
    shoot(o, "victory.png");
}

bool parse(int argc, char** argv, Options& o) {
    // Every option takes one value: the pairs are read two by two.
    for (int i = 1; i < argc; i += 2) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value) return false;
        if (arg == "--res") {
            o.res = value;
        } else if (arg == "--out") {
            o.out = value;
        } else if (arg == "--width") {
            o.width = std::atoi(value);
            o.height = kScreenHeight;
            if (o.width < 854 || o.width > 1494) return false;
        } else if (arg == "--size") {
            if (std::sscanf(value, "%dx%d", &o.width, &o.height) != 2 || o.height < 320 || o.width < 1)
                return false;
            // Its width at 640 high, before any bars: 4:3 .. 2560 x 1080's shape.
            const double natural = std::ceil(o.width * static_cast<double>(kScreenHeight) / o.height);
            if (natural < 854 || natural > 1518) return false;
        } else if (arg == "--seed") {
            o.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        } else if (arg == "--stage") {
            if (std::sscanf(value, "%d,%d,%d", &o.stage, &o.mission, &o.hero) != 3 || o.stage < 1 ||
                o.stage > 6 || o.mission < 1 || o.mission > 6 || o.hero < 1 || o.hero > 3)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: battle_states [--res DIR] [--out DIR] [--width 854..1494 | --size WxH] "
                             "[--seed N] [--stage S,M,H]\n");
        return 2;
    }
    if (o.res.empty()) {
        const char* env = std::getenv("BT_RES_DIR");
        o.res = env ? env : (std::filesystem::path(argv[0]).parent_path().parent_path() / "res").string();
    }
    std::filesystem::create_directories(o.out);
    const auto save = std::filesystem::temp_directory_path() /
                      ("battle-states-" + std::to_string(static_cast<long>(getpid())) + ".sqlite");
    engine::KeyValueStore::setFilePath(save.string());

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    gallery::startHeadlessEngine({o.res});
    engine::Director::shared().getView()->setFrameSize(static_cast<float>(o.width),
                                                       static_cast<float>(o.height));

    fighting(o);
    // Hero 1's four specials at their brightest, hero 2's lightning as it
    // strikes, hero 3's storm.
    special(o, 1, 1, 8);
    special(o, 1, 2, 12);
    special(o, 1, 3, 30);
    special(o, 1, 4, 46);
    special(o, 2, 2, 10);
    special(o, 3, 4, 20);
    comboTwelve(o);
    coinsFlying(o);
    goHint(o);
    pause(o);
    defeat(o);
    victory(o);

    engine::Director::shared().purge();
    SDL_Quit();
    std::error_code ignored;
    std::filesystem::remove(save, ignored);
    return 0;
}
