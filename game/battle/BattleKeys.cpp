// BattleKeys: the battle's listener of keys and controllers (its bindings: Controls.h).
#include "battle/BattleKeys.h"
#include "battle/BattlePause.h"

#include "battle/BattleScene.h"
#include "battle/HeroCommands.h"
#include "engine/input/InputDispatcher.h"
#include "engine/ui/FocusRing.h"
#include "ui/Controls.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace battleKeys {

namespace {

// The skill button of a skill command.
Button* skillButton(const BattleControls& controls, Command command) {
    switch (command) {
    case Command::Skill1:
        return controls.btn_skill1.get();
    case Command::Skill2:
        return controls.btn_skill2.get();
    case Command::Skill3:
        return controls.btn_skill3.get();
    case Command::Skill4:
        return controls.btn_skill4.get();
    default:
        return nullptr;
    }
}

// One key or button holding a direction of the move pad.
struct Hold {
    int code;   // the key or the controller button
    bool right; // the side it holds
};

// The listener of one battle: what each holder (the keyboard, every
// controller) holds of the move pad, in the order pressed; the last counts.
class BattleInput {
  public:
    explicit BattleInput(const std::shared_ptr<BattleScene>& battle) : battle_(battle) {}

    bool onInput(const InputEvent& e) {
        // Only the battle on screen: one being replaced (a retry's
        // transition) takes no more keys.
        auto battle = battle_.lock();
        if (!battle || !battle->isRunning()) return false;
        const BattleControls& controls = battle->controls;
        const bool stopped = battle->battleEnd.isStopped;
        if (e.kind == InputKind::FocusLost) {
            // The player looked away: a running battle pauses as its button would.
            pauseRunningBattle();
            return true;
        }
        const Command command = commandOf(e);
        if (command == Command::None) return false;
        const int holder = e.pad >= 0 ? controllerHolder(e.pad) : kKeyboardHolder;
        const int code = e.isKey() ? static_cast<int>(e.key) : static_cast<int>(e.button);
        const bool down = e.kind == InputKind::KeyDown || e.kind == InputKind::PadDown;

        if (!down) {
            // A lift always lets go of what the key held, as a finger lifted
            // while the pause dialog is open does.
            if (command == Command::MoveLeft || command == Command::MoveRight) letGo(*battle, holder, code);
            if (Button* skill = skillButton(controls, command)) skill->pressEnded();
            return true;
        }
        if (stopped) {
            // The dialog's turn: the pause keys close the pause dialog, the rest walk it.
            if (command == Command::Pause && !e.repeat) {
                if (auto* scene = dynamic_cast<Scene*>(battle->getParent()))
                    FocusRing::shared().goBack(scene);
                return true;
            }
            // After a win the field still runs and the move pad still walks
            // the hero over the coins left: a direction takes it, and walks
            // the dialog as well.
            const bool move = command == Command::MoveLeft || command == Command::MoveRight;
            if (move && !e.repeat && battle->isUpdateScheduled())
                take(*battle, holder, code, command == Command::MoveRight);
            return false;
        }
        if (e.repeat) return true; // a key held down is one press
        switch (command) {
        case Command::MoveLeft:
        case Command::MoveRight:
            take(*battle, holder, code, command == Command::MoveRight);
            break;
        case Command::Attack:
            heroCommands::attack(*battle);
            break;
        case Command::Pause:
            if (controls.btn_pause) controls.btn_pause->click();
            break;
        default:
            if (Button* skill = skillButton(controls, command)) skill->pressBegan();
            break;
        }
        return true;
    }

    // Every frame a held direction slides on the pad, as a resting finger
    // would, while the battle's frame runs (fighting, and after a win).
    void onFrame() {
        auto battle = battle_.lock();
        if (!battle || !battle->isRunning() || !battle->isUpdateScheduled()) return;
        for (const auto& [holder, holds] : holds_)
            if (!holds.empty()) heroCommands::slideMovePad(*battle, holds.back().right, holder);
    }

  private:
    void take(BattleScene& battle, int holder, int code, bool right) {
        auto& holds = holds_[holder];
        if (std::any_of(holds.begin(), holds.end(), [code](const Hold& h) { return h.code == code; })) return;
        const bool first = holds.empty();
        holds.push_back({code, right});
        if (first)
            heroCommands::takeMovePad(battle, right, holder);
        else
            heroCommands::slideMovePad(battle, right, holder);
    }

    void letGo(BattleScene& battle, int holder, int code) {
        auto it = holds_.find(holder);
        if (it == holds_.end()) return;
        auto& holds = it->second;
        const auto before = holds.size();
        std::erase_if(holds, [code](const Hold& h) { return h.code == code; });
        if (holds.size() == before) return; // it held nothing (pressed during a dialog)
        if (holds.empty())
            heroCommands::releaseMovePad(battle, holder);
        else
            heroCommands::slideMovePad(battle, holds.back().right, holder);
    }

    std::weak_ptr<BattleScene> battle_;
    std::map<int, std::vector<Hold>> holds_; // by holder
};

// Every button under `node` but the battle's own controls.
void collectDialogButtons(const BattleControls& c, Node& node, std::vector<std::shared_ptr<Button>>& out) {
    for (const auto& child : node.getChildren()) {
        auto button = std::dynamic_pointer_cast<Button>(child);
        const bool control =
            button && (button == c.btn_skill1 || button == c.btn_skill2 || button == c.btn_skill3 ||
                       button == c.btn_skill4 || button == c.btn_pause);
        if (button && !control && button->hasTouchEventListener()) out.push_back(button);
        collectDialogButtons(c, *child, out);
    }
}

std::shared_ptr<Button> titled(const std::vector<std::shared_ptr<Button>>& buttons,
                               const std::string& title) {
    for (const auto& b : buttons)
        if (b->getTitleText() == title) return b;
    return nullptr;
}

// The ring walks the open dialog's buttons: the pause dialog's, with
// "RESUME" as its back and start; else a result dialog's, starting on
// "CONTINUE" or "RETRY". Without a dialog there is nothing to walk.
FocusPlan dialogPlan(const std::weak_ptr<BattleScene>& weak) {
    FocusPlan plan;
    auto battle = weak.lock();
    // A dialog is open only while the battle is stopped (the ring then has
    // nothing to walk, and the field's nodes are not searched every frame).
    if (!battle || !battle->isRunning() || !battle->battleEnd.isStopped) return plan;
    std::vector<std::shared_ptr<Button>> buttons;
    if (const auto& pause = battle->battleEnd.gamePasue) {
        collectDialogButtons(battle->controls, *pause, buttons);
        plan.back = titled(buttons, "RESUME");
        plan.first = plan.back;
    } else {
        collectDialogButtons(battle->controls, *battle, buttons);
        plan.first = titled(buttons, "CONTINUE");
        if (!plan.first) plan.first = titled(buttons, "RETRY");
    }
    for (const auto& b : buttons)
        plan.targets.push_back(focusButton(b));
    return plan;
}

} // namespace

Command commandOf(const InputEvent& e) {
    // The player's keys (Controls.h), the defaults of the table above unless changed.
    controls::Command c;
    if (!controls::commandOf(e, controls::Command::MoveLeft, controls::Command::Pause, c))
        return Command::None;
    switch (c) {
    case controls::Command::MoveLeft:
        return Command::MoveLeft;
    case controls::Command::MoveRight:
        return Command::MoveRight;
    case controls::Command::Attack:
        return Command::Attack;
    case controls::Command::Skill1:
        return Command::Skill1;
    case controls::Command::Skill2:
        return Command::Skill2;
    case controls::Command::Skill3:
        return Command::Skill3;
    case controls::Command::Skill4:
        return Command::Skill4;
    case controls::Command::Pause:
        return Command::Pause;
    default:
        return Command::None;
    }
}

void attach(const std::shared_ptr<BattleScene>& battle) {
    if (!battle) return;
    auto input = std::make_shared<BattleInput>(battle);
    auto listener = std::make_shared<InputListener>();
    listener->onInput = [input](const InputEvent& e) { return input->onInput(e); };
    listener->onFrame = [input] { input->onFrame(); };
    // The dialogs' keys reach the ring through the pages' listener, heard after the battle's.
    controls::attachPageKeys(battle);
    InputDispatcher::shared().addListener(battle, listener);
    std::weak_ptr<BattleScene> weak = battle;
    FocusRing::shared().setProvider(battle, [weak] { return dialogPlan(weak); });
}

} // namespace battleKeys
