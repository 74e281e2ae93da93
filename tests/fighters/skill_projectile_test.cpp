// The enemy projectile: kind 3's shot as the battle makes it (one frame,
// looping for ever), a non-looping skill marking itself for removal when its
// last frame has been shown, and a skill with no frames showing only the
// blank picture.
#include "enemy_fixture.h"

#include "engine/render/Texture.h"
#include "fighters/EnemySkill.h"

#include <gtest/gtest.h>

using namespace enemytest;
using testsupport::stepFrames;

namespace {

using EnemySkillTest = EnemyFixture;

TEST_F(EnemySkillTest, KindThreesShotShowsItsOneFrameForEver) {
    auto skill = EnemySkill::create();
    skill->initEnemyAnimationSkill(660, 250, "mon3/meffect_3_2.plist", "mon3/meffect_3_2.png", "meffect3_02",
                                   1, 1, true, -0.015f * w, 0, 1.0f, 300, 0.03f);
    scene->addChild(skill, 31);
    ASSERT_TRUE(skill->skillSprite);
    EXPECT_EQ(skill->skillSprite->getParent(), skill.get());
    EXPECT_FLOAT_EQ(skill->skillSprite->getPositionX(), 660);
    EXPECT_FLOAT_EQ(skill->skillSprite->getPositionY(), 250);
    EXPECT_FLOAT_EQ(skill->skillPower, 300);
    EXPECT_EQ(skill->skillType, 1);
    EXPECT_FLOAT_EQ(skill->speedX, -14.4f);
    EXPECT_FLOAT_EQ(skill->skillScale, 1.0f);
    EXPECT_EQ(shownFrame(*skill->skillSprite), "meffect3_0201.png");
    stepFrames(90);
    EXPECT_EQ(shownFrame(*skill->skillSprite), "meffect3_0201.png");
    EXPECT_EQ(skill->skillSprite->getNumberOfRunningActions(), 1u) << "the shot loops until a hit";
    EXPECT_FALSE(skill->isRemove);
}

TEST_F(EnemySkillTest, ANonLoopingSkillMarksItselfAtItsLastFrame) {
    // Kind 7's flame: 12 frames at 0.05 s, scaled.
    auto skill = EnemySkill::create();
    skill->initEnemyAnimationSkill(300, 200, "mon7/meffect_7_1.plist", "mon7/meffect_7_1.png", "meffect7_01",
                                   12, 2, false, 5, 0, 2.0f, 100, 0.05f);
    scene->addChild(skill);
    EXPECT_FLOAT_EQ(skill->skillSprite->getScale(), 2.0f);
    stepFrames(framesFor(12 * 0.05) - 1); // 0.567 s: the 12th frame is on display
    EXPECT_EQ(shownFrame(*skill->skillSprite), "meffect7_0112.png");
    EXPECT_FALSE(skill->isRemove);
    stepFrames(1); // 0.6 s: it has been shown for its 0.05 s
    EXPECT_TRUE(skill->isRemove);
}

TEST_F(EnemySkillTest, NoFramesShowsOnlyTheBlankPicture) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        auto skill = EnemySkill::create();
        skill->initEnemyAnimationSkill(300, 200, "mon3/meffect_3_2.plist", "mon3/meffect_3_2.png",
                                       "meffect3_02", 0, 1, loop, 5, 0, 1.0f, 100, 0.03f);
        scene->addChild(skill);
        stepFrames(3);
        EXPECT_EQ(shownFrame(*skill->skillSprite), "") << "no sheet frame";
        const auto& picture = skill->skillSprite->getTexture();
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->path().ends_with("emptySprite.png")) << picture->path();
        EXPECT_FALSE(picture->isPlaceholder());
        // Looping, nothing ends it but a hit; played once, it ends at once.
        EXPECT_EQ(skill->isRemove, !loop);
    }
}

TEST_F(EnemySkillTest, RemovalCallSetsTheMark) {
    auto skill = EnemySkill::create();
    EXPECT_FALSE(skill->isRemove);
    skill->enemySkillAnimationToRemove();
    EXPECT_TRUE(skill->isRemove);
}

} // namespace
