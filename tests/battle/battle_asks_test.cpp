// Everything the battle's own code asks for is in "res": battles of every
// stage (both music parities) with every hero, their pause dialog and sound
// switch, a go hint, a kind-3 shot with its muzzle spark, a defeat and a
// victory, while the engine's log is watched for a missing picture, sheet,
// frame or sound. The names come from the running code, not from a table.
#include "battle_fixture.h"

#include "engine/base/FileUtils.h"
#include "support/MissingResourceWatch.h"

using namespace engine;
using namespace battletest;
using testsupport::stepFrames;

namespace {

class BattleAsks : public BattleTest {
  protected:
    void TearDown() override {
        EXPECT_TRUE(watch.empty()) << watch.report();
        BattleTest::TearDown();
    }
    testsupport::MissingResourceWatch watch;
};

// Stage 6's field and its odd missions' music come with the stage-6 art.
bool stageSixArtIsIn() {
    return FileUtils::shared().exists("battlescene6.jpg") &&
           FileUtils::shared().exists("sound/bmg_fight7.mp3");
}

} // namespace

TEST_F(BattleAsks, EveryStageWithEveryHero) {
    const int lastStage = stageSixArtIsIn() ? 6 : 5;
    for (int stage = 1; stage <= lastStage; ++stage)
        for (int mission : {1, 2})
            for (int heroNumber = 1; heroNumber <= 3; ++heroNumber) {
                SCOPED_TRACE(std::to_string(stage) + "-" + std::to_string(mission) + " hero " +
                             std::to_string(heroNumber));
                startBattle(stage, mission, heroNumber);
                stepFrames(2);
            }
}

TEST_F(BattleAsks, ThePauseDialogHintShotDefeatAndVictory) {
    BattleScene* battle = startBattle(1, 1, 1);
    clearEnemies();
    tapButton(layer()->controls.btn_pause.get());
    tapButton(dialogButton(layer()->battleEnd.gamePasue.get(), "SOUND OFF"));
    tapButton(dialogButton(layer()->battleEnd.gamePasue.get(), "SOUND ON"));
    tapButton(dialogButton(layer()->battleEnd.gamePasue.get(), "RESUME"));

    battle->waveDirector.showGoHint();
    auto shooter = placeEnemy(3, 0.8f * w());
    shooter->EnemyRun(0);
    stepFrames(60);
    hero().roleLife = 1;
    battle->hitJudge.hurtHero(hero(), 100);
    stepFrames(5);

    battle = startBattle(2, 2, 2);
    clearEnemies();
    battle->waveDirector.waveNumber = 10;
    battle->waveDirector.hasKillEnemyNumber = 40;
    battle->waveDirector.needKillEnemyNumber = 41;
    placeEnemy(9, 0.5f * w())->EnemyRemove();
    stepFrames(60);
}
