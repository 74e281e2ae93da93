// The frame lists the fighters build from a sheet: asked again for the same
// range they give the very frames the sprite-frame cache holds under those
// names, also after the sheet has been read again or a name now holds
// another frame; blank stand-ins are new objects every time; a missing frame
// is counted every time and logged once.
#include "enemy_fixture.h"

#include "engine/render/SpriteFrameCache.h"
#include "fighters/FighterAnimation.h"
#include "support/LogLines.h"

#include <gtest/gtest.h>

using namespace enemytest;
using FighterAnimation::FrameRequest;
using FighterAnimation::MissingFrame;

namespace {

using FrameLists = EnemyFixture;

// Kind 2's wait sheet holds m20101.png .. m20130.png; 31 and 32 are missing.
FrameRequest waitFrames(MissingFrame missing = MissingFrame::Skip, int blankBelow = 0) {
    return {"mon2/mstand_2.plist",
            "mon2/mstand_2.png",
            "m201",
            1,
            32,
            FighterAnimation::Naming::Body,
            missing,
            blankBelow};
}

// Each frame of the list is the one the cache holds under its name now.
void expectCacheFrames(const FighterAnimation::FrameList& list) {
    auto& cache = engine::SpriteFrameCache::shared();
    for (std::size_t i = 0; i < list.frames.size(); ++i)
        EXPECT_EQ(list.frames[i], cache.findSpriteFrame(FrameNames::bodyFrame("m201", list.numbers[i])))
            << "frame " << list.numbers[i];
}

TEST_F(FrameLists, TheSameRangeGivesTheCacheFramesAndLogsAMissingFrameOnce) {
    testsupport::LogLines log;
    const auto first = FighterAnimation::buildFrames(waitFrames());
    const auto second = FighterAnimation::buildFrames(waitFrames());
    for (const auto* list : {&first, &second}) {
        ASSERT_EQ(list->frames.size(), 30u);
        EXPECT_EQ(list->numbers.front(), 1);
        EXPECT_EQ(list->numbers.back(), 30);
        EXPECT_EQ(list->missing, 2);
        EXPECT_EQ(list->prefix, "m201");
        expectCacheFrames(*list);
    }
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(log.count("no frame named \"m20131.png\""), 1) << log.all();
    EXPECT_EQ(log.count("no frame named \"m20132.png\""), 1) << log.all();
}

TEST_F(FrameLists, BlankStandInsAreNewEachTimeAndKeepTheBeat) {
    testsupport::LogLines log;
    const auto first = FighterAnimation::buildFrames(waitFrames(MissingFrame::Blank, 3));
    const auto second = FighterAnimation::buildFrames(waitFrames(MissingFrame::Blank, 3));
    for (const auto* list : {&first, &second}) {
        ASSERT_EQ(list->frames.size(), 32u);
        EXPECT_EQ(list->missing, 2);
        for (std::size_t i : {0u, 1u, 30u, 31u}) {
            ASSERT_TRUE(list->frames[i]);
            EXPECT_EQ(list->frames[i]->getName(), "emptySprite.png") << "slot " << i;
        }
        EXPECT_EQ(list->frames[2]->getName(), "m20103.png");
    }
    for (std::size_t i : {0u, 1u, 30u, 31u})
        EXPECT_NE(first.frames[i], second.frames[i]) << "slot " << i;
    EXPECT_NE(first.frames[0], first.frames[1]);
    EXPECT_EQ(first.frames[2], second.frames[2]);
    EXPECT_EQ(log.count("frame \"m20131.png\" missing from mon2/mstand_2.plist, shown blank"), 1)
        << log.all();
}

TEST_F(FrameLists, ASheetReadAgainGivesItsNewFrames) {
    auto& cache = engine::SpriteFrameCache::shared();
    const auto before = FighterAnimation::buildFrames(waitFrames());
    ASSERT_EQ(before.frames.size(), 30u);
    cache.clear(); // the sheet is dropped; `before` still holds its old frames
    const auto after = FighterAnimation::buildFrames(waitFrames());
    ASSERT_EQ(after.frames.size(), 30u);
    expectCacheFrames(after);
    EXPECT_NE(after.frames.front(), before.frames.front());
}

TEST_F(FrameLists, ANameGivenAnotherFrameGivesThatFrame) {
    auto& cache = engine::SpriteFrameCache::shared();
    const auto before = FighterAnimation::buildFrames(waitFrames());
    ASSERT_EQ(before.frames.size(), 30u);
    auto other = FighterAnimation::blankFrame();
    cache.addSpriteFrame(other, "m20105.png");
    const auto after = FighterAnimation::buildFrames(waitFrames());
    ASSERT_EQ(after.frames.size(), 30u);
    EXPECT_EQ(after.frames[4], other);
    EXPECT_EQ(after.frames[3], before.frames[3]);
}

} // namespace
