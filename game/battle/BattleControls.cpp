// BattleControls: the touch handler, the skill buttons' handlers, the
// relighting of the skill buttons and the controls put away at the end.
#include "battle/BattleControls.h"

#include "battle/BattleRules.h"
#include "battle/BattleScene.h"
#include "battle/HeroCommands.h"

#include <array>
#include <cstddef>

using namespace engine;

namespace {

// The touch in the battle layer's own space (the scene may be shaken).
Vec2 locationIn(const Node& layer, const Touch& touch) {
    return layer.convertToNodeSpace(touch.getLocation());
}

// A hidden picture (the attack picture of a battle that is over) takes no touch.
bool isOn(const std::shared_ptr<Sprite>& picture, Vec2 at) {
    return picture && picture->isVisible() && picture->getBoundingBox().containsPoint(at);
}

} // namespace

// --- the touch handler -----------------------------------------------------------------

void BattleControls::addTouchListener() {
    auto listener = std::make_shared<TouchesListener>();
    // The listener belongs to the battle layer, which owns these controls.
    listener->onTouchesBegan = [this](const std::vector<Touch*>& touches) { onTouchesBegan(touches); };
    listener->onTouchesMoved = [this](const std::vector<Touch*>& touches) { onTouchesMoved(touches); };
    listener->onTouchesEnded = [this](const std::vector<Touch*>& touches) { onTouchesEnded(touches); };
    // A cancelled touch changes nothing.
    listener->onTouchesCancelled = [](const std::vector<Touch*>&) {};
    battle_.addTouchesListener(listener);
}

void BattleControls::onTouchesBegan(const std::vector<Touch*>& touches) {
    for (const Touch* touch : touches) {
        const Vec2 at = locationIn(battle_, *touch);
        // Only the first picture under the finger counts.
        if (isOn(btn_attackNormor, at))
            heroCommands::attack(battle_);
        else if (isOn(btn_to_right, at))
            heroCommands::takeMovePad(battle_, true, touch->getId());
        else if (isOn(btn_to_left, at))
            heroCommands::takeMovePad(battle_, false, touch->getId());
    }
}

void BattleControls::onTouchesMoved(const std::vector<Touch*>& touches) {
    // The attack picture is not looked at: sliding onto it does not attack.
    for (const Touch* touch : touches) {
        const Vec2 at = locationIn(battle_, *touch);
        const bool right = isOn(btn_to_right, at);
        if (!right && !isOn(btn_to_left, at)) continue;
        heroCommands::slideMovePad(battle_, right, touch->getId());
    }
}

void BattleControls::onTouchesEnded(const std::vector<Touch*>& touches) {
    // Other fingers lifting change nothing.
    for (const Touch* touch : touches)
        heroCommands::releaseMovePad(battle_, touch->getId());
}

// --- the end of the fight ---------------------------------------------------------------

namespace {
constexpr int kRetiredPadZ = 990; // behind the result dialogs (999)
} // namespace

void BattleControls::retireFightControls() {
    // Hidden buttons take no touch, and a hidden attack picture is passed over
    // by the touch handler, so a tap on a result dialog's button always
    // reaches that button (skill button 2 lies over its second button).
    for (const auto* button : {&btn_skill1, &btn_skill2, &btn_skill3, &btn_skill4})
        if (*button) (*button)->setVisible(false);
    if (btn_attackNormor) btn_attackNormor->setVisible(false);
    // The move pad stays (it still takes its touches) but goes behind the
    // result dialog and its veil, so it never covers the dialog's lower edge.
    for (const auto* pad : {&btn_to_left, &btn_to_right})
        if (*pad) (*pad)->setLocalZOrder(kRetiredPadZ);
}

// --- the skill buttons -----------------------------------------------------------------
// They act on the press (began).

void BattleControls::btn_Skill1_Callback(Node*, TouchEventType type) {
    if (type == TouchEventType::BEGAN) heroCommands::fireSkill(battle_, 1);
}

void BattleControls::btn_Skill2_Callback(Node*, TouchEventType type) {
    if (type == TouchEventType::BEGAN) heroCommands::fireSkill(battle_, 2);
}

void BattleControls::btn_Skill3_Callback(Node*, TouchEventType type) {
    if (type == TouchEventType::BEGAN) heroCommands::fireSkill(battle_, 3);
}

void BattleControls::btn_Skill4_Callback(Node*, TouchEventType type) {
    if (type == TouchEventType::BEGAN) heroCommands::fireSkill(battle_, 4);
}

// --- the skills light up again -----------------------------------------------------------

void BattleControls::updateSkillButtons(int energy) {
    const std::array<Button*, 4> buttons = {btn_skill1.get(), btn_skill2.get(), btn_skill3.get(),
                                            btn_skill4.get()};
    const std::array<bool, 4> lit = battleRules::skillsLitAt(energy);
    for (std::size_t k = 0; k < buttons.size(); ++k)
        if (lit[k]) buttons[k]->setEnabled(true);
}
