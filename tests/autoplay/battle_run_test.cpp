// The scripted player's run of one battle (--autoplay), in a real battle: a
// victory whose coins are still being counted when the run stops waiting for
// them keeps in the save every coin it counted.
#include "autoplay/BattleRun.h"
#include "battle/battle_fixture.h"

#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>

namespace {

using battletest::BattleTest;

class BattleRunTest : public BattleTest {};

// Five landed coins fly to the counter by themselves at the victory; one
// still dropping lands far off and waits to be walked over, which nobody
// does, so the run stops on its wait for the coins, not on the last coin.
TEST_F(BattleRunTest, AVictoryEndingOnTheWaitForItsCoinsSavesTheCoinsCountedAfterTheVictorysSave) {
    startWithoutEnemies(1, 1, 1, {{{"money", 250}}, {}});
    const float y = 0.5f * h();
    layer()->coinField.addCoin(700 + layer()->field.scrollOffset, y, 700, y, 5);
    testsupport::stepFrames(6);
    layer()->coinField.addCoin(900 + layer()->field.scrollOffset, y, 900, y, 1);
    auto run = autoplay::BattleRun::replaying(autoplay::Replay()); // no touch at all
    layer()->battleEnd.victoryStep();
    const int money = DateSave::money;
    ASSERT_EQ(engine::KeyValueStore::shared().getIntegerForKey("money", -1), money)
        << "the victory's own save";
    unsigned frames = 0;
    while (run->beforeFrame(0) && frames++ < 2 * autoplay::BattleWatch::kSettleFrames)
        testsupport::stepFrames(1);
    ASSERT_TRUE(layer()->isUpdateScheduled()) << "the last coin is still on the field";
    EXPECT_EQ(DateSave::money, money + 5);
    EXPECT_EQ(engine::KeyValueStore::shared().getIntegerForKey("money", -1), money + 5);
}

} // namespace
