// The picture loader decodes a page's art on a thread of its own: every
// picture of a batch ends with its renderer copy, decoded exactly once,
// whether the loader reached it first or a draw needed it before its turn;
// a batch for a renderer that goes away is dropped without uploading.
#include "engine/director/Director.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Pictures of several sizes and both kinds, none drawn before.
constexpr const char* kBatch[] = {"battlescene2.jpg", "mission_choose_bg.png", "result_win.png",
                                  "result_loose.png", "choose_leftbg.png",     "firstbg.jpg"};

std::vector<std::shared_ptr<Texture>> freshBatch() {
    TextureCache::shared().removeUnusedTextures();
    std::vector<std::shared_ptr<Texture>> batch;
    for (const char* name : kBatch) {
        batch.push_back(Texture::fromFile(name));
        EXPECT_NE(batch.back(), nullptr) << name;
    }
    return batch;
}

SDL_Renderer* renderer() {
    return Director::shared().getView()->renderer();
}

} // namespace

TEST(PictureLoader, EveryPictureOfABatchIsMadeOnceWhetherTheLoaderOrADrawGetsToItFirst) {
    testsupport::startHeadlessEngine();
    // Which pictures the game's thread needs at once, before the loader is done.
    const std::vector<std::vector<int>> neededAtOnce = {{}, {0}, {5}, {0, 3, 5}, {0, 1, 2, 3, 4, 5}};
    for (const auto& needed : neededAtOnce) {
        SCOPED_TRACE(::testing::PrintToString(needed));
        const auto batch = freshBatch();
        const auto decoded = Texture::decodedFromFiles();
        PictureLoader& loader = PictureLoader::shared();
        loader.start(renderer(), batch);
        EXPECT_TRUE(loader.isBusy());
        for (int i : needed)
            EXPECT_NE(batch[i]->sdlTexture(renderer()), nullptr) << kBatch[i];
        loader.finish();
        EXPECT_FALSE(loader.isBusy());
        for (std::size_t i = 0; i < batch.size(); ++i) {
            EXPECT_TRUE(batch[i]->hasRendererCopy(renderer())) << kBatch[i];
            EXPECT_FALSE(batch[i]->holdsPixels()) << kBatch[i];
            // Factor-2 art on a screen of one pixel a unit: half its pixels each way.
            EXPECT_EQ(batch[i]->uploadedPixelsHigh(), (batch[i]->pixelsHigh() + 1) / 2) << kBatch[i];
        }
        EXPECT_EQ(Texture::decodedFromFiles(), decoded + batch.size());
    }
}

TEST(PictureLoader, ABatchForARendererThatGoesAwayIsDroppedWithoutUploading) {
    testsupport::startHeadlessEngine();
    const auto batch = freshBatch();
    PictureLoader::shared().start(renderer(), batch);
    Texture::releaseCopiesFor(renderer());
    Texture::setScreenDensity(renderer(), Director::shared().getView()->getScale());
    EXPECT_FALSE(PictureLoader::shared().isBusy());
    for (std::size_t i = 0; i < batch.size(); ++i)
        EXPECT_FALSE(batch[i]->hasRendererCopy(renderer())) << kBatch[i];
    // Drawn afterwards, a picture is decoded then.
    const auto decoded = Texture::decodedFromFiles();
    EXPECT_NE(batch[0]->sdlTexture(renderer()), nullptr);
    EXPECT_EQ(Texture::decodedFromFiles(), decoded + 1);
}

TEST(PictureLoader, ABatchEndsWhenADrawTookItsLastPictureWhileTwoWaitedForTheirUpload) {
    testsupport::startHeadlessEngine();
    // The thread walks the batch largest first: while the game's thread
    // uploads the second backdrop, it decodes the two small pictures (two
    // waiting now, its most), and the smallest, which a draw has taken,
    // needs nothing more from it. The batch's end must not wait on the
    // thread for it. A batch that never ends is reported here rather than
    // hanging the suite.
    constexpr const char* kLastTaken[] = {"battlescene2.jpg", "mission_choose_bg.png",
                                          "btn_mission_play_2.png", "shadow.png", "map_path_dot.png"};
    std::atomic<bool> ended{false};
    std::thread watchdog([&] {
        for (int i = 0; i < 600 && !ended; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!ended) {
            std::fprintf(stderr, "the picture loader's batch never ended\n");
            std::_Exit(1);
        }
    });
    for (int round = 0; round < 10; ++round) {
        TextureCache::shared().removeUnusedTextures();
        std::vector<std::shared_ptr<Texture>> batch;
        for (const char* name : kLastTaken)
            batch.push_back(Texture::fromFile(name));
        PictureLoader& loader = PictureLoader::shared();
        loader.start(renderer(), batch);
        EXPECT_NE(batch.back()->sdlTexture(renderer()), nullptr);
        loader.finish();
        for (std::size_t i = 0; i < batch.size(); ++i)
            EXPECT_TRUE(batch[i]->hasRendererCopy(renderer())) << kLastTaken[i];
        for (const auto& texture : batch)
            texture->releaseRendererCopy();
    }
    ended = true;
    watchdog.join();
}
