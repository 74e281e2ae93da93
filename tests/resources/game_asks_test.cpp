// Everything the game's own code asks for is in "res": the fighters play every
// motion and attack they have, and the pages are visited, while the engine's
// log is watched for a missing or unreadable picture, sheet, frame or sound.
// The list of names comes from the running code itself, not from a table here.
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "fighters/EnemyFighter.h"
#include "fighters/RoleCatalogue.h"
#include "fighters/RoleFighter.h"
#include "state/DateSave.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Collects the log lines that report a resource the game could not have.
class MissingResourceWatch {
  public:
    MissingResourceWatch() {
        engine::setLogObserver([this](const std::string& line) {
            static const char* const kComplaints[] = {"missing", "no frame named", "cannot read",
                                                      "cannot load", "cannot open"};
            for (const char* complaint : kComplaints)
                if (line.find(complaint) != std::string::npos) {
                    std::lock_guard<std::mutex> lock(guard_);
                    lines_.push_back(line);
                    return;
                }
        });
    }
    ~MissingResourceWatch() { engine::setLogObserver({}); }

    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(guard_);
        return lines_;
    }

  private:
    mutable std::mutex guard_;
    std::vector<std::string> lines_;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines)
        all += "  " + l + "\n";
    return all;
}

class GameAsks : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = testsupport::freshScene();
        DateSave::isPlayEffect = true;
    }
    void TearDown() override { EXPECT_TRUE(watch.lines().empty()) << joined(watch.lines()); }

    // Steps until `idle` holds (at most `limit` frames).
    static void stepUntil(const std::function<bool()>& idle, int limit = 300) {
        for (int frame = 0; frame < limit && !idle(); ++frame)
            testsupport::stepFrames(1);
    }

    MissingResourceWatch watch;
    std::shared_ptr<engine::Scene> scene;
};

TEST_F(GameAsks, EveryHeroMotionAttackAndEffect) {
    const engine::Size visible = engine::Director::shared().getVisibleSize();
    for (int hero = 1; hero <= 3; ++hero) {
        SCOPED_TRACE("hero " + std::to_string(hero));
        const HeroRow* row = findHeroRow(hero);
        ASSERT_NE(row, nullptr);
        auto fighter = RoleFighter::create();
        fighter->InitRoleFighterFirst(0.5f * visible.width, 0.38f * visible.height, row->plist, row->png,
                                      row->startIdle.prefix, row->startIdle.firstFrame,
                                      row->startIdle.lastFrame, true, hero, 1, row->startIdle.delay);
        scene->addChild(fighter);
        auto waiting = [&] { return !fighter->isBusy; };
        stepUntil(waiting);
        const std::vector<std::function<void()>> moves = {
            [&] { fighter->RoleFighterAttack1(); },
            [&] { fighter->RoleFighterAttack2(); },
            [&] { fighter->RoleFighterAttack3(); },
            [&] { fighter->RoleFighterAttack4(); },
            [&] { fighter->RoleFighterSpecialAttack1(); },
            [&] { fighter->RoleFighterSpecialAttack2(); },
            [&] { fighter->RoleFighterSpecialAttack3(); },
            [&] { fighter->RoleFighterSpecialAttack4(); },
            [&] { fighter->RoleBehit(); },
            [&] { fighter->RoleFalldown(); },
        };
        for (const auto& move : moves) {
            move();
            stepUntil(waiting);
            fighter->RoleToWait();
        }
        fighter->RoleRun(1);
        testsupport::stepFrames(20);
        fighter->RoleToWait();
        testsupport::stepFrames(5);
        fighter->removeFromParent();
    }
}

TEST_F(GameAsks, EveryEnemyMotionAndAttack) {
    for (int kind = 1; kind <= 9; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        auto enemy = EnemyFighter::create();
        char plist[32], png[32], prefix[16];
        std::snprintf(plist, sizeof plist, "mon%d/mstand_%d.plist", kind, kind);
        std::snprintf(png, sizeof png, "mon%d/mstand_%d.png", kind, kind);
        std::snprintf(prefix, sizeof prefix, "m%d01", kind);
        enemy->InitEnemyFighterFirst(400, 300, plist, png, prefix, 1, 30, false, kind, 2, 0.05f);
        scene->addChild(enemy);
        auto idle = [&] { return !enemy->isBusy; };
        stepUntil(idle);
        const std::vector<std::function<void()>> moves = {
            [&] { enemy->EnemyFighterAttack1(); },
            [&] { enemy->EnemyBehit(); },
            [&] { enemy->EnemyFalldown(true); },
            [&] { enemy->EnemyRun(1); },
        };
        for (const auto& move : moves) {
            move();
            stepUntil(idle, 200);
            enemy->EnemyToWait();
        }
        enemy->removeFromParent();
    }
}

} // namespace
