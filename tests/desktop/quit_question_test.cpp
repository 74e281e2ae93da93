// The title's back keys ask before quitting: Escape, Backspace, a
// controller's B or Back open a "leave the game?" dialog over the title,
// whose own buttons rest meanwhile; the ring walks QUIT and STAY, back closes
// it, QUIT ends the program. The exit button itself still quits at once.
#include "engine/input/InputDispatcher.h"
#include "engine/ui/FocusRing.h"
#include "flow/SceneFlow.h"
#include "pages/FirstPage.h"
#include "pages/MenuTestKit.h"
#include "support/InputKit.h"

using namespace engine;
using testsupport::stepFrames;
using testsupport::tapKey;

namespace {

class QuitQuestionTest : public menutest::MenuPageTest {
  protected:
    void SetUp() override {
        MenuPageTest::SetUp();
        FocusRing::shared().reset();
        testsupport::showScene(sceneFlow::build(sceneFlow::Page::Title));
        stepFrames(1);
    }
    void TearDown() override {
        FocusRing::shared().reset();
        Director::shared().purgeEndRequest();
        MenuPageTest::TearDown();
    }
    static Node* focused() { return FocusRing::shared().focused(Director::shared().getRunningScene()); }
    static bool asking() { return firstPage::values().quitDialog != nullptr; }
    // One press (and release) of a back key or button, then a frame.
    static void pressBack(int which) {
        switch (which) {
        case 0:
            tapKey(SDL_SCANCODE_ESCAPE);
            return;
        case 1:
            tapKey(SDL_SCANCODE_BACKSPACE);
            return;
        default:
            break;
        }
        const PadButton button = which == 2 ? PadButton::B : PadButton::Back;
        InputDispatcher::shared().queue(padEvent(button, true, 0));
        stepFrames(1);
        InputDispatcher::shared().queue(padEvent(button, false, 0));
        stepFrames(1);
    }
};

} // namespace

TEST_F(QuitQuestionTest, EveryBackKeyAsksAndASecondPressStays) {
    const char* names[] = {"Escape", "Backspace", "controller B", "controller Back"};
    for (int which = 0; which < 4; ++which) {
        SCOPED_TRACE(names[which]);
        pressBack(which);
        ASSERT_TRUE(asking());
        EXPECT_FALSE(Director::shared().isEndRequested());
        EXPECT_FALSE(firstPage::values().btn_start->isEnabled());
        EXPECT_FALSE(firstPage::values().btn_exit->isEnabled());
        pressBack(which);
        EXPECT_FALSE(asking());
        EXPECT_FALSE(Director::shared().isEndRequested());
        EXPECT_TRUE(firstPage::values().btn_start->isEnabled());
    }
}

TEST_F(QuitQuestionTest, TheRingWalksStayAndQuitAndQuitEndsTheProgram) {
    tapKey(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(asking());
    // The ring starts on STAY; left of it is QUIT, and nothing beyond (the
    // page's buttons under the dialog are passed over).
    EXPECT_EQ(focused(), firstPage::values().btn_stay.get());
    for (int i = 0; i < 3; ++i)
        tapKey(SDL_SCANCODE_LEFT);
    EXPECT_EQ(focused(), firstPage::values().btn_quit.get());
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(Director::shared().isEndRequested());
}

TEST_F(QuitQuestionTest, TheDialogsButtonsTakeTouchesAndTheExitButtonStillQuitsAtOnce) {
    tapKey(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(asking());
    menutest::tapNode(firstPage::values().btn_stay.get());
    EXPECT_FALSE(asking());
    EXPECT_FALSE(Director::shared().isEndRequested());

    menutest::tapNode(firstPage::values().btn_exit.get());
    EXPECT_TRUE(Director::shared().isEndRequested());
}
