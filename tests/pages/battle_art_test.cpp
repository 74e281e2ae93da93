// The battle's art is made ready while the page changes: the map's play
// button's change decodes and uploads everything the battle will draw later
// (its waves' enemy kinds, effects, number strips, dialogs) on the picture
// loader's thread during the wipe, all of it by the wipe's end, so no battle
// frame after it decodes a picture; a retry keeps what the
// two battles share; a run without drawing decodes nothing.
#include "MenuTestKit.h"
#include "engine/director/Director.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/Texture.h"
#include "flow/SceneFlow.h"
#include "pages/MissionChoosePage.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

using BattleArtTest = menutest::MenuPageTest;

// Art a stage 1 battle draws only long after its first frame, and its first frame not at all.
constexpr const char* kLater[] = {"result_win.png", "result_loose.png", "monster_harm_num.png",
                                  "mon3/mattack_3.png", "AttackHit.png"};

} // namespace

TEST_F(BattleArtTest, TheChangeToABattleMakesItsLaterArtReadyAndNoBattleFrameDecodes) {
    show<Layer>(&MissionChoosePage::createRMissionChooseScene);
    ASSERT_TRUE(sceneFlow::change(sceneFlow::Change::MapToBattle));
    testsupport::stepFrames(1); // the frame the wipe starts in
    // The picture loader decodes the battle's art while the wipe runs...
    EXPECT_TRUE(PictureLoader::shared().isBusy());
    while (Director::shared().isInTransition())
        testsupport::stepFrames(1);
    // ...and has made all of it by the wipe's end.
    EXPECT_FALSE(PictureLoader::shared().isBusy());
    for (const char* name : kLater) {
        const auto texture = TextureCache::shared().find(name);
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_GT(texture->uploadedPixelsWide(), 0) << name;
        EXPECT_FALSE(texture->holdsPixels()) << name;
    }
    const auto decoded = Texture::decodedFromFiles();
    testsupport::stepFrames(200); // the first wave in view
    EXPECT_EQ(Texture::decodedFromFiles(), decoded);

    // A retry builds the battle again: what both show stays the very picture, uploaded.
    const auto numbers = TextureCache::shared().find("monster_harm_num.png");
    ASSERT_TRUE(sceneFlow::change(sceneFlow::Change::BattleRetry));
    menutest::finishTransition();
    EXPECT_EQ(TextureCache::shared().find("monster_harm_num.png"), numbers);
    EXPECT_GT(numbers->uploadedPixelsWide(), 0);
    EXPECT_EQ(Texture::decodedFromFiles(), decoded);
}

TEST_F(BattleArtTest, ABattleEnteredWithoutDrawingDecodesNothing) {
    show<Layer>(&MissionChoosePage::createRMissionChooseScene);
    const auto decoded = Texture::decodedFromFiles();
    ASSERT_TRUE(sceneFlow::change(sceneFlow::Change::MapToBattle));
    for (int i = 0; i < 60; ++i)
        Director::shared().stepFrame(false);
    EXPECT_EQ(Texture::decodedFromFiles(), decoded);
    for (const char* name : kLater)
        EXPECT_NE(TextureCache::shared().find(name), nullptr) << name << " is named, sized, not decoded";
}
