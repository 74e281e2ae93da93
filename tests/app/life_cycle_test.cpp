// The app's life on the phone, driven by SDL's own events pushed into SDL's
// queue and taken by the real event pump, as the Android glue delivers them:
// leaving the screen pauses a running battle as its pause button does,
// writes the save and quiets the music and the effects; coming back brings
// the music back and leaves the battle paused; the system's low-memory call
// lets go of the pictures no page holds; its ending call saves; the back key
// goes back as Escape does.
#include "app/AppDelegate.h"
#include "app/StartChoice.h"
#include "battle/battle_fixture.h"
#include "pages/FirstPage.h"

#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>

using namespace engine;

namespace {

void pushLifeEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void pushKey(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// How many requests of `kind` the audio player got since its record was cleared.
long requestsOf(AudioRequest::Kind kind) {
    const auto& r = AudioPlayer::shared().requests();
    return std::count_if(r.begin(), r.end(), [kind](const AudioRequest& q) { return q.kind == kind; });
}

// The money the save file holds, read back from the file itself.
int savedMoney() {
    const std::string path = KeyValueStore::filePath();
    KeyValueStore::setFilePath(path); // closed, so the value comes from the file
    return KeyValueStore::shared().getIntegerForKey("money", -1);
}

class LifeCycleTest : public battletest::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        createApplicationDelegate(); // installs the life-cycle hooks on the event pump
    }
    void TearDown() override {
        Director::shared().startAnimation();
        AudioPlayer::shared().stopBackgroundMusic();
        BattleTest::TearDown();
    }
};

TEST_F(LifeCycleTest, LeavingTheScreenPausesTheBattleSavesAndQuietsItAndMusicComesBackAlone) {
    struct Case {
        const char* what;            // case name
        std::vector<Uint32> leaving; // events of going to the background
        bool music;                  // the music switch
    };
    const Case cases[] = {
        {"both events, music on", {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND}, true},
        {"the second event alone", {SDL_APP_DIDENTERBACKGROUND}, true},
        {"music off", {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startBattle(1, 1, 1, {{}, {{"isPlayBMG", c.music}, {"isPlayEffect", true}}});
        testsupport::stepFrames(5);
        ASSERT_FALSE(layer()->battleEnd.isStopped);
        ASSERT_EQ(AudioPlayer::shared().isBackgroundMusicPlaying(), c.music);
        DateSave::money += 123; // as if coins were picked up: not saved yet
        const int money = DateSave::money;
        ASSERT_NE(savedMoney(), money);
        AudioPlayer::shared().clearRequests();

        for (Uint32 type : c.leaving)
            pushLifeEvent(type);
        testsupport::stepFrames(1);
        EXPECT_TRUE(layer()->battleEnd.isStopped);
        EXPECT_NE(layer()->battleEnd.gamePasue, nullptr) << "the pause dialog is open";
        EXPECT_FALSE(Director::shared().isAnimating());
        EXPECT_FALSE(AudioPlayer::shared().isBackgroundMusicPlaying());
        EXPECT_EQ(requestsOf(AudioRequest::Kind::PauseMusic), c.music ? 1 : 0);
        EXPECT_EQ(requestsOf(AudioRequest::Kind::StopAllEffects), 1);
        EXPECT_EQ(savedMoney(), money);

        pushLifeEvent(SDL_APP_WILLENTERFOREGROUND);
        pushLifeEvent(SDL_APP_DIDENTERFOREGROUND);
        testsupport::stepFrames(3);
        EXPECT_TRUE(Director::shared().isAnimating());
        EXPECT_EQ(AudioPlayer::shared().isBackgroundMusicPlaying(), c.music);
        EXPECT_EQ(requestsOf(AudioRequest::Kind::ResumeMusic), c.music ? 1 : 0);
        EXPECT_TRUE(layer()->battleEnd.isStopped) << "the battle waits for the player";
        EXPECT_NE(layer()->battleEnd.gamePasue, nullptr);
        AudioPlayer::shared().stopBackgroundMusic();
    }
}

TEST_F(LifeCycleTest, LowMemoryLetsGoOfThePicturesNoPageHolds) {
    startBattle(1, 1, 1);
    // A picture of another page, decoded and then left by everybody.
    ASSERT_NE(TextureCache::shared().addImage("firstbg.jpg"), nullptr);
    ASSERT_NE(TextureCache::shared().find("firstbg.jpg"), nullptr);
    const auto field = layerPictures("battlescene1.jpg");
    ASSERT_FALSE(field.empty()) << "the battlefield of stage 1";

    pushLifeEvent(SDL_APP_LOWMEMORY);
    testsupport::stepFrames(1);
    EXPECT_EQ(TextureCache::shared().find("firstbg.jpg"), nullptr);
    EXPECT_NE(TextureCache::shared().find("battlescene1.jpg"), nullptr) << "the page on screen keeps its own";
}

TEST_F(LifeCycleTest, TheSystemEndingTheAppSaves) {
    startBattle(1, 1, 1);
    DateSave::money += 77;
    const int money = DateSave::money;
    pushLifeEvent(SDL_APP_TERMINATING);
    testsupport::stepFrames(1);
    EXPECT_EQ(savedMoney(), money);
}

TEST_F(LifeCycleTest, TheBackKeyGoesBackAsEscapeDoes) {
    // In a battle: pauses it, and in the pause dialog resumes it.
    startBattle(1, 1, 1);
    for (bool stoppedAfter : {true, false}) {
        pushKey(SDL_SCANCODE_AC_BACK, true);
        pushKey(SDL_SCANCODE_AC_BACK, false);
        testsupport::stepFrames(2);
        EXPECT_EQ(layer()->battleEnd.isStopped, stoppedAfter);
    }
    // On the hero selection page: its back button's page, the title.
    StartChoice heroes;
    heroes.page = sceneFlow::Page::HeroSelection;
    testsupport::showScene(buildStartScene(heroes));
    pushKey(SDL_SCANCODE_AC_BACK, true);
    pushKey(SDL_SCANCODE_AC_BACK, false);
    testsupport::stepFrames(20); // the move-in of 0.2 s and a margin
    Scene* running = Director::shared().getRunningScene();
    ASSERT_NE(running, nullptr);
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<FirstPage*>(running->getChildren()[0].get()), nullptr);
}

} // namespace
