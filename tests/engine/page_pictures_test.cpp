// The art a page uses, in memory: a picture read from a file is sized from
// its header and decoded only when first drawn, keeps no decoded pixels once
// drawn (it reads its file again for a new renderer or a request
// for its pixels), one made in memory keeps its own; when a page has been
// replaced, its pictures and sheets go unless something still holds them (a
// sheet with any frame held stays whole, pages and frame objects included),
// and a page built again shows the same as the first time.
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessEngine.h"
#include "support/LogLines.h"
#include "support/ScreenPixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

using namespace engine;
using testsupport::screenPixels;

namespace {

// The real art of two pages: a backdrop and a hero frame of the paged sheet
// (its second page has its own texture), and a button both pages show.
constexpr const char* kBackdrop = "firstbg.jpg";
constexpr const char* kShared = "btn_first.png";
constexpr const char* kSheet = "role1/Taluve.plist";
constexpr const char* kSheetPage2 = "role1/Taluve-2.plist";
constexpr const char* kSheetTexture = "role1/Taluve.png";
constexpr const char* kFramePage1 = "Taluve_Idle_01.png";
constexpr const char* kFramePage2 = "Taluve_Idle_02.png";

// The title's backdrop, the shared button and a hero standing on a page.
std::shared_ptr<Scene> pageWithArt() {
    auto scene = Scene::create();
    auto backdrop = Sprite::create(kBackdrop);
    backdrop->setPosition(480, 320);
    scene->addChild(backdrop);
    auto button = Sprite::create(kShared);
    button->setPosition(480, 100);
    scene->addChild(button);
    SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);
    auto hero = Sprite::createWithSpriteFrameName(kFramePage1);
    hero->setPosition(300, 300);
    hero->setScale(2.5f);
    scene->addChild(hero);
    return scene;
}

// A page showing only the shared button.
std::shared_ptr<Scene> pageWithButton() {
    auto scene = Scene::create();
    auto button = Sprite::create(kShared);
    button->setPosition(480, 100);
    scene->addChild(button);
    return scene;
}

// Replaces the running page by `next` through a half-second cross fade, run to its end.
void changeTo(const std::shared_ptr<Scene>& next) {
    Director::shared().replaceScene(TransitionCrossFade::create(0.5f, next));
    testsupport::stepFrames(16);
    ASSERT_FALSE(Director::shared().isInTransition());
}

class PagePicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::startHeadlessEngine();
        testsupport::setScreenPixels(960, 640);
        testsupport::freshScene(); // what earlier tests left is let go
    }
    void TearDown() override { testsupport::setScreenPixels(960, 640); }
};

} // namespace

TEST_F(PagePicturesTest, APictureIsSizedFromItsHeaderAndDecodedOnlyWhenFirstDrawn) {
    auto scene = pageWithArt();
    const auto backdrop = TextureCache::shared().find(kBackdrop);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->pixelsWide(), 3000); // 1500 design units at factor 2
    EXPECT_EQ(backdrop->pixelsHigh(), 1280);
    EXPECT_EQ(Sprite::create(kBackdrop)->getContentSize(), Size(1500, 640));

    // Frames stepped without drawing decode nothing, whatever the page shows.
    const auto before = Texture::decodedFromFiles();
    Director::shared().replaceScene(scene);
    for (int i = 0; i < 5; ++i)
        Director::shared().stepFrame(false);
    EXPECT_EQ(Texture::decodedFromFiles(), before);
    EXPECT_FALSE(backdrop->holdsPixels());

    // The first drawn frame decodes each picture (the backdrop, the button,
    // the sheet's page) once; later frames none.
    testsupport::stepFrames(1);
    EXPECT_EQ(Texture::decodedFromFiles(), before + 3);
    testsupport::stepFrames(3);
    EXPECT_EQ(Texture::decodedFromFiles(), before + 3);
    EXPECT_FALSE(backdrop->holdsPixels());
}

TEST_F(PagePicturesTest, APictureWithASoundHeaderButBrokenPixelsIsLoggedWhenDrawnAndShowsThePlaceholder) {
    // The start of a real picture, cut off: its header reads, its pixels do not.
    const std::string source = testsupport::resourceDir() + "/" + kShared;
    std::string bytes(std::filesystem::file_size(source), '\0');
    std::ifstream(source, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const std::string path = testsupport::tempDir() + "/cut-off.png";
    std::ofstream(path, std::ios::binary) << bytes.substr(0, 200);

    testsupport::LogLines log;
    auto sprite = Sprite::create(path);
    const auto full = Sprite::create(kShared);
    EXPECT_EQ(sprite->getContentSize(), full->getContentSize()) << "sized from the header";
    sprite->setPosition(480, 320);
    auto scene = Scene::create();
    scene->addChild(sprite);
    testsupport::showScene(scene);
    testsupport::stepFrames(2);
    EXPECT_EQ(log.count("cannot read picture " + path), 1) << log.all();
    // Drawn as the checkered stand-in: at the sprite's centre a mix of its
    // magenta and black (no green, red as much as blue).
    const auto screen = screenPixels();
    const std::uint8_t* centre = &screen[(320u * 960u + 480u) * 4];
    EXPECT_TRUE(centre[1] < 20 && std::abs(centre[0] - centre[2]) < 20)
        << int(centre[0]) << "," << int(centre[1]) << "," << int(centre[2]);
}

TEST_F(PagePicturesTest, AFilePictureKeepsNoPixelsOnceDrawnYetReadsThemAndDrawsAgainFromItsFile) {
    auto scene = pageWithArt();
    auto label = Label::createWithTTF("Brawl", "font/Impact.ttf", 40);
    label->setPosition(700, 500);
    scene->addChild(label);
    testsupport::showScene(scene);
    const auto backdrop = TextureCache::shared().find(kBackdrop);
    ASSERT_NE(backdrop, nullptr);
    ASSERT_FALSE(backdrop->isPlaceholder());

    // Every file picture on the page lets its pixels go; the label keeps its
    // own. Each has its renderer copy (at the screen's density: fewer pixels).
    const auto& commands = Director::shared().lastDrawList().commands();
    ASSERT_EQ(commands.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(commands[i].texture->holdsPixels()) << commands[i].texture->path();
        EXPECT_GT(commands[i].texture->uploadedPixelsWide(), 0) << commands[i].texture->path();
        EXPECT_LE(commands[i].texture->uploadedPixelsWide(), commands[i].texture->pixelsWide());
    }
    EXPECT_TRUE(commands[3].texture->holdsPixels()) << "the label";

    // Asked for, the pixels are the file's.
    SDL_Surface* read = backdrop->copyPixels();
    SDL_Surface* loaded = IMG_Load((testsupport::resourceDir() + "/" + kBackdrop).c_str());
    ASSERT_NE(read, nullptr);
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_EQ(read->w, expected->w);
    ASSERT_EQ(read->h, expected->h);
    bool same = true;
    for (int y = 0; y < read->h && same; ++y)
        same =
            std::memcmp(static_cast<std::uint8_t*>(read->pixels) + y * read->pitch,
                        static_cast<std::uint8_t*>(expected->pixels) + y * expected->pitch, read->w * 4) == 0;
    EXPECT_TRUE(same);
    SDL_FreeSurface(read);
    SDL_FreeSurface(loaded);
    SDL_FreeSurface(expected);

    // A new renderer (another screen size and back): the same screen, the
    // file pictures read again, the label from its own pixels.
    const auto before = screenPixels();
    testsupport::setScreenPixels(1024, 640);
    testsupport::setScreenPixels(960, 640);
    testsupport::stepFrames(1);
    EXPECT_TRUE(screenPixels() == before);
    EXPECT_FALSE(backdrop->holdsPixels());
}

TEST_F(PagePicturesTest, AReplacedPagesArtGoesUnlessSomethingStillHoldsIt) {
    // What the game keeps across the change, and what must stay because of it.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<void>()> hold; // takes hold of it before the change
        bool sheetStays;                             // the paged sheet (both pages) stays loaded
        bool backdropStays;                          // the backdrop stays cached
    };
    auto& frames = SpriteFrameCache::shared();
    const Case cases[] = {
        {"nothing", [] { return std::shared_ptr<void>(); }, false, false},
        {"a frame of the sheet's second page",
         [&] { return std::shared_ptr<void>(frames.findSpriteFrame(kFramePage2)); }, true, false},
        {"a sprite showing the backdrop (a page's values)",
         [] { return std::shared_ptr<void>(Sprite::create(kBackdrop)); }, false, true},
        {"a single frame added by name",
         [&] {
             frames.addSpriteFrame(SpriteFrame::create(kBackdrop, Rect(0, 0, 10, 10)), "loose.png");
             return std::shared_ptr<void>();
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::freshScene();
        testsupport::showScene(pageWithArt());
        const auto shared = TextureCache::shared().find(kShared);
        const auto page1Frame = frames.findSpriteFrame(kFramePage1).get();
        ASSERT_TRUE(frames.isSheetLoaded(kSheetPage2));
        const std::shared_ptr<void> held = c.hold();

        Director::shared().replaceScene(TransitionCrossFade::create(0.5f, pageWithButton()));
        // Once the change's first frame has drawn the old page into its
        // picture, that picture stands for it: its art goes at once, while
        // the change still runs, and at its end nothing more changes.
        for (const int steps : {1, 15}) {
            testsupport::stepFrames(steps);
            SCOPED_TRACE(steps == 1 ? "during the change" : "after it");
            ASSERT_EQ(Director::shared().isInTransition(), steps == 1);
            EXPECT_EQ(TextureCache::shared().find(kShared), shared) << "the new page's own stays the same";
            EXPECT_EQ(frames.isSheetLoaded(kSheet), c.sheetStays);
            EXPECT_EQ(frames.isSheetLoaded(kSheetPage2), c.sheetStays);
            EXPECT_EQ(TextureCache::shared().find(kSheetTexture) != nullptr, c.sheetStays);
            EXPECT_EQ(TextureCache::shared().find(kBackdrop) != nullptr, c.backdropStays);
        }
        if (c.sheetStays) {
            // Adding it again is the usual hit: the very frame objects.
            ASSERT_TRUE(frames.addSpriteFramesWithFile(kSheet));
            EXPECT_EQ(frames.findSpriteFrame(kFramePage1).get(), page1Frame);
        } else {
            EXPECT_EQ(frames.findSpriteFrame(kFramePage1), nullptr);
        }
        frames.clear(); // the loose frame, for the next case
    }
}

TEST_F(PagePicturesTest, APageBuiltAgainAfterItsArtWentShowsTheSame) {
    testsupport::showScene(pageWithArt());
    const auto first = screenPixels();
    const Size heroSize = SpriteFrameCache::shared().findSpriteFrame(kFramePage1)->getOriginalSize();
    changeTo(pageWithButton());
    ASSERT_EQ(TextureCache::shared().find(kBackdrop), nullptr);

    changeTo(pageWithArt());
    const auto again = SpriteFrameCache::shared().findSpriteFrame(kFramePage1);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->getTexture()->isPlaceholder());
    EXPECT_EQ(again->getOriginalSize(), heroSize);
    EXPECT_TRUE(SpriteFrameCache::shared().isSheetLoaded(kSheetPage2));
    EXPECT_TRUE(screenPixels() == first);
}
