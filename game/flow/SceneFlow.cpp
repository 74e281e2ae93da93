// SceneFlow: the table of page changes.
#include "flow/SceneFlow.h"

#include "audio/GameSound.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/LateResources.h"
#include "engine/scene/Layer.h"
#include "state/DateSave.h"

#include <array>

using namespace engine;

namespace sceneFlow {

namespace {

enum class Wipe { None, RadialClockwise, CrossFade, MoveInFromLeft, ProgressOutIn };

// One row of the flow table.
struct FlowRow {
    Change change;     // the row's change (rows are in the enum's order)
    Page to;           // page built next (ignored when `ends`)
    bool ends;         // the director ends instead
    Wipe wipe;         // transition
    float seconds;     // its duration
    bool saves;        // the game state is saved first
    const char* sound; // effect played first (under the switch), or null
    bool stopsMusic;   // background music stopped
    bool stopsEffects; // every effect stopped
};

// Order of the steps before a change (change() below): effects stopped, save,
// sound, music stopped. The battle's leave buttons stop the effects first and
// then save; the menus save, then play their sound, then stop the music (a
// sound does not need the music, and the next page starts its own while it
// is built).
constexpr std::array<FlowRow, 9> kFlow = {{
    {Change::TitleToHeroSelection, Page::HeroSelection, false, Wipe::RadialClockwise, 1.0f, false,
     "sound/start_click.mp3", true, false},
    {Change::TitleExit, Page::Title, true, Wipe::None, 0, false, nullptr, true, false},
    {Change::HeroSelectionToTitle, Page::Title, false, Wipe::MoveInFromLeft, 0.2f, false,
     "sound/btn_click.mp3", false, false},
    {Change::HeroSelectionToMap, Page::Map, false, Wipe::CrossFade, 1.0f, true, "sound/star.mp3", true,
     false},
    {Change::MapToHeroSelection, Page::HeroSelection, false, Wipe::MoveInFromLeft, 0.2f, false,
     "sound/btn_click.mp3", false, false},
    {Change::MapToBattle, Page::Battle, false, Wipe::RadialClockwise, 1.0f, true, "sound/startmission.mp3",
     true, false},
    {Change::BattleToHeroSelection, Page::HeroSelection, false, Wipe::ProgressOutIn, 1.0f, true, nullptr,
     false, false},
    {Change::BattleToMap, Page::Map, false, Wipe::ProgressOutIn, 1.0f, true, nullptr, true, true},
    {Change::BattleRetry, Page::Battle, false, Wipe::ProgressOutIn, 1.0f, true, nullptr, true, true},
}};

std::shared_ptr<Scene> withWipe(Wipe wipe, float seconds, std::shared_ptr<Scene> next) {
    switch (wipe) {
    case Wipe::RadialClockwise:
        return TransitionProgressRadialCW::create(seconds, std::move(next));
    case Wipe::CrossFade:
        return TransitionCrossFade::create(seconds, std::move(next));
    case Wipe::MoveInFromLeft:
        return TransitionMoveInL::create(seconds, std::move(next));
    case Wipe::ProgressOutIn:
        return TransitionProgressOutIn::create(seconds, std::move(next));
    case Wipe::None:
        break;
    }
    return next;
}

} // namespace

namespace {

constexpr std::size_t kPageCount = 4;
constexpr std::array<const char*, kPageCount> kPageNames = {"title", "hero selection", "map", "battle"};

std::array<Factory, kPageCount>& factories() {
    static std::array<Factory, kPageCount> registered;
    return registered;
}

} // namespace

void setFactory(Page page, Factory factory) {
    factories()[static_cast<std::size_t>(page)] = std::move(factory);
}

std::shared_ptr<Scene> build(Page page) {
    const auto index = static_cast<std::size_t>(page);
    const Factory& factory = factories()[index];
    if (!factory) {
        log("the %s page has no factory: it cannot be built", kPageNames[index]);
        return nullptr;
    }
    auto scene = factory();
    if (!scene) log("the %s page could not be built", kPageNames[index]);
    return scene;
}

namespace {

// A change to a page whose files have not all arrived (in a browser page, the
// battle's files come after the first pages'): the page asking stays on,
// drawing and taking touches, and the change is made in the first frame that
// finds the files there. It goes with the page it waits on: a page that is
// left meanwhile (the player pressed back) drops the change.
class LateChange : public Node {
  public:
    explicit LateChange(Change which) : which_(which) {}

    void update(float) override {
        const bool pageLeft = getParent() != Director::shared().getRunningScene();
        if (!pageLeft && !lateResourcesArrived()) return;
        unscheduleUpdate();
        auto keep = shared_from_this(); // the change below replaces the page holding this
        removeFromParent();
        if (pageLeft) return;
        log("the battle's files are here: the page change goes on");
        change(which_);
    }

  private:
    Change which_;
};

// Whether the change must wait for late files; starts the wait (once: a
// second press while it waits changes nothing).
constexpr int kLateChangeTag = 0x1a7e; // the waiting change among the page's children

bool waitsForLateFiles(Change which, Page to) {
    if (to != Page::Battle || lateResourcesArrived()) return false;
    Scene* page = Director::shared().getRunningScene();
    if (!page) return false; // no page to wait on: the battle is built now
    if (page->getChildByTag(kLateChangeTag)) return true;
    auto wait = std::make_shared<LateChange>(which);
    page->addChild(wait, 0, kLateChangeTag);
    wait->scheduleUpdate();
    log("the battle's files are still arriving: the battle starts as soon as they are here");
    showWaitingForLateResources();
    return true;
}

} // namespace

bool change(Change which) {
    const FlowRow& row = kFlow[static_cast<std::size_t>(which)];
    // Before any step of the row: the row is done whole once the files are here.
    if (!row.ends && waitsForLateFiles(which, row.to)) return true;
    if (row.stopsEffects) gameSound::stopAllEffects();
    if (row.saves) DateSave::saveData();
    if (row.sound) gameSound::playEffect(row.sound);
    // The music stops before the next page is built: a page starts its own
    // music while it is built, which a later stop would cut off.
    if (row.stopsMusic) gameSound::stopMusic();
    if (row.ends) {
        Director::shared().end();
        return true;
    }
    auto next = build(row.to);
    if (!next) {
        logWarning("page change %d: the next page could not be built", static_cast<int>(which));
        return false;
    }
    Director::shared().replaceScene(withWipe(row.wipe, row.seconds, std::move(next)));
    return true;
}

void dropWaitingChange() {
    Scene* page = Director::shared().getRunningScene();
    auto wait = page ? page->getChildByTag(kLateChangeTag) : nullptr;
    if (!wait) return;
    wait->unscheduleUpdate();
    wait->removeFromParent();
    log("the battle waiting for its files is called off");
}

} // namespace sceneFlow
