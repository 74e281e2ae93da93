// The ten waves: the kinds a mission sends with the stand-ins for kinds
// without assets, where enemies enter on a scrolled field, the wave table
// with its kills, scroll shares and go hints, and the 41st kill that wins.
#include "battle_fixture.h"

#include "battle/ProgressView.h"

#include <cmath>
#include <set>

using namespace engine;
using namespace battletest;
using testsupport::stepFrames;

namespace {

class BattleWavesTest : public BattleTest {
  protected:
    // Defeats every enemy on the field in the next frame.
    static void defeatAll() {
        for (const auto& enemy : layer()->field.enemyList)
            enemy->EnemyRemove();
        stepFrames(1);
    }
    static bool enteredLeft(const EnemyFighter& e) { return e.enemyX < -layer()->field.scrollOffset; }
};

} // namespace

TEST_F(BattleWavesTest, AMissionSendsItsThreeKindsWithStandInsForKindsWithoutAssets) {
    struct Row {
        int stage, mission;
        std::set<int> left, right; // kinds entering from each side
    };
    const Row rows[] = {
        {1, 1, {1, 2}, {1, 2}},       // kinds 0, 1, 2: kind 0 enters as 1 from the left, 2 from the right
        {1, 2, {1, 2}, {1, 2}},       //
        {1, 3, {1, 2, 3}, {1, 2, 3}}, // kinds 1, 2, 3
        {2, 4, {3, 4, 5}, {3, 4, 5}}, // kinds 3, 4, 5
        {3, 6, {6, 7, 8}, {6, 7, 8}}, // kinds 6, 7, 8
        {4, 6, {8, 9, 1}, {8, 9, 2}}, // kinds 8, 9, 10
        {6, 1, {1}, {2}},             // kinds 10 and up only
        {6, 6, {1}, {2}},             //
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.stage) + "-" + std::to_string(row.mission));
        startBattle(row.stage, row.mission, 1);
        clearEnemies();
        layer()->waveDirector.addEnemy(60);
        std::set<int> left, right;
        for (const auto& enemy : layer()->field.enemyList)
            (enteredLeft(*enemy) ? left : right).insert(enemy->enemyType);
        EXPECT_EQ(left, row.left);
        EXPECT_EQ(right, row.right);
    }
}

TEST_F(BattleWavesTest, EnemiesEnterJustOffTheScreenWhateverTheScroll) {
    for (float scroll : {0.0f, -500.0f}) {
        SCOPED_TRACE(scroll);
        startBattle(2, 2, 1);
        clearEnemies();
        layer()->field.scrollOffset = scroll;
        layer()->waveDirector.addEnemy(40);
        int fromLeft = 0;
        for (const auto& enemy : layer()->field.enemyList) {
            const float x = enemy->enemyX;
            if (enteredLeft(*enemy)) {
                ++fromLeft;
                EXPECT_GE(x, -0.35f * w() - scroll);
                EXPECT_LE(x, -scroll);
                EXPECT_TRUE(enemy->isFaceLeft) << "it first runs away from the screen";
            } else {
                EXPECT_GE(x, w() - scroll);
                EXPECT_LE(x, 1.35f * w() - scroll);
                EXPECT_FALSE(enemy->isFaceLeft);
            }
            // Already where the frame will place it: off the screen.
            EXPECT_FLOAT_EQ(screenX(*enemy), x + scroll);
            EXPECT_TRUE(screenX(*enemy) <= 0 || screenX(*enemy) >= w());
            EXPECT_EQ(enemy->enemyState, EnemyState::Running);
            const float y = enemy->enemyY;
            EXPECT_TRUE(std::abs(y - 0.5f * h()) < 0.01f || std::abs(y - 0.48f * h()) < 0.01f ||
                        std::abs(y - 0.46f * h()) < 0.01f)
                << y;
            EXPECT_EQ(enemy->getLocalZOrder(), static_cast<int>(std::floor(640 - y)));
            EXPECT_GE(enemy->aiTick, 0);
            EXPECT_LT(enemy->aiTick, 100);
        }
        EXPECT_GT(fromLeft, 5);
        EXPECT_LT(fromLeft, 35);
    }
}

TEST_F(BattleWavesTest, TenWavesFollowTheWaveTableAndPointOnAtWavesThreeAndSix) {
    struct Row {
        int wave, spawned, needKill;
        float scrollShare;
        bool hint;
    };
    const Row rows[] = {
        {2, 3, 6, 0.2f, false},  {3, 3, 9, 0.3f, true},   {4, 4, 13, 0.4f, false},
        {5, 4, 17, 0.5f, false}, {6, 4, 21, 0.6f, true},  {7, 5, 26, 0.7f, false},
        {8, 5, 31, 0.8f, false}, {9, 5, 36, 0.9f, false}, {10, 5, 41, 1.0f, false},
    };
    BattleScene* battle = startBattle(1, 1, 1);
    // The enemies that reach the hero meanwhile must not end the battle.
    hero().roleLife = 1000000;
    // The portrait plate's third row counts the waves, inside the plate and
    // below the energy bar.
    auto waveShown = [&](int wave) {
        const auto label = battle->waveDirector.waveLabel.lock();
        if (!label) return ::testing::AssertionFailure() << "no wave count";
        if (label->getString() != "WAVE " + std::to_string(wave) + "/10")
            return ::testing::AssertionFailure() << label->getString();
        const engine::Node& plate = *label->getParent();
        const engine::Rect box = label->getBoundingBox();
        // The energy bar is centred on its gauge's place.
        const float energyBottom =
            battle->controls.blueEnegy_pProgressView->getPositionY() -
            0.5f * engine::Sprite::create("hero_enegy_blue.png")->getContentSize().height;
        if (box.getMinX() < 0 || box.getMaxX() > plate.getContentSize().width || box.getMinY() < 0 ||
            box.getMaxY() > energyBottom)
            return ::testing::AssertionFailure() << "outside its row";
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(waveShown(1));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.wave);
        const auto fingersBefore = layerPictures("finger_go.png").size();
        defeatAll();
        EXPECT_EQ(battle->waveDirector.waveNumber, row.wave);
        EXPECT_TRUE(waveShown(row.wave));
        EXPECT_EQ(static_cast<int>(layer()->field.enemyList.size()), row.spawned);
        EXPECT_EQ(battle->waveDirector.needKillEnemyNumber, row.needKill);
        EXPECT_NEAR(battle->waveDirector.scrollFraction, row.scrollShare, 1e-5f);
        EXPECT_EQ(layerPictures("finger_go.png").size(), fingersBefore + (row.hint ? 1 : 0));
        EXPECT_EQ(layerPictures("sprite_go.png").size() > 0, row.hint);
        EXPECT_FALSE(battle->battleEnd.isStopped);
        // The hint fades away within 5 s (the next wave is sent once it has gone).
        if (row.hint) stepFrames(160);
        EXPECT_TRUE(layerPictures("finger_go.png").empty());
        EXPECT_TRUE(layerPictures("sprite_go.png").empty());
    }
}

TEST_F(BattleWavesTest, TheFortyFirstKillWinsAndSpawnsNobody) {
    BattleScene* battle = startBattle(1, 1, 1);
    clearEnemies();
    battle->waveDirector.waveNumber = 10;
    battle->waveDirector.scrollFraction = 1.0f;
    battle->waveDirector.hasKillEnemyNumber = 40;
    battle->waveDirector.needKillEnemyNumber = 41;
    auto last = placeEnemy(5, 0.9f * w());
    last->EnemyRemove();
    stepFrames(1);
    EXPECT_EQ(battle->waveDirector.hasKillEnemyNumber, 41);
    EXPECT_EQ(battle->waveDirector.waveNumber, 10);
    EXPECT_TRUE(layer()->field.enemyList.empty());
    EXPECT_EQ(layerPictures("result_win.png").size(), 1u);
    EXPECT_TRUE(layerPictures("finger_go.png").empty());
    EXPECT_TRUE(battle->battleEnd.isStopped);
    // The update goes on counting the coins the last enemy dropped.
    EXPECT_TRUE(battle->isUpdateScheduled());
    EXPECT_EQ(layer()->coinField.coinList.size(), 10u);
}
