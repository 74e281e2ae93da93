// Coins: a defeated enemy drops two coins per kind with a gold sound for
// every third, each hopping on a 0.2 s arc and lying where it lands; the hero
// touching a landed coin sends it to the counter, where it sparkles and is
// counted (also when it arrives during a pause, once the battle resumes); at
// a victory every landed coin flies there by itself, and the won battle saves
// the balance once more and stops its update when the last coin is counted.
// The coins picked up and not yet counted are counted and saved when the hero
// falls or the player leaves through a dialog.
#include "battle_fixture.h"
#include "hit_kit.h"

#include "engine/director/Director.h"
#include "fighters/Coin.h"
#include "support/InputKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace battletest;

namespace {

class Coins : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        startBattle(1, 1, 1, {{{"money", 250}}, {}});
        clearEnemies();
    }
    // Drops `count` coins for an enemy standing at world x `worldX` (at the
    // enemies' ground line) and lets them land.
    static void dropAndLand(int count, float worldX) {
        const float y = 0.5f * h();
        layer()->coinField.addCoin(worldX + layer()->field.scrollOffset, y, worldX, y, count);
        testsupport::stepFrames(framesFor(0.2));
    }
    // The hero walks onto `coin` (his body moves to the coin's x).
    static void heroOnto(const Coin& coin) {
        hero().roleSprite->setPositionX(coin.coinSprite->getPositionX());
        hero().roleX = coin.coinSprite->getPositionX();
    }
    static int storedMoney() { return engine::KeyValueStore::shared().getIntegerForKey("money", -1); }
    static bool sparkleShown() {
        for (const auto& child : layer()->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get()))
                if (sprite->getSpriteFrame() &&
                    sprite->getSpriteFrame()->getName().rfind("chijinbi/", 0) == 0)
                    return true;
        return false;
    }
};

TEST_F(Coins, AKindNineEnemyDropsEighteenCoinsWithSixGoldSounds) {
    DateSave::isPlayEffect = true;
    auto enemy = placeEnemy(9, 750 - layer()->field.scrollOffset, -1, 1); // its coins fall clear of the hero
    testsupport::stepFrames(1);
    const engine::Vec2 at = enemy->enemySprite->getPosition();
    engine::AudioPlayer::shared().clearRequests();
    enemy->EnemyRemove();
    testsupport::stepFrames(1);
    EXPECT_FALSE(onField(enemy));
    ASSERT_EQ(layer()->coinField.coinList.size(), 18u);
    EXPECT_EQ(countEffect("sound/gold.mp3"), 6);
    for (const auto& coin : layer()->coinField.coinList) {
        EXPECT_FALSE(coin->canCollect) << "still in its arc";
        EXPECT_EQ(coin->getParent(), layer());
        EXPECT_NEAR(coin->coinX, at.x - layer()->field.scrollOffset, 0.15f * w() + 0.5f)
            << "spread around the enemy";
    }
    testsupport::stepFrames(framesFor(0.2));
    for (const auto& coin : layer()->coinField.coinList)
        EXPECT_TRUE(coin->canCollect) << "landed after 0.2 s";
}

TEST_F(Coins, ACoinHopsOutLowerThanTheEnemyAndLiesWhereItLands) {
    const float worldX = 600 - layer()->field.scrollOffset, y = 0.5f * h();
    layer()->coinField.addCoin(600, y, worldX, y, 1);
    ASSERT_EQ(layer()->coinField.coinList.size(), 1u);
    const Coin& coin = *layer()->coinField.coinList[0];
    const engine::Vec2 start = coin.coinSprite->getPosition();
    EXPECT_FLOAT_EQ(start.y, y - 0.18f * h());
    EXPECT_NEAR(start.x, 600, 0.1f * w() + 0.01f);
    testsupport::stepFrames(framesFor(0.2));
    ASSERT_TRUE(coin.canCollect);
    const engine::Vec2 landed = coin.coinSprite->getPosition();
    EXPECT_NEAR(landed.x, start.x, 0.05f * w() + 0.01f);
    EXPECT_NEAR(landed.y, start.y, 0.025f * h() + 0.01f);
    EXPECT_NEAR(coin.getLocalZOrder(), 640 - landed.y, 1.0f) << "lower coins in front";
    testsupport::stepFrames(2);
    EXPECT_FLOAT_EQ(coin.coinSprite->getPositionX(), landed.x) << "the pickup pass keeps it where it landed";
    EXPECT_FLOAT_EQ(coin.coinSprite->getPositionX(), coin.coinX + layer()->field.scrollOffset);
}

TEST_F(Coins, ATouchedCoinFliesToTheCounterSparklesAndCountsOne) {
    DateSave::isPlayEffect = true;
    dropAndLand(1, 300 - layer()->field.scrollOffset);
    std::shared_ptr<Coin> coin = layer()->coinField.coinList.at(0);
    engine::AudioPlayer::shared().clearRequests();
    heroOnto(*coin);
    testsupport::stepFrames(1);
    EXPECT_FALSE(coin->canCollect);
    EXPECT_EQ(countEffect("sound/sound_coin3.mp3"), 1);
    const int money = DateSave::money;
    ASSERT_NE(stepUntil([&] { return coin->isCollected; }, 40), -1);
    const engine::Vec2 counterCoin = layer()->coinField.counterPlace();
    EXPECT_NEAR(coin->coinSprite->getPositionX(), counterCoin.x, 0.01f);
    EXPECT_NEAR(coin->coinSprite->getPositionY(), counterCoin.y, 0.01f);
    EXPECT_TRUE(sparkleShown());
    // The flight ends in the frame's action pass; the pickup pass of the
    // same frame's update counts the coin.
    EXPECT_EQ(DateSave::money, money + 1);
    EXPECT_EQ(layer()->coinField.moneyLabel->getString(), std::to_string(money + 1));
    EXPECT_EQ(countEffect("sound/coin2.mp3"), 1);
    EXPECT_TRUE(layer()->coinField.coinList.empty());
    EXPECT_EQ(coin->getParent(), nullptr);
    testsupport::stepFrames(1);
    EXPECT_GT(layer()->coinField.moneyLabel->getScale(), 1.0f) << "the counter pops";
    testsupport::stepFrames(framesFor(0.1));
    EXPECT_FLOAT_EQ(layer()->coinField.moneyLabel->getScale(), 1.0f);
    testsupport::stepFrames(framesFor(0.6));
    EXPECT_FALSE(sparkleShown()) << "the sparkle plays its 12 frames once";
    EXPECT_TRUE(layer()->isUpdateScheduled()) << "a battle still fought goes on";
}

TEST_F(Coins, WithEffectsOffCoinsAreCountedSilently) {
    DateSave::isPlayEffect = false;
    engine::AudioPlayer::shared().clearRequests();
    dropAndLand(4, 300 - layer()->field.scrollOffset);
    const int money = DateSave::money;
    for (const auto& coin : std::vector<std::shared_ptr<Coin>>(layer()->coinField.coinList)) {
        heroOnto(*coin);
        testsupport::stepFrames(1);
    }
    ASSERT_NE(stepUntil([] { return layer()->coinField.coinList.empty(); }, 60), -1);
    EXPECT_EQ(DateSave::money, money + 4);
    EXPECT_TRUE(effectsPlayed().empty());
    DateSave::isPlayEffect = true;
}

TEST_F(Coins, ACoinArrivingDuringAPauseIsCountedOnceTheBattleResumes) {
    dropAndLand(1, 300 - layer()->field.scrollOffset);
    std::shared_ptr<Coin> coin = layer()->coinField.coinList.at(0);
    heroOnto(*coin);
    testsupport::stepFrames(1);
    ASSERT_FALSE(coin->canCollect) << "on its way";
    const int money = DateSave::money;
    tapButton(layer()->controls.btn_pause.get());
    ASSERT_TRUE(layer()->battleEnd.isStopped);
    ASSERT_NE(stepUntil([&] { return coin->isCollected; }, 40), -1) << "the flight goes on during the pause";
    testsupport::stepFrames(10);
    EXPECT_EQ(DateSave::money, money);
    EXPECT_EQ(layer()->coinField.coinList.size(), 1u);

    tapButton(dialogButton(layer()->battleEnd.gamePasue.get(), "RESUME"));
    testsupport::stepFrames(1);
    EXPECT_EQ(DateSave::money, money + 1);
    EXPECT_TRUE(layer()->coinField.coinList.empty());
}

// At the victory the landed coins fly to the counter by themselves; the coins
// still in their arc wait to be touched. The victory saves first; the last
// coin counted saves the whole balance again and ends the frame update.
TEST_F(Coins, AWonBattleSavesAgainAndStopsWhenItsLastCoinIsCounted) {
    dropAndLand(5, 700 - layer()->field.scrollOffset);
    layer()->coinField.addCoin(200, 0.5f * h(), 200 - layer()->field.scrollOffset, 0.5f * h(),
                               2); // still dropping
    const int money = DateSave::money;
    ASSERT_EQ(money, 250);
    layer()->battleEnd.victoryStep();
    ASSERT_TRUE(layer()->battleEnd.isStopped);
    EXPECT_EQ(storedMoney(), money) << "the victory's own save";
    int flying = 0;
    for (const auto& coin : layer()->coinField.coinList)
        if (!coin->canCollect) ++flying;
    EXPECT_EQ(flying, 7);

    // Five coins counted; the two dropped last have landed and wait.
    ASSERT_NE(stepUntil([&] { return DateSave::money == money + 5; }, 60), -1);
    testsupport::stepFrames(5);
    EXPECT_EQ(layer()->coinField.coinList.size(), 2u);
    EXPECT_TRUE(layer()->isUpdateScheduled());
    EXPECT_EQ(storedMoney(), money);

    for (const auto& coin : std::vector<std::shared_ptr<Coin>>(layer()->coinField.coinList)) {
        ASSERT_TRUE(coin->canCollect);
        heroOnto(*coin);
        testsupport::stepFrames(1);
    }
    ASSERT_NE(stepUntil([] { return layer()->coinField.coinList.empty(); }, 60), -1);
    EXPECT_EQ(DateSave::money, money + 7);
    EXPECT_EQ(storedMoney(), money + 7) << "saved when the last coin was counted";
    EXPECT_FALSE(layer()->isUpdateScheduled());
}

// Coins the player has picked up are his: when the hero falls, those flying
// to the counter are counted at once and are in the defeat's save (no frame
// update follows to count them); they still sparkle at the counter and leave
// the field, counted once. Coins lying on the field or still dropping are not
// counted.
TEST_F(Coins, ADefeatCountsAndSavesTheCoinsOnTheirWayToTheCounter) {
    dropAndLand(1, 850 - layer()->field.scrollOffset); // far from the hero
    const std::shared_ptr<Coin> lying = layer()->coinField.coinList.at(0);
    dropAndLand(2, 300 - layer()->field.scrollOffset);
    const std::vector<std::shared_ptr<Coin>> flying = {layer()->coinField.coinList.at(1),
                                                       layer()->coinField.coinList.at(2)};
    for (const auto& coin : flying) {
        heroOnto(*coin);
        testsupport::stepFrames(1);
        ASSERT_FALSE(coin->canCollect) << "on its way";
    }
    ASSERT_TRUE(lying->canCollect);
    // Still dropping, away from the hero.
    layer()->coinField.addCoin(700, 0.5f * h(), 700 - layer()->field.scrollOffset, 0.5f * h(), 2);
    ASSERT_EQ(DateSave::money, 250);

    hero().roleLife = 1;
    layer()->hitJudge.hurtHero(hero(), 500);
    ASSERT_TRUE(layer()->battleEnd.isStopped);
    EXPECT_EQ(DateSave::money, 252);
    EXPECT_EQ(storedMoney(), 252) << "in the defeat's save";
    EXPECT_EQ(layer()->coinField.moneyLabel->getString(), "252");
    EXPECT_EQ(layer()->coinField.coinList.size(), 3u) << "the lying and the dropping coins stay uncounted";
    EXPECT_NE(std::find(layer()->coinField.coinList.begin(), layer()->coinField.coinList.end(), lying),
              layer()->coinField.coinList.end());

    ASSERT_NE(stepUntil([&] { return flying[0]->isCollected && flying[1]->isCollected; }, 40), -1);
    EXPECT_TRUE(sparkleShown());
    for (const auto& coin : flying)
        EXPECT_EQ(coin->getParent(), nullptr) << "arrived and gone";
    testsupport::stepFrames(5);
    EXPECT_EQ(DateSave::money, 252) << "counted once";
    EXPECT_EQ(lying->getParent(), layer());
}

// Leaving the battle through a dialog saves the coins the player picked up
// that were not counted yet: flying to the counter, or arrived during the
// pause (whose stopped update counts nothing).
TEST_F(Coins, LeavingThroughADialogSavesThePickedUpCoinsNotYetCounted) {
    struct LeaveCase {
        const char* what;
        bool won;          // leave from the victory dialog (else from the pause dialog)
        const char* title; // the button pressed
    };
    const LeaveCase cases[] = {
        {"pause, MENU", false, "MENU"},
        {"pause, RETRY", false, "RETRY"},
        {"victory, UPGRADE", true, "UPGRADE"},
        {"victory, CONTINUE", true, "CONTINUE"},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        startBattle(1, 1, 1, {{{"money", 250}}, {}});
        clearEnemies();
        dropAndLand(2, 300 - layer()->field.scrollOffset);
        const std::shared_ptr<Coin> first = layer()->coinField.coinList.at(0),
                                    second = layer()->coinField.coinList.at(1);
        const engine::Node* dialog = nullptr;
        if (c.won) {
            // Both fly home by themselves at the victory.
            layer()->battleEnd.victoryStep();
            testsupport::stepFrames(1);
            const auto found = layerPictures("result_win.png");
            ASSERT_EQ(found.size(), 1u);
            dialog = found[0];
        } else {
            // The first arrives during the pause, the second is still flying.
            heroOnto(*first);
            testsupport::stepFrames(15);
            heroOnto(*second);
            testsupport::stepFrames(1);
            tapButton(layer()->controls.btn_pause.get());
            ASSERT_NE(stepUntil([&] { return first->isCollected; }, 40), -1);
            ASSERT_FALSE(second->isCollected);
            dialog = layer()->battleEnd.gamePasue.get();
        }
        ASSERT_EQ(DateSave::money, 250);
        tapButton(dialogButton(dialog, c.title));
        EXPECT_EQ(storedMoney(), 252);
        BattleTest::finishTransition();
    }
}

} // namespace

// A collected coin lands on the counter's own coin at every screen width,
// and on its new place when the screen changes size during the flight; the
// flight keeps its 1.0 s.
TEST_F(Coins, ACoinFliesToTheCountersCoinAtEveryWidthAndAfterAResize) {
    struct Case {
        int width, height; // the screen, pixels
        int resizedWidth;  // a resize to this width (at 640 high) during the flight; 0: none
    };
    const Case cases[] = {{960, 640, 0},    {1024, 768, 0},   {2400, 1080, 0},  {2560, 1080, 0},
                          {960, 640, 1400}, {1400, 640, 960}, {1920, 1080, 854}};
    int flightFrames = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " resized to " +
                     std::to_string(c.resizedWidth));
        testsupport::setScreenPixels(c.width, c.height);
        startWithoutEnemies(1, 1, 1);
        dropAndLand(1, 300 - layer()->field.scrollOffset);
        std::shared_ptr<Coin> coin = layer()->coinField.coinList.at(0);
        heroOnto(*coin);
        testsupport::stepFrames(1);
        ASSERT_FALSE(coin->canCollect);
        int frames = 0;
        for (; frames < 45 && !coin->isCollected; ++frames) {
            if (c.resizedWidth && frames == 10)
                testsupport::pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, c.resizedWidth, 640);
            testsupport::stepFrames(1);
        }
        ASSERT_TRUE(coin->isCollected);
        if (flightFrames < 0) flightFrames = frames;
        EXPECT_EQ(frames, flightFrames) << "the same 1.0 s flight";
        // On the counter's coin as it stands now, inside the counter's box in the top right corner.
        const engine::Vec2 target = layer()->coinField.counterPlace();
        EXPECT_NEAR(coin->coinSprite->getPositionX(), target.x, 0.01f);
        EXPECT_NEAR(coin->coinSprite->getPositionY(), target.y, 0.01f);
        const engine::Rect box = layer()->coinField.moneyIcon->getParent()->getBoundingBox();
        const engine::Size screen = engine::Director::shared().getVisibleSize();
        EXPECT_NEAR(box.getMaxX(), screen.width, 0.01f);
        EXPECT_TRUE(box.containsPoint(target));
        EXPECT_LT(target.x, box.getMidX()) << "on the coin, left of the digits";
    }
}
