// The title page: its layout, its music and click under the two sound
// switches, buttons that act only on a completed press, start leading to the
// hero selection page and exit ending the program.
#include "engine/audio/AudioPlayer.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/store/KeyValueStore.h"
#include "pages/FirstPage.h"
#include "pages/RoleChoosePage.h"
#include "state/DateSave.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using Kind = AudioRequest::Kind;

namespace {

// Builds the title page on a headless engine and judges it by its children, by the requests in the
// audio player's log and by the director's transition and end flags. Each test begins with a save
// file of its own and no pending end request. showTitle then stores the sound switches, empties
// the audio log and shows the page, so the log starts with what the page itself asked for. Buttons
// are found by their order on the page and pressed by touches at their positions. DateSave's
// fields and the audio log are shared by the whole program, so tests set or clear them before
// comparing.
class TitlePageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::startHeadlessEngine();
        KeyValueStore::setFilePath(testsupport::tempDir() + "/title-" + std::to_string(++counter) +
                                   ".sqlite");
        // The director is shared, so an end request raised by an earlier test would still stand
        // and falsify the checks of isEndRequested.
        Director::shared().purgeEndRequest();
    }
    // Stores the two sound switches, then builds and shows a title page.
    FirstPage* showTitle(bool music, bool effects) {
        auto& store = KeyValueStore::shared();
        // The switches have to be stored before the page is built, because its music is requested
        // by the time showTitle returns.
        store.setBoolForKey("isPlayBMG", music);
        store.setBoolForKey("isPlayEffect", effects);
        AudioPlayer::shared().clearRequests();
        auto scene = FirstPage::createFirstPageScene();
        testsupport::showScene(scene);
        // at() throws on a scene without children, and the cast gives null if the first child is
        // not a title page.
        return dynamic_cast<FirstPage*>(scene->getChildren().at(0).get());
    }
    // The pointers lead into the player's own log, not to copies, so use them before the log is
    // cleared or grows.
    static std::vector<const AudioRequest*> requestsOf(Kind kind) {
        std::vector<const AudioRequest*> out;
        for (const auto& r : AudioPlayer::shared().requests())
            if (r.kind == kind) out.push_back(&r);
        return out;
    }
    // The resource names of the pictures `node` shows itself (its own
    // texture) or through its picture children (a button's images).
    static std::vector<std::string> picturesOf(Node* node) {
        std::vector<std::string> names;
        if (auto* s = dynamic_cast<Sprite*>(node); s && s->getTexture())
            names.push_back(s->getTexture()->path());
        if (dynamic_cast<Button*>(node))
            for (const auto& c : node->getChildren())
                if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->getTexture())
                    names.push_back(s->getTexture()->path());
        return names;
    }
    // Counts just the children that are buttons, so the background does not shift the index: 0 is
    // start and 1 is exit. `seen` goes up only when the cast succeeds, and an index past the last
    // button gives null.
    static Button* buttonAt(Node* page, int index) {
        int seen = 0;
        for (const auto& c : page->getChildren())
            if (auto* b = dynamic_cast<Button*>(c.get()); b && seen++ == index) return b;
        return nullptr;
    }
    static int counter;
};
int TitlePageTest::counter = 0;

} // namespace

// The title lives: its clouds drift and the glints on the name come and go,
// by actions alone (nothing is painted again), under the buttons.
TEST_F(TitlePageTest, CloudsDriftAndGlintsComeAndGoUnderTheButtons) {
    FirstPage* page = showTitle(true, true);
    const auto& motion = firstPage::values().skyMotion;
    ASSERT_GE(motion.size(), 3u);
    std::vector<Vec2> before;
    std::vector<int> opacityBefore;
    // Drawn before both buttons: a lower draw order, or the same and added earlier.
    const auto& children = page->getChildren();
    auto drawIndex = [&](const Node* n) {
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i].get() == n) return static_cast<int>(i);
        return -1;
    };
    for (const auto& n : motion) {
        before.push_back(n->getPosition());
        opacityBefore.push_back(n->getOpacity());
        for (int b = 0; b < 2; ++b) {
            const Button* button = buttonAt(page, b);
            EXPECT_TRUE(
                n->getLocalZOrder() < button->getLocalZOrder() ||
                (n->getLocalZOrder() == button->getLocalZOrder() && drawIndex(n.get()) < drawIndex(button)));
        }
    }
    testsupport::stepFrames(45);
    int moved = 0, faded = 0;
    for (std::size_t i = 0; i < motion.size(); ++i) {
        moved += motion[i]->getPosition() != before[i];
        faded += motion[i]->getOpacity() != opacityBefore[i];
    }
    EXPECT_GE(moved, 2) << "the clouds drift";
    EXPECT_GE(faded, 1) << "a glint shows or fades";
}

TEST_F(TitlePageTest, LaysOutBackgroundStartAndExitAsSharesOfTheScreen) {
    for (auto [w, h] : {std::pair{960, 640}, std::pair{1920, 1080}}) {
        testsupport::setScreenPixels(w, h);
        FirstPage* page = showTitle(true, true);
        Size vs = Director::shared().getVisibleSize();
        // The picture, the start and exit buttons, and what moves over the picture.
        ASSERT_EQ(page->getChildrenCount(), 3u + firstPage::values().skyMotion.size());
        auto* background = page->getChildren()[0].get();
        EXPECT_EQ(background->getPosition(), Vec2(0.5f * vs.width, 0.5f * vs.height));
        EXPECT_EQ(buttonAt(page, 0)->getPosition(), Vec2(0.5f * vs.width, 0.1f * vs.height));
        EXPECT_EQ(buttonAt(page, 1)->getPosition(), Vec2(0.95f * vs.width, 0.92f * vs.height));
        EXPECT_EQ(firstPage::values().firstUiVisibleSize, vs);
        // Plain pictures; the buttons have their normal image only.
        EXPECT_EQ(picturesOf(background), std::vector<std::string>{"firstbg.jpg"});
        EXPECT_EQ(picturesOf(buttonAt(page, 0)), std::vector<std::string>{"btn_first.png"});
        EXPECT_EQ(picturesOf(buttonAt(page, 1)), std::vector<std::string>{"select_mission_close.png"});
    }
    testsupport::setScreenPixels(960, 640);
}

TEST_F(TitlePageTest, MusicPlaysLoopedOnlyWhenSwitchedOn) {
    showTitle(true, true);
    auto plays = requestsOf(Kind::PlayMusic);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0]->path, "sound/start_game.mp3");
    EXPECT_TRUE(plays[0]->loop);
    EXPECT_TRUE(requestsOf(Kind::MusicVolume).empty()) << "the title keeps the volume as it is";
    // showTitle empties the log again, so the first page's music request is not counted for this
    // one.
    showTitle(false, true);
    EXPECT_TRUE(requestsOf(Kind::PlayMusic).empty());
}

TEST_F(TitlePageTest, StartClicksStopsMusicAndOpensHeroSelectionThroughAWipe) {
    FirstPage* page = showTitle(true, true);
    Button* start = buttonAt(page, 0);
    // Drops the title's own music request; otherwise the search for the first PlayMusic below
    // would find that one instead of the hero page's.
    AudioPlayer::shared().clearRequests();
    testsupport::tap(start->getPosition());
    auto clicks = requestsOf(Kind::PlayEffect);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]->path, "sound/start_click.mp3");
    EXPECT_EQ(requestsOf(Kind::StopMusic).size(), 1u);
    // Click, then the title music stops, and only then is the hero page built,
    // so its own music is not cut off.
    const auto& asked = AudioPlayer::shared().requests();
    // Gives the index of the first request of a kind, or the log's size when there is none. A stop
    // that was never requested therefore ranks last and fails the order check against the hero
    // page's music.
    auto first = [&](Kind kind) {
        size_t i = 0;
        while (i < asked.size() && asked[i].kind != kind)
            ++i;
        return i;
    };
    // Has to hold before the index is used to read the log further down.
    ASSERT_LT(first(Kind::PlayMusic), asked.size()) << "the hero page plays its music";
    EXPECT_LT(first(Kind::PlayEffect), first(Kind::StopMusic));
    EXPECT_LT(first(Kind::StopMusic), first(Kind::PlayMusic));
    EXPECT_NE(asked[first(Kind::PlayMusic)].path, "sound/start_game.mp3");
    testsupport::stepFrames(1); // the new page takes over from the next frame
    EXPECT_TRUE(Director::shared().isInTransition());
    // 31 frames of 1/30 s make about 1.03 s, just past the end of the wipe.
    testsupport::stepFrames(31); // the wipe lasts 1 s
    EXPECT_FALSE(Director::shared().isInTransition());
    auto* running = Director::shared().getRunningScene();
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<RoleChoosePage*>(running->getChildren()[0].get()), nullptr);
}

TEST_F(TitlePageTest, StartWithEffectsOffMakesNoClick) {
    FirstPage* page = showTitle(true, false);
    AudioPlayer::shared().clearRequests();
    testsupport::tap(buttonAt(page, 0)->getPosition());
    // The effects switch silences the click alone; the page change must still happen.
    EXPECT_TRUE(requestsOf(Kind::PlayEffect).empty());
    testsupport::stepFrames(1);
    EXPECT_TRUE(Director::shared().isInTransition());
    // Lets the wipe run out, so the next test does not begin in the middle of a transition.
    testsupport::stepFrames(31);
}

TEST_F(TitlePageTest, OnlyACompletedPressActs) {
    FirstPage* page = showTitle(true, true);
    Vec2 start = buttonAt(page, 0)->getPosition();
    Vec2 exit = buttonAt(page, 1)->getPosition();
    AudioPlayer::shared().clearRequests();
    // Each button is pressed inside and released well outside, 200 units above start and 300 to
    // the left of exit. The checks cover all that a completed press would cause: a sound request,
    // a page change or an end request.
    testsupport::touchBegin(start);
    testsupport::touchEnd({start.x, start.y + 200}); // lifted outside: cancelled
    testsupport::touchBegin(exit);
    testsupport::touchEnd({exit.x - 300, exit.y});
    EXPECT_TRUE(AudioPlayer::shared().requests().empty());
    EXPECT_FALSE(Director::shared().isInTransition());
    EXPECT_FALSE(Director::shared().isEndRequested());
}

TEST_F(TitlePageTest, ExitStopsTheMusicAndEndsTheProgramWithoutSaving) {
    FirstPage* page = showTitle(true, true);
    DateSave::money = 123; // not saved by leaving
    AudioPlayer::shared().clearRequests();
    testsupport::tap(buttonAt(page, 1)->getPosition());
    EXPECT_EQ(requestsOf(Kind::StopMusic).size(), 1u);
    EXPECT_TRUE(Director::shared().isEndRequested());
    // Loads the state again from the save. The 123 was set in memory only, so the first-run 5000
    // comes back; had leaving saved the state, 123 would be read here.
    DateSave::getData();
    EXPECT_EQ(DateSave::money, 5000);
    Director::shared().purgeEndRequest();
}

TEST_F(TitlePageTest, BuildingTheTitleLoadsTheFirstRunDefaults) {
    // A value unlike the default, so the 5000 below shows that building the page loaded the state
    // from the new save file.
    DateSave::money = 1;
    showTitle(true, true);
    EXPECT_EQ(DateSave::money, 5000);
    EXPECT_FALSE(DateSave::isRole1_unlock);
    EXPECT_EQ(DateSave::role1_power_money[0], 50);
}
