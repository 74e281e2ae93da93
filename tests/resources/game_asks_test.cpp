// Everything the fighters' own code asks for is in "res": heroes and enemies
// play every motion and attack they have while the engine's log is watched
// for a missing or unreadable picture, sheet, frame or sound. The names come
// from the running code itself, not from a table here (the menu pages have
// the same check among their tests). Heroes and enemies are made by the
// fighters' own test fixtures, as the battle makes them.
#include "fighters/enemy_fixture.h"
#include "fighters/hero_fixture.h"
#include "support/MissingResourceWatch.h"

#include <functional>
#include <vector>

namespace {

class HeroesAsk : public HeroTest {
  protected:
    void TearDown() override {
        EXPECT_TRUE(watch.empty()) << watch.report();
        HeroTest::TearDown();
    }
    testsupport::MissingResourceWatch watch;
};

class EnemiesAsk : public enemytest::EnemyFixture {
  protected:
    void TearDown() override {
        EXPECT_TRUE(watch.empty()) << watch.report();
        EnemyFixture::TearDown();
    }
    testsupport::MissingResourceWatch watch;
};

} // namespace

TEST_F(HeroesAsk, EveryHeroMotionAttackAndEffect) {
    for (int hero = 1; hero <= 3; ++hero) {
        SCOPED_TRACE("hero " + std::to_string(hero));
        auto fighter = makeHero(hero);
        framesUntilWaiting(*fighter);
        const std::vector<std::function<void()>> moves = {
            [&] { fighter->RoleFighterAttack1(); },
            [&] { fighter->RoleFighterAttack2(); },
            [&] { fighter->RoleFighterAttack3(); },
            // The battle adds the effects beside the moves that have them.
            [&] {
                fighter->RoleFighterAttack4();
                fighter->addAttack4Effect();
            },
            [&] {
                fighter->RoleFighterSpecialAttack1();
                fighter->addSpecialAttack1Effect(1);
            },
            [&] {
                fighter->RoleFighterSpecialAttack2();
                fighter->addSpecialAttack2Effect(1);
            },
            [&] { fighter->RoleFighterSpecialAttack3(); },
            [&] {
                fighter->RoleFighterSpecialAttack4();
                fighter->addSpecialAttack4Effect(1);
            },
            [&] { fighter->RoleBehit(); },
            [&] { fighter->RoleFalldown(); },
        };
        for (const auto& move : moves) {
            move();
            framesUntilWaiting(*fighter);
            fighter->RoleToWait();
        }
        fighter->RoleRun(1);
        testsupport::stepFrames(20);
        fighter->RoleToWait();
        testsupport::stepFrames(5);
        fighter->removeFromParent();
    }
}

TEST_F(EnemiesAsk, EveryEnemyMotionAndAttack) {
    for (int kind = enemytest::kFirstKind; kind <= enemytest::kLastKind; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        auto enemy = spawn(kind);
        const std::vector<std::function<void()>> moves = {
            [&] {
                enemy->EnemyFighterAttack1();
                enemy->addAttack1Effect();
            },
            [&] { enemy->EnemyBehit(); },
            [&] { enemy->EnemyFalldown(true); },
            [&] { enemy->EnemyRun(1); },
        };
        for (const auto& move : moves) {
            move();
            for (int frame = 0; frame < 200 && enemy->isBusy; ++frame)
                testsupport::stepFrames(1);
            enemy->EnemyToWait();
        }
        enemy->removeFromParent();
    }
}
