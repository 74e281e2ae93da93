// PageFocus: the focus plans of the title, the hero page with its upgrade
// page, and the map with its panel.
#include "app/PageFocus.h"

#include "engine/input/InputDispatcher.h"
#include "engine/ui/FocusRing.h"
#include "pages/FirstPage.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"
#include "state/DateSave.h"
#include "ui/Controls.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace pageFocus {

namespace {

// Buttons go in as buttons (pressed through their call-backs), when there.
void addButtons(FocusPlan& plan, std::initializer_list<std::shared_ptr<Button>> buttons) {
    for (const auto& b : buttons)
        if (b) plan.targets.push_back(focusButton(b));
}

// A button the ring reaches even while it is dark: pressed, a lit one acts
// and a dark one says why it is dark (`why`); nothing else happens.
FocusTarget darkButton(const std::shared_ptr<Button>& button, void (*why)()) {
    FocusTarget target = focusButton(button);
    std::weak_ptr<Button> weak = button;
    target.available = {};
    target.activate = [weak, why] {
        auto b = weak.lock();
        if (!b) return;
        if (b->isEnabled())
            b->click();
        else
            why();
    };
    return target;
}

FocusPlan titlePlan() {
    const auto& v = firstPage::values();
    FocusPlan plan;
    if (v.quitDialog) {
        // Asking before quitting: staying is where the ring starts, and what back does.
        addButtons(plan, {v.btn_quit, v.btn_stay});
        plan.back = v.btn_stay;
        plan.first = v.btn_stay;
        return plan;
    }
    addButtons(plan, {v.btn_start, v.btn_exit});
    plan.first = v.btn_start;
    return plan;
}

// A press (not a repeat) of a key or button the player's controls give "back".
bool isBackKey(const InputEvent& e) {
    controls::Command c;
    const bool press = (e.kind == InputKind::KeyDown && !e.repeat) || e.kind == InputKind::PadDown;
    return press && controls::commandOf(e, controls::Command::PageBack, controls::Command::PageBack, c);
}

// The title's back keys ask before quitting (the exit button itself quits);
// with the question open they go on to the ring, whose back is STAY.
void listenForQuit(const std::shared_ptr<Node>& layer) {
    std::weak_ptr<FirstPage> page = std::dynamic_pointer_cast<FirstPage>(layer);
    auto listener = std::make_shared<InputListener>();
    listener->onInput = [page](const InputEvent& e) {
        auto title = page.lock();
        if (!title || title->isAskingToQuit() || !isBackKey(e)) return false;
        title->askToQuit();
        return true;
    };
    InputDispatcher::shared().addListener(layer, listener);
}

FocusPlan heroPagePlan() {
    const auto& v = roleChoose::values();
    FocusPlan plan;
    if (v.isNowUpgradePage) {
        for (int k = 1; k <= 6; ++k)
            if (const auto& item = v.*roleChoose::kSmallIcons[static_cast<std::size_t>(k - 1)]) {
                // Reaching an item selects it, as a touch would: its details show.
                FocusTarget target = focusTap(item);
                target.reached = target.activate;
                plan.targets.push_back(target);
            }
        if (v.btn_confirmUpgrade)
            plan.targets.push_back(darkButton(v.btn_confirmUpgrade, roleChoose::sayWhyConfirmIsDark));
        addButtons(plan, {v.btn_upgrade_close});
        plan.back = v.btn_upgrade_close;
        if (v.detailIconIndex >= 1 && v.detailIconIndex <= 6)
            plan.first = v.*roleChoose::kSmallIcons[static_cast<std::size_t>(v.detailIconIndex - 1)];
        return plan;
    }
    addButtons(plan, {v.btn_roleChoose_back, v.btn_left, v.roleChoosePlayBtn, v.btn_right, v.btn_upgrade});
    plan.back = v.btn_roleChoose_back;
    // Play for a hero ready to fight; unlock or upgrade otherwise.
    plan.first =
        v.roleChoosePlayBtn && v.roleChoosePlayBtn->isVisible() ? v.roleChoosePlayBtn : v.btn_upgrade;
    return plan;
}

FocusPlan mapPlan() {
    const auto& v = missionChoose::values();
    FocusPlan plan;
    if (v.isAddSmallMissionUi && v.secondMissionBg) {
        const std::shared_ptr<Sprite> icons[] = {v.littleMission1, v.littleMission2, v.littleMission3,
                                                 v.littleMission4, v.littleMission5, v.littleMission6};
        for (int k = 1; k <= 6; ++k) {
            if (!icons[k - 1]) continue;
            // A locked mission is passed over: pressed, it could only click.
            FocusTarget target = focusTap(icons[k - 1]);
            const int stage = v.bigStageNumber;
            target.available = [stage, k] { return missionChoose::isLittleMissionOpen(stage, k); };
            plan.targets.push_back(target);
        }
        addButtons(plan, {v.btn_playSmallMission, v.btn_closeSmallMission});
        plan.back = v.btn_closeSmallMission;
        plan.first = v.btn_playSmallMission;
        return plan;
    }
    plan.targets.push_back(focusButton(v.btn_map_back));
    const std::vector<std::shared_ptr<Sprite>> stages = {v.bigStage1, v.bigStage2, v.bigStage3,
                                                         v.bigStage4, v.bigStage5, v.bigStage6};
    for (const auto& stage : stages)
        if (stage) plan.targets.push_back(focusTap(stage));
    plan.back = v.btn_map_back;
    // The stage of the mission frontier: where a player most likely goes.
    const int frontier = std::clamp(DateSave::unlockBigStageNumber, 1, 6);
    plan.first = stages[static_cast<std::size_t>(frontier - 1)];
    return plan;
}

} // namespace

void attach(sceneFlow::Page page, const std::shared_ptr<Scene>& scene) {
    if (!scene || scene->getChildren().empty()) return;
    const std::shared_ptr<Node> layer = scene->getChildren().front();
    FocusProvider provider;
    if (page != sceneFlow::Page::Battle) controls::attachPageKeys(layer);
    switch (page) {
    case sceneFlow::Page::Title:
        provider = titlePlan;
        listenForQuit(layer);
        break;
    case sceneFlow::Page::HeroSelection:
        provider = heroPagePlan;
        break;
    case sceneFlow::Page::Map:
        provider = mapPlan;
        break;
    case sceneFlow::Page::Battle:
        // The battle brings its own plan, its dialogs', with its keys (BattleKeys).
        return;
    }
    FocusRing::shared().setProvider(layer, provider);
}

} // namespace pageFocus
