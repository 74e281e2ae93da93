// BattleControls: touches turned into hero commands. One all-at-once touch
// handler finds the finger on the attack picture (the chain of four normal
// attacks) or on the move pad (run, slide to turn, stop on release); the four
// skill buttons fire the special attacks on the press, for energy. The rules
// of each command are HeroCommands'; the keys and controllers
// (BattleKeys.cpp) end in the same commands. Once the battle is won or lost
// the skill buttons and the attack picture are put away
// (retireFightControls); the move pad stays, for the coins still to be walked
// over after a win.
//
// Depends on the engine's touches and buttons and on HeroCommands.
#include "battle/BattleScene.h"

#include "battle/BattleValues.h"
#include "battle/HeroCommands.h"

using namespace engine;
using battle::values;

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

void BattleScene::addTouchListener() {
    auto listener = std::make_shared<TouchesListener>();
    listener->onTouchesBegan = [this](const std::vector<Touch*>& touches) { onTouchesBegan(touches); };
    listener->onTouchesMoved = [this](const std::vector<Touch*>& touches) { onTouchesMoved(touches); };
    listener->onTouchesEnded = [this](const std::vector<Touch*>& touches) { onTouchesEnded(touches); };
    // A cancelled touch changes nothing.
    listener->onTouchesCancelled = [](const std::vector<Touch*>&) {};
    addTouchesListener(listener);
}

void BattleScene::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!isCurrentBattle()) return;
    for (const Touch* touch : touches) {
        const Vec2 at = locationIn(*this, *touch);
        // Only the first picture under the finger counts.
        if (isOn(values().btn_attackNormor, at))
            heroCommands::attack(*this);
        else if (isOn(values().btn_to_right, at))
            heroCommands::takeMovePad(*this, true, touch->getId());
        else if (isOn(values().btn_to_left, at))
            heroCommands::takeMovePad(*this, false, touch->getId());
    }
}

void BattleScene::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!isCurrentBattle()) return;
    // The attack picture is not looked at: sliding onto it does not attack.
    for (const Touch* touch : touches) {
        const Vec2 at = locationIn(*this, *touch);
        const bool right = isOn(values().btn_to_right, at);
        if (!right && !isOn(values().btn_to_left, at)) continue;
        heroCommands::slideMovePad(*this, right, touch->getId());
    }
}

void BattleScene::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!isCurrentBattle()) return;
    // Other fingers lifting change nothing.
    for (const Touch* touch : touches)
        heroCommands::releaseMovePad(*this, touch->getId());
}

// --- the end of the fight ---------------------------------------------------------------

void BattleScene::retireFightControls() {
    // Hidden buttons take no touch, and a hidden attack picture is passed over
    // by the touch handler, so a tap on a result dialog's button always
    // reaches that button (skill button 2 lies over its second button).
    for (const auto* button :
         {&values().btn_skill1, &values().btn_skill2, &values().btn_skill3, &values().btn_skill4})
        if (*button) (*button)->setVisible(false);
    if (values().btn_attackNormor) values().btn_attackNormor->setVisible(false);
}

// --- the skill buttons -----------------------------------------------------------------
// They act on the press (began), and only in the battle built last.

void BattleScene::btn_Skill1_Callback(Node*, TouchEventType type) {
    if (type == TouchEventType::BEGAN && isCurrentBattle()) heroCommands::fireSkill(*this, 1);
}

void BattleScene::btn_Skill2_Callback(Node*, TouchEventType type) {
    if (type == TouchEventType::BEGAN && isCurrentBattle()) heroCommands::fireSkill(*this, 2);
}

void BattleScene::btn_Skill3_Callback(Node*, TouchEventType type) {
    if (type == TouchEventType::BEGAN && isCurrentBattle()) heroCommands::fireSkill(*this, 3);
}

void BattleScene::btn_Skill4_Callback(Node*, TouchEventType type) {
    if (type == TouchEventType::BEGAN && isCurrentBattle()) heroCommands::fireSkill(*this, 4);
}
