// The moves that follow a moment later: the heroes' dashes after their
// specials (delayed or at once) and a kind-3 enemy's projectile; what the
// specials show meanwhile (Taluve's light, Yul's lightning over his blow).
#include "battle_fixture.h"

#include "battle/HitJudge.h"
#include "fighters/EnemySkill.h"

using namespace engine;
using namespace battletest;
using testsupport::stepFrames;

namespace {

class BattleSpecialsTest : public BattleTest {
  protected:
    BattleScene* startQuiet(int heroNumber) { return startWithoutEnemies(1, 1, heroNumber); }
    // Puts the hero's body (and ground x and shadow) at screen x `x`.
    static void standHeroAt(float x) {
        hero().roleSprite->setPositionX(x);
        hero().roleX = x;
        hero().roleShadow->setPositionX(x);
    }
};

} // namespace

TEST_F(BattleSpecialsTest, DashesFollowTheSpecialsByHeroAndButton) {
    struct Row {
        int hero, button;
        bool faceLeft;
        int startFrame; // frames after the press when the glide has begun (-1: no dash)
        int endFrame;   // frames after the press by which it has ended
    };
    // Taluve's skills 1 and 2 glide 0.3 s after a 0.2 s wait, Yul's skill 2
    // 0.2 s after it; Yul's skills 1 and 3 glide at once for 0.2 s.
    const Row rows[] = {
        {1, 1, false, 7, 16}, {1, 2, true, 7, 16},  {2, 2, false, 7, 13}, {2, 1, false, 1, 7},
        {2, 3, true, 1, 7},   {3, 1, false, -1, 0}, {1, 3, false, -1, 0}, {3, 2, false, -1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("hero " + std::to_string(row.hero) + " skill " + std::to_string(row.button));
        startQuiet(row.hero);
        const float from = 300;
        standHeroAt(from);
        if (row.faceLeft) {
            hero().isFaceLeft = true;
            hero().roleSprite->setFlippedX(true);
        }
        press(skill(row.button), kButtonFinger); // frame 1
        const float to = from + (row.faceLeft ? -0.15f : 0.15f) * w();
        std::vector<float> xs{heroX()};
        for (int frame = 2; frame <= 20; ++frame) {
            stepFrames(1);
            xs.push_back(heroX());
        }
        if (row.startFrame < 0) {
            for (float x : xs)
                EXPECT_FLOAT_EQ(x, from);
            continue;
        }
        for (int frame = 1; frame < row.startFrame; ++frame)
            EXPECT_FLOAT_EQ(xs[static_cast<std::size_t>(frame - 1)], from) << "frame " << frame;
        EXPECT_NE(xs[static_cast<std::size_t>(row.startFrame - 1)], from);
        EXPECT_NEAR(xs[static_cast<std::size_t>(row.endFrame - 1)], to, 1e-3f);
        EXPECT_NEAR(xs.back(), to, 1e-3f);
        // The body alone glides: the ground x stays.
        EXPECT_FLOAT_EQ(hero().roleX, from);
    }
}

TEST_F(BattleSpecialsTest, TaluveDashesFrom300To444OnANarrowScreen) {
    startQuiet(1);
    ASSERT_FLOAT_EQ(w(), 960);
    standHeroAt(300);
    pressSkill(1);
    stepFrames(20);
    EXPECT_NEAR(heroX(), 444, 1e-3f);
    EXPECT_FLOAT_EQ(layer()->delayedMoves.specialMoveTime, 0.3f);
    EXPECT_EQ(layer()->delayedMoves.specialMoveNumber, 1);
}

TEST_F(BattleSpecialsTest, AKindThreeShotLeavesFromWhereTheShooterStandsAfterTheDelay) {
    struct Row {
        bool faceLeft;
        float heroX, x, expectX, speed;
    };
    // Kind 3's muzzle is 0.12 of the width (115.2 on this screen) ahead of its
    // body; the hero stands well clear of the shot's path.
    const Row rows[] = {{true, 50, 700, 584.8f, -14.4f}, {false, 900, 200, 315.2f, 14.4f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.faceLeft);
        BattleScene* battle = startQuiet(1);
        ASSERT_FLOAT_EQ(w(), 960);
        standHeroAt(row.heroX);
        auto shooter = placeEnemy(3, row.x);
        stepFrames(1); // placed, turned toward the hero
        ASSERT_EQ(shooter->isFaceLeft, row.faceLeft);
        AudioPlayer::shared().clearRequests();
        battle->delayedMoves.startEnemyShot(*shooter);
        stepFrames(3);
        EXPECT_TRUE(layer()->field.enemySkillList.empty()) << "not before 0.12 s";
        stepFrames(1);
        ASSERT_EQ(layer()->field.enemySkillList.size(), 1u);
        const EnemySkill& shot = *layer()->field.enemySkillList[0];
        EXPECT_FLOAT_EQ(shot.speedX, row.speed);
        // It left from the shooter's muzzle and flew once in the frame it left.
        EXPECT_NEAR(shot.skillSprite->getPositionX(), row.expectX + row.speed, 1e-3f);
        EXPECT_NEAR(shot.skillSprite->getPositionY(),
                    shooter->enemySprite->getPositionY() + shooter->attackEffectAnim().offsetY, 1e-3f);
        EXPECT_EQ(shot.skillSprite->isFlippedX(), row.faceLeft);
        EXPECT_FLOAT_EQ(shot.skillPower, shooter->enemyAttack);
        EXPECT_EQ(shot.getParent(), battle);
        EXPECT_EQ(shot.getLocalZOrder(), 31);
        EXPECT_EQ(countEffect("sound/role1/role1_special_3_1.mp3"), 1);
        stepFrames(1);
        EXPECT_NEAR(shot.skillSprite->getPositionX(), row.expectX + 2 * row.speed, 1e-3f);
    }
}

TEST_F(BattleSpecialsTest, AShooterThatTurnsDuringTheDelayShootsTheNewWay) {
    BattleScene* battle = startQuiet(1);
    auto shooter = placeEnemy(3, 0.6f * w());
    stepFrames(1);
    ASSERT_TRUE(shooter->isFaceLeft);
    battle->delayedMoves.startEnemyShot(*shooter);
    stepFrames(1);
    // The hero passes it meanwhile.
    standHeroAt(0.95f * w());
    stepFrames(3);
    ASSERT_EQ(layer()->field.enemySkillList.size(), 1u);
    EXPECT_GT(layer()->field.enemySkillList[0]->speedX, 0);
}

// Taluve's four specials show their light round him (behind his body), facing his way, at
// the battle's size, for exactly as long as the special plays; his blows
// (state, hit frames) are the special's alone.
TEST_F(BattleSpecialsTest, TaluvesSpecialsShowTheirLightWhileTheyPlay) {
    // Frames of each special's body at 0.1 s a frame: 18, 8, 14 and 43.
    const int bodyFrames[] = {18, 8, 14, 43};
    for (int k = 1; k <= 4; ++k) {
        for (bool faceLeft : {false, true}) {
            SCOPED_TRACE("skill " + std::to_string(k) + (faceLeft ? " facing left" : ""));
            startQuiet(1);
            hero().isFaceLeft = faceLeft;
            hero().roleSprite->setFlippedX(faceLeft);
            press(skill(k), kButtonFinger);
            ASSERT_EQ(hero().specialNumber(), k);
            auto lights = [] {
                std::vector<Sprite*> found;
                for (const auto& child : hero().roleSprite->getChildren())
                    if (auto* sprite = dynamic_cast<Sprite*>(child.get())) found.push_back(sprite);
                return found;
            };
            ASSERT_EQ(lights().size(), 1u);
            Sprite& light = *lights().front();
            // Unscaled on the screen, ahead of him, turned with him.
            EXPECT_FLOAT_EQ(light.getScale() * hero().roleSprite->getScale(), 1.0f);
            const float ahead = light.getPositionX() - 0.5f * hero().roleSprite->getContentSize().width;
            EXPECT_EQ(ahead < 0, faceLeft);
            EXPECT_EQ(light.isFlippedX(), faceLeft);
            EXPECT_LT(light.getLocalZOrder(), 0) << "behind his body, so he shows in it";
            EXPECT_GT(light.getContentSize().width, hero().roleSprite->getContentSize().width * 2.5f);
            // Gone with the special's last frame (frames of 1/30 s, 3 to a body frame).
            const int lastFrame = bodyFrames[k - 1] * 3;
            stepFrames(lastFrame - 3);
            EXPECT_EQ(lights().size(), 1u) << "still playing";
            stepFrames(6);
            EXPECT_TRUE(lights().empty());
        }
    }
}

// Yul's second special: in every frame its lightning shows (0.2 s to 0.7 s)
// it stands over the box his blow hurts, the box gliding with his dash, on a
// narrow and the widest screen, facing either way.
TEST_F(BattleSpecialsTest, YulsLightningStandsOverTheBoxHisSecondSpecialHurts) {
    for (const int pixels : {960, 1494}) {
        for (const bool faceLeft : {false, true}) {
            SCOPED_TRACE(std::to_string(pixels) + (faceLeft ? " facing left" : " facing right"));
            testsupport::setScreenPixels(pixels, 640);
            startQuiet(2);
            standHeroAt(0.5f * w());
            hero().isFaceLeft = faceLeft;
            hero().roleSprite->setFlippedX(faceLeft);
            press(skill(2), kButtonFinger);
            ASSERT_EQ(hero().specialNumber(), 2);
            std::vector<float> shownAt; // the box's centre x in the frames the lightning shows
            for (int frame = 1; frame <= 30; ++frame) {
                Sprite* lightning = nullptr;
                for (const auto& child : hero().roleSprite->getChildren())
                    if (child->getLocalZOrder() >= 0) lightning = dynamic_cast<Sprite*>(child.get());
                ASSERT_NE(lightning, nullptr) << "frame " << frame;
                if (pictureOf(lightning) != "emptySprite.png") {
                    const HitBox box = heroAttackBox(hero(), hero().blowReach(hero().hitEntryShown()));
                    const Size size = lightning->getContentSize();
                    const Vec2 centre = layer()->convertToNodeSpace(
                        lightning->convertToWorldSpace({0.5f * size.width, 0.5f * size.height}));
                    EXPECT_NEAR(centre.x, box.x, 0.01) << "frame " << frame;
                    EXPECT_NEAR(centre.y, box.y, 0.01) << "frame " << frame;
                    shownAt.push_back(static_cast<float>(box.x));
                }
                stepFrames(1);
            }
            // Shown for 0.5 s, through the whole dash (0.15 of the width).
            ASSERT_EQ(shownAt.size(), 15u);
            EXPECT_NEAR(shownAt.back() - shownAt.front(), (faceLeft ? -0.15f : 0.15f) * w(), 1e-3f);
        }
    }
}
