// The page changes, row by row: where each one leads, how long its transition
// takes, and what it does first (its sound, the music and the effects
// stopped, the game state saved), the battle rows included.
#include "MenuTestKit.h"

#include "battle/BattleScene.h"
#include "flow/SceneFlow.h"
#include "pages/FirstPage.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"
#include "state/DateSave.h"
#include "support/LogLines.h"
#include "support/UnbuildablePage.h"

#include <algorithm>

using namespace engine;
using Change = sceneFlow::Change;
using Kind = AudioRequest::Kind;

namespace {

using SceneFlowTest = menutest::MenuPageTest;

// What the page on screen is.
enum class Shown { Title, HeroSelection, Map, Battle, Unchanged, ProgramEnds };

bool shows(Shown page, Scene* before) {
    switch (page) {
    case Shown::Title:
        return menutest::running<FirstPage>() != nullptr;
    case Shown::HeroSelection:
        return menutest::running<RoleChoosePage>() != nullptr;
    case Shown::Map:
        return menutest::running<MissionChoosePage>() != nullptr;
    case Shown::Battle:
        return menutest::running<BattleScene>() != nullptr;
    case Shown::Unchanged:
        return Director::shared().getRunningScene() == before;
    case Shown::ProgramEnds:
        return Director::shared().isEndRequested();
    }
    return false;
}

// One row of the flow: the change, the page it starts from, where it leads
// and in how many frames (30 a second), and what it does first.
struct FlowCase {
    const char* name;
    Change change;
    std::shared_ptr<Scene> (*from)();
    Shown to;
    int frames;        // frames until the transition has ended (0: no transition)
    const char* sound; // effect played first, or null
    bool saves;
    bool stopsMusic;
    bool stopsEffects;
};

const FlowCase kFlow[] = {
    {"title start", Change::TitleToHeroSelection, &FirstPage::createFirstPageScene, Shown::HeroSelection, 31,
     "sound/start_click.mp3", false, true, false},
    {"title exit", Change::TitleExit, &FirstPage::createFirstPageScene, Shown::ProgramEnds, 0, nullptr, false,
     true, false},
    {"hero page back", Change::HeroSelectionToTitle, &RoleChoosePage::createRoleChooseScene, Shown::Title, 7,
     "sound/btn_click.mp3", false, false, false},
    {"hero page play", Change::HeroSelectionToMap, &RoleChoosePage::createRoleChooseScene, Shown::Map, 31,
     "sound/star.mp3", true, true, false},
    {"map back", Change::MapToHeroSelection, &MissionChoosePage::createRMissionChooseScene,
     Shown::HeroSelection, 7, "sound/btn_click.mp3", false, false, false},
    {"map play", Change::MapToBattle, &MissionChoosePage::createRMissionChooseScene, Shown::Battle, 31,
     "sound/startmission.mp3", true, true, false},
    {"battle upgrade or menu", Change::BattleToHeroSelection, &MissionChoosePage::createRMissionChooseScene,
     Shown::HeroSelection, 31, nullptr, true, false, false},
    {"battle continue", Change::BattleToMap, &RoleChoosePage::createRoleChooseScene, Shown::Map, 31, nullptr,
     true, true, true},
    {"battle retry", Change::BattleRetry, &MissionChoosePage::createRMissionChooseScene, Shown::Battle, 31,
     nullptr, true, true, true},
};

// Index of the first request of `kind` (and `path`, when given), or -1.
int firstRequest(Kind kind, const char* path = nullptr) {
    const auto& requests = AudioPlayer::shared().requests();
    for (std::size_t i = 0; i < requests.size(); ++i)
        if (requests[i].kind == kind && (!path || requests[i].path == path)) return static_cast<int>(i);
    return -1;
}

} // namespace

TEST_F(SceneFlowTest, EveryChangeLeadsWhereItsRowSaysAfterDoingWhatItAsksFirst) {
    for (const FlowCase& row : kFlow) {
        SCOPED_TRACE(row.name);
        Director::shared().purgeEndRequest();
        store({{}, {{"isRole1_unlock", true}}});
        show<Layer>(row.from);
        Scene* before = Director::shared().getRunningScene();
        // A coin balance changed in memory only: in the store afterwards exactly when the row saves.
        const int stored = KeyValueStore::shared().getIntegerForKey("money", -1);
        DateSave::money = stored + 4321;
        AudioPlayer::shared().clearRequests();

        const bool changed = sceneFlow::change(row.change);

        EXPECT_EQ(changed, row.to != Shown::Unchanged);
        if (row.frames > 0) {
            EXPECT_NEAR(menutest::finishTransition(), row.frames, 2);
        } else {
            testsupport::stepFrames(1);
            EXPECT_FALSE(Director::shared().isInTransition());
        }
        EXPECT_TRUE(shows(row.to, before));
        EXPECT_EQ(KeyValueStore::shared().getIntegerForKey("money", -1), row.saves ? stored + 4321 : stored);

        if (row.sound) {
            EXPECT_GE(firstRequest(Kind::PlayEffect, row.sound), 0) << row.sound;
        } else {
            EXPECT_EQ(firstRequest(Kind::PlayEffect), -1);
        }
        const int stop = firstRequest(Kind::StopMusic);
        EXPECT_EQ(stop >= 0, row.stopsMusic);
        // The music stops before the next page starts its own, which a later stop would cut off.
        const int nextMusic = firstRequest(Kind::PlayMusic);
        if (row.stopsMusic && nextMusic >= 0) {
            EXPECT_LT(stop, nextMusic);
        }
        EXPECT_EQ(firstRequest(Kind::StopAllEffects) >= 0, row.stopsEffects);
    }
    Director::shared().purgeEndRequest();
}

TEST_F(SceneFlowTest, TheRowsSoundsFollowTheEffectsSwitch) {
    for (const FlowCase& row : kFlow) {
        if (!row.sound) continue;
        SCOPED_TRACE(row.name);
        Director::shared().purgeEndRequest();
        store({{}, {{"isRole1_unlock", true}, {"isPlayEffect", false}}});
        show<Layer>(row.from);
        AudioPlayer::shared().clearRequests();
        sceneFlow::change(row.change);
        menutest::finishTransition();
        EXPECT_EQ(firstRequest(Kind::PlayEffect), -1);
    }
    Director::shared().purgeEndRequest();
}

TEST_F(SceneFlowTest, EveryPageCanBeBuiltAlone) {
    EXPECT_NE(sceneFlow::build(sceneFlow::Page::Title), nullptr);
    EXPECT_NE(sceneFlow::build(sceneFlow::Page::HeroSelection), nullptr);
    EXPECT_NE(sceneFlow::build(sceneFlow::Page::Map), nullptr);
    const auto battle = sceneFlow::build(sceneFlow::Page::Battle);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getChildrenCount(), 1u);
}

// A page that cannot be built: the change says so (false, logged), starts no
// transition and leaves the page that asked on screen, whether the page's
// factory gave nothing or none was registered.
TEST_F(SceneFlowTest, AChangeToAPageThatCannotBeBuiltLeavesTheAskingPageOnScreen) {
    using How = testsupport::UnbuildablePage::How;
    using Page = sceneFlow::Page;
    struct Case {
        const char* name;
        Change change;
        std::shared_ptr<Scene> (*from)();
        Page broken;
        How how;
        const char* logged;
    };
    const Case cases[] = {
        {"title start", Change::TitleToHeroSelection, &FirstPage::createFirstPageScene, Page::HeroSelection,
         How::FactoryGivesNull, "the hero selection page could not be built"},
        {"hero page play", Change::HeroSelectionToMap, &RoleChoosePage::createRoleChooseScene, Page::Map,
         How::NoFactory, "the map page has no factory"},
        {"map play", Change::MapToBattle, &MissionChoosePage::createRMissionChooseScene, Page::Battle,
         How::FactoryGivesNull, "the battle page could not be built"},
        {"map back", Change::MapToHeroSelection, &MissionChoosePage::createRMissionChooseScene,
         Page::HeroSelection, How::NoFactory, "the hero selection page has no factory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store({{}, {{"isRole1_unlock", true}}});
        show<Layer>(c.from);
        Scene* before = Director::shared().getRunningScene();
        testsupport::LogLines log;
        testsupport::UnbuildablePage broken(c.broken, c.how);

        EXPECT_FALSE(sceneFlow::change(c.change));
        EXPECT_EQ(sceneFlow::build(c.broken), nullptr);
        testsupport::stepFrames(2);

        EXPECT_FALSE(Director::shared().isInTransition());
        EXPECT_EQ(Director::shared().getRunningScene(), before);
        EXPECT_GE(log.count(c.logged), 1) << log.all();
        EXPECT_GE(log.count("the next page could not be built"), 1) << log.all();
    }
}
