// The coin as the battle drops it: its sprite at z-order 2 with the shadow
// under its middle, its world x, both flags clear, and the twelve gold frames
// spinning once every 0.6 s for ever.
#include "enemy_fixture.h"

#include "fighters/Coin.h"

#include <gtest/gtest.h>

using namespace enemytest;
using testsupport::stepFrames;

namespace {

using CoinTest = EnemyFixture;

std::shared_ptr<Coin> dropCoin(engine::Scene& scene) {
    auto coin = Coin::create();
    coin->canCollect = true; // cleared by initCoin
    coin->initCoin(420, 180, 1380, 150, "gold.plist", "gold.png", "gold_", 12, 1, true, 0.6f);
    scene.addChild(coin);
    return coin;
}

TEST_F(CoinTest, StartsWithItsSpriteShadowAndFlags) {
    auto coin = dropCoin(*scene);
    EXPECT_FALSE(coin->canCollect);
    EXPECT_FALSE(coin->isCollected);
    EXPECT_FLOAT_EQ(coin->coinX, 1380);
    ASSERT_TRUE(coin->coinSprite);
    EXPECT_EQ(coin->coinSprite->getParent(), coin.get());
    EXPECT_EQ(coin->coinSprite->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(coin->coinSprite->getPositionX(), 420);
    EXPECT_FLOAT_EQ(coin->coinSprite->getPositionY(), 180);
    EXPECT_FLOAT_EQ(coin->coinSprite->getScale(), 0.6f);

    ASSERT_EQ(coin->coinSprite->getChildrenCount(), 1u);
    auto shadow = std::dynamic_pointer_cast<engine::Sprite>(coin->coinSprite->getChildren().front());
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(shadow->getScale(), 0.6f);
    const float coinWidth = coin->coinSprite->getContentSize().width;
    EXPECT_GT(coinWidth, 2.0f) << "the gold frames are missing";
    EXPECT_FLOAT_EQ(shadow->getPositionX(), 0.5f * coinWidth) << "under the middle of the coin";
    EXPECT_FLOAT_EQ(shadow->getPositionY(), 0);
}

TEST_F(CoinTest, SpinsThroughTwelveFramesEveryPointSixSeconds) {
    auto coin = dropCoin(*scene);
    struct Case {
        int framesStepped; // 1/30 s frames since the drop
        int goldFrame;     // frame on display
    };
    const Case cases[] = {{0, 1}, {4, 3}, {16, 11}, {17, 12}, {18, 1}, {22, 3}, {95, 4}, {100, 7}};
    int stepped = 0;
    for (const Case& c : cases) {
        stepFrames(c.framesStepped - stepped);
        stepped = c.framesStepped;
        EXPECT_EQ(shownFrame(*coin->coinSprite), frameName("gold_", c.goldFrame)) << "after " << stepped;
    }
    EXPECT_FALSE(coin->canCollect) << "only the battle's drop arc makes it collectable";
}

} // namespace
