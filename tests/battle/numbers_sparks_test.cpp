// Damage numbers and hit sparks: the digits a number shows, cut from the
// right strip with the minus sign on the first digit, jittered, rising and
// fading for 1.0 s; values outside 1..999 only logged; sparks that play their
// frames once and leave nothing behind; the combo counted by every spark,
// shown from the third, popped and hidden again, and reset 99 frames after
// the last spark.
#include "battle_fixture.h"
#include "hit_kit.h"

#include <gtest/gtest.h>

using namespace battletest;

namespace {

// Each test starts with the enemies gone, so the numbers and sparks it finds on the layer come
// from its own calls.
class Numbers : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        startBattle(1, 1, 1);
        clearEnemies();
    }
    // One digit's width on a strip, design units (whatever factor it is drawn at).
    static float digitWidth(const char* strip) { return 0.1f * shown(strip).width; }
    // The ten digits lie in one row, so a digit is as tall as the whole strip and only the width
    // is divided by ten.
    static float digitHeight(const char* strip) { return shown(strip).height; }
    // The size a sprite shows the picture at, design units.
    static engine::Size shown(const char* picture) {
        // The temporary sprite is never added to the layer, so measuring a picture leaves the
        // child counts alone.
        return engine::Sprite::create(picture)->getContentSize();
    }
};

struct NumberCase {
    int value;
    bool onEnemy;
    bool shown; // digits appear (1..999)
};

// One, two and three digits, both strips, and both sides of each limit: 0 and 999 / 1000. The 10
// proves that a zero inside a number is drawn.
const NumberCase kNumbers[] = {
    {7, true, true},  {42, true, true}, {345, true, true}, {345, false, true},  {999, false, true},
    {10, true, true}, {0, true, false}, {-1, true, false}, {1000, true, false}, {-250, false, false},
};

TEST_F(Numbers, ANumberShowsItsDigitsWithAMinusSignOnlyFromOneTo999) {
    for (const NumberCase& c : kNumbers) {
        SCOPED_TRACE(std::to_string(c.value) + (c.onEnemy ? " on an enemy" : " on the hero"));
        // A new battle for each case: a number left over from the previous case would still be on
        // the layer and break the count of one.
        startBattle(1, 1, 1);
        clearEnemies();
        // Made after the battle has started, so lines logged during the start are not collected.
        LogLines log;
        const float x = 400, y = 300;
        layer()->hitShow.setHitNumber(x, y, c.value, c.onEnemy);
        // The line is written once for values that are not shown, too.
        EXPECT_EQ(log.count("hitNumber = " + std::to_string(c.value)), 1);
        const auto numbers = numbersOn(*layer());
        if (!c.shown) {
            EXPECT_TRUE(numbers.empty());
            continue;
        }
        ASSERT_EQ(numbers.size(), 1u);
        const ShownNumber& n = numbers[0];
        EXPECT_EQ(n.value, c.value);
        EXPECT_EQ(n.onEnemy, c.onEnemy);
        // The value alone would miss a leading zero: 042 also reads as 42, but has three digits.
        EXPECT_EQ(n.digitX.size(), std::to_string(c.value).size());
        const char* strip = c.onEnemy ? kEnemyDigits : kHeroDigits;
        for (std::size_t k = 1; k < n.digitX.size(); ++k)
            EXPECT_FLOAT_EQ(n.digitX[k] - n.digitX[k - 1], digitWidth(strip)) << "digits side by side";
        // The jitter only moves a number left and down, by at most a twentieth of the screen, so a
        // range is checked here.
        EXPECT_GE(n.firstDigit.x, x - 0.05f * w());
        EXPECT_LE(n.firstDigit.x, x);
        EXPECT_GE(n.firstDigit.y, y - 0.05f * h());
        EXPECT_LE(n.firstDigit.y, y);
        // numbersOn opens the first number even without a minus sign, so finding a number does not
        // prove the sign is there.
        ASSERT_TRUE(n.hasMinus);
        // Measured from the first digit, so the jitter plays no part.
        EXPECT_FLOAT_EQ(n.minusAt.x, -0.6f * digitWidth(strip));
        EXPECT_FLOAT_EQ(n.minusAt.y, 0.5f * digitHeight(strip));
    }
}

TEST_F(Numbers, ANumberRisesAFifthOfTheHeightAndFadesOutInOneSecond) {
    layer()->hitShow.setHitNumber(400, 300, 42, true);
    // Read back from the layer because the jitter makes the starting place unpredictable.
    const engine::Vec2 start = numbersOn(*layer()).at(0).firstDigit;
    // 15 frames are 0.5 s, half the way: 0.1 of the height out of 0.2.
    testsupport::stepFrames(15);
    auto half = numbersOn(*layer());
    ASSERT_EQ(half.size(), 1u);
    EXPECT_NEAR(half[0].firstDigit.y, start.y + 0.1f * h(), 0.5f);
    EXPECT_FLOAT_EQ(half[0].firstDigit.x, start.x);
    testsupport::stepFrames(14);
    ASSERT_EQ(numbersOn(*layer()).size(), 1u) << "still there after 29 frames";
    testsupport::stepFrames(1);
    EXPECT_TRUE(numbersOn(*layer()).empty()) << "gone after 1.0 s";
}

TEST_F(Numbers, ASparkOfNineteenFramesPlaysThemOnceIn057SecondsAndLeavesNoSprite) {
    const std::size_t before = layer()->getChildrenCount();
    layer()->hitShow.setHitAnimation(300, 200, "AttackHit.plist", "AttackHit.png", "hit00", 19, false, true,
                                     0.5f, 0.03f);
    ASSERT_EQ(layer()->getChildrenCount(), before + 1);
    // Holding the pointer keeps the sprite alive after the layer drops it, so its missing parent
    // can be checked at the end.
    auto spark = std::dynamic_pointer_cast<engine::Sprite>(layer()->getChildren().back());
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->getSpriteFrame()->getName(), "hit0001.png");
    EXPECT_TRUE(spark->isFlippedX());
    EXPECT_FLOAT_EQ(spark->getScale(), 0.5f);
    EXPECT_GT(spark->getLocalZOrder(), 640) << "in front of every enemy";
    EXPECT_EQ(spark->getPosition(), engine::Vec2(300, 200));
    std::string last;
    // 19 × 0.03 = 0.57 s is 17.1 frames, rounded up to 18. The loop steps 17 of them, with the
    // spark still on the layer, and the 18th removes it.
    const int ends = framesFor(19 * 0.03);
    for (int frame = 1; frame < ends; ++frame) {
        testsupport::stepFrames(1);
        ASSERT_NE(spark->getParent(), nullptr) << "frame " << frame;
        last = spark->getSpriteFrame()->getName();
    }
    EXPECT_EQ(last, "hit0019.png");
    testsupport::stepFrames(1);
    EXPECT_EQ(spark->getParent(), nullptr);
    EXPECT_EQ(layer()->getChildrenCount(), before);
}

void spark() {
    BattleScene::running()->hitShow.setHitAnimation(300, 200, "AttackHit.plist", "AttackHit.png", "hit00", 19,
                                                    false, false, 0.5f, 0.03f);
}

TEST_F(Numbers, TheThirdSparkShowsComboThreeAndAFourthRestartsThePop) {
    // These references are used to the end of the test, which relies on the labels staying the
    // same objects from spark to spark.
    engine::Label& number = *layer()->hitShow.comboNumberLabel;
    engine::Label& word = *layer()->hitShow.comboLabel;
    spark();
    spark();
    EXPECT_EQ(layer()->hitShow.comboCount, 2);
    EXPECT_FALSE(number.isVisible());
    EXPECT_FALSE(word.isVisible());
    spark();
    EXPECT_EQ(layer()->hitShow.comboCount, 3);
    // No frame has been stepped since the sparks, so the timer starts at 1, not 0.
    EXPECT_EQ(layer()->hitShow.hitTimer, 1);
    EXPECT_TRUE(number.isVisible());
    EXPECT_TRUE(word.isVisible());
    EXPECT_EQ(number.getString(), "3");
    EXPECT_EQ(word.getString(), "COMBO");
    testsupport::stepFrames(3);
    EXPECT_FLOAT_EQ(number.getScale(), HitShow::kComboPopScale) << "popped in 0.1 s";
    EXPECT_FLOAT_EQ(word.getScale(), HitShow::kComboPopScale);
    testsupport::stepFrames(3);
    EXPECT_FLOAT_EQ(number.getScale(), HitShow::kComboRestScale) << "settled 0.1 s later";

    // 3 + 3 + 27 = 33 frames: the labels are still up, as 1.5 s is 45 frames, and the combo has
    // not run out, so the next spark makes four.
    testsupport::stepFrames(27); // 1.1 s after the third spark
    spark();
    EXPECT_EQ(number.getString(), "4");
    EXPECT_FLOAT_EQ(number.getScale(), 1.0f) << "the pop starts again from 1";
    // Without a new start the labels would hide 12 frames after the fourth spark (45 - 33); here
    // they last 44 more and go on the 45th.
    testsupport::stepFrames(framesFor(1.5) - 1);
    EXPECT_TRUE(number.isVisible()) << "a fourth spark gives the labels 1.5 s again";
    testsupport::stepFrames(1);
    EXPECT_FALSE(number.isVisible());
    EXPECT_FALSE(word.isVisible());
    EXPECT_FLOAT_EQ(number.getScale(), 1.0f);
    EXPECT_FLOAT_EQ(word.getScale(), 1.0f);
}

TEST_F(Numbers, TheComboEndsNinetyNineFramesAfterTheLastSpark) {
    spark();
    spark();
    spark();
    // 98 frames are well past the 1.5 s the labels stay up, so the count outlives its display.
    testsupport::stepFrames(98);
    EXPECT_EQ(layer()->hitShow.comboCount, 3);
    testsupport::stepFrames(1);
    EXPECT_EQ(layer()->hitShow.comboCount, 0);
    // Counting begins again at one, so the labels stay hidden until a new third spark.
    spark();
    EXPECT_EQ(layer()->hitShow.comboCount, 1);
    EXPECT_FALSE(layer()->hitShow.comboNumberLabel->isVisible());
}

// Every spark counts: on an enemy, on the hero, and the kind-3 muzzle flash.
TEST_F(Numbers, SparksOnEnemiesOnTheHeroAndMuzzleFlashesAllCount) {
    // Taking off the scroll offset keeps the enemy 30 units to the hero's right when the field has
    // scrolled.
    auto enemy = placeEnemy(1, heroX() + 30 - layer()->field.scrollOffset, -1, 1);
    layer()->hitJudge.doSometingWithHitEnemy(1, hero(), *enemy, 50);
    layer()->hitJudge.hurtHero(hero(), 10);
    layer()->hitShow.setHitAnimation(500, 300, "mon3/meffect_3_1.plist", "mon3/meffect_3_1.png",
                                     "meffect3_01", 26, false, true, 0.5f, 0.03f);
    // Each of the three calls adds one, and no frame runs between them, so a source that failed to
    // count would leave the total at 2.
    EXPECT_EQ(layer()->hitShow.comboCount, 3);
    EXPECT_TRUE(layer()->hitShow.comboNumberLabel->isVisible());
}

} // namespace
