// Keys of one's own: the controls file is written with the defaults (a
// comment on every line) when missing and reads back as them; a bad line is
// reported with its number and keeps its command's default; a rebound key
// gives its command in the battle and on the pages, and the default it
// replaced no longer does.
#include "battle/BattleKeys.h"
#include "engine/ui/FocusRing.h"
#include "flow/SceneFlow.h"
#include "pages/FirstPage.h"
#include "pages/MenuTestKit.h"
#include "support/InputKit.h"
#include "ui/Controls.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;
using controls::Command;
using testsupport::tapKey;

namespace {

class ControlsTest : public menutest::MenuPageTest {
  protected:
    void SetUp() override {
        MenuPageTest::SetUp();
        controls::useDefaults();
        FocusRing::shared().reset();
    }
    void TearDown() override {
        controls::useDefaults();
        FocusRing::shared().reset();
        Director::shared().purgeEndRequest();
        MenuPageTest::TearDown();
    }
};

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The bindings now are the defaults.
bool sameBindings() {
    std::vector<controls::Binding> now;
    for (int c = 0; c < controls::kCommandCount; ++c)
        now.push_back(controls::bindingOf(static_cast<Command>(c)));
    controls::useDefaults();
    for (int c = 0; c < controls::kCommandCount; ++c) {
        const auto& d = controls::bindingOf(static_cast<Command>(c));
        if (now[static_cast<std::size_t>(c)].keys != d.keys ||
            now[static_cast<std::size_t>(c)].buttons != d.buttons)
            return false;
    }
    return true;
}

} // namespace

TEST_F(ControlsTest, AMissingFileIsWrittenWithTheDefaultsAndACommentOnEveryLine) {
    const std::string path = testsupport::tempDir() + "/config/BrawlTideChampion/controls.txt";
    std::filesystem::remove_all(testsupport::tempDir() + "/config");
    ASSERT_TRUE(controls::loadFile(path));
    const std::string text = readAll(path);
    std::istringstream lines(text);
    std::string line;
    int commands = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        ++commands;
        EXPECT_NE(line.find(" # "), std::string::npos) << line; // its comment
    }
    EXPECT_EQ(commands, controls::kCommandCount);
    controls::read("attack = F\n"); // away from the defaults first
    EXPECT_TRUE(controls::read(text).empty());
    EXPECT_TRUE(sameBindings());
    EXPECT_NE(text.find("attack = J Space | A"), std::string::npos) << text;
}

TEST_F(ControlsTest, ABadLineIsNamedByItsNumberAndKeepsItsDefault) {
    struct Case {
        const char* text;
        const char* problem; // "" for none
        Command command;     // what to look at
        Key firstKey;        // its first key afterwards
    };
    const Case cases[] = {
        {"attack = F | X\n", "", Command::Attack, Key::F},
        {"# mine\n\nattack = F Space\n", "", Command::Attack, Key::F},
        {"pause = P\nattack = Foo | A\n", "line 2: unknown key \"Foo\"", Command::Attack, Key::J},
        {"attack = F | Triangle\n", "line 1: unknown controller button \"Triangle\"", Command::Attack,
         Key::J},
        {"jump = W\n", "line 1: unknown command \"jump\"", Command::Attack, Key::J},
        {"attack F\n", "line 1: no \"=\"", Command::Attack, Key::J},
        {"\n\n\nattack =\n", "line 4: no key and no button", Command::Attack, Key::J},
        {"page-confirm = F # mine\n", "", Command::PageConfirm, Key::F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto problems = controls::read(c.text);
        if (*c.problem) {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
        } else {
            EXPECT_TRUE(problems.empty()) << problems.front();
        }
        EXPECT_EQ(controls::bindingOf(c.command).keys.front(), c.firstKey);
    }
}

TEST_F(ControlsTest, AReboundKeyGivesItsCommandAndTheDefaultItReplacedNoLonger) {
    ASSERT_TRUE(controls::read("attack = F | X\npage-confirm = G\npage-back = Q\n").empty());
    // The battle's commands.
    EXPECT_EQ(battleKeys::commandOf(keyEvent(Key::F, true)), battleKeys::Command::Attack);
    EXPECT_EQ(battleKeys::commandOf(keyEvent(Key::J, true)), battleKeys::Command::None);
    EXPECT_EQ(battleKeys::commandOf(padEvent(PadButton::X, true, 0)), battleKeys::Command::Attack);

    // The title: Escape is no longer back, Q is; Enter no longer presses, G does.
    testsupport::showScene(sceneFlow::build(sceneFlow::Page::Title));
    testsupport::stepFrames(1);
    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(firstPage::values().quitDialog, nullptr);
    tapKey(SDL_SCANCODE_Q);
    ASSERT_NE(firstPage::values().quitDialog, nullptr);
    tapKey(SDL_SCANCODE_LEFT);
    tapKey(SDL_SCANCODE_LEFT); // onto QUIT
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(Director::shared().isEndRequested());
    tapKey(SDL_SCANCODE_G);
    EXPECT_TRUE(Director::shared().isEndRequested());
}
