// BattleLayout: the battle's screen-anchored nodes placed for a new screen size.
#include "battle/BattleLayout.h"

#include "battle/BattleScene.h"
#include "battle/ProgressView.h"
#include "ui/PageKit.h"

#include <algorithm>
#include <array>

using namespace engine;
using pageKit::share;

namespace battleLayout {

namespace {

constexpr float kDesignWidth = 960;   // the width the skill buttons' shares were made for
constexpr float kSkillEdgeMargin = 6; // button 4 keeps this far from the right edge
constexpr float kComboRightOfWidth = 0.96f;
constexpr float kComboYOfHeight = 0.8f;
constexpr float kComboGap = 8; // between the word and its count, design units

// How far the whole row shifts left so that button 4 ends 6 units inside a 960-wide screen. For a
// width of 100: 921.6 + 50 + 6 - 960 = 17.6. Widths under 64.8 already fit and give 0.
float skillShapeInset(float buttonWidth) {
    const Vec2 last = kSkillPlaces.back();
    return std::max(0.0f, last.x * kDesignWidth + 0.5f * buttonWidth + kSkillEdgeMargin - kDesignWidth);
}

} // namespace

Vec2 skillButtonPlace(Size vs, Vec2 place, float buttonWidth) {
    const float byShare = place.x * vs.width;
    // Keeps the button's distance from the right edge as it is at 960. With a width of 100 on a
    // 1280 screen, button 4 gets min(1228.8, 1224) and keeps the shape, while button 1 gets
    // min(960, 1022.4) and keeps its share. The inset comes from the caller's own button width, so
    // the spacing holds only among buttons of equal width.
    const float byShape = vs.width - (1.0f - place.x) * kDesignWidth - skillShapeInset(buttonWidth);
    return {std::min(byShare, byShape), place.y * vs.height};
}

Vec2 comboNumberPlace(Size vs, float numberRoom) {
    return {kComboRightOfWidth * vs.width - numberRoom, kComboYOfHeight * vs.height};
}

Vec2 comboWordPlace(Size vs, float numberRoom) {
    return {kComboRightOfWidth * vs.width - numberRoom - kComboGap, kComboYOfHeight * vs.height};
}

// Each position is worked out from `vs` alone, never from the old one, so repeated resizes do not
// add up. The shares written here repeat those in BattleScene's build steps; change both together,
// or the controls jump at the first resize.
void place(BattleScene& battle, Size vs) {
    BattleControls& c = battle.controls;
    // The counter's box is reached through its coin, and moving it carries the coin and number
    // along.
    if (Node* box = battle.coinField.moneyIcon ? battle.coinField.moneyIcon->getParent() : nullptr) {
        const Size bs = box->getContentSize();
        box->setPosition(vs.width - bs.width * 0.5f, vs.height - bs.height * 0.5f);
    }
    const float room = battle.hitShow.comboNumberRoom;
    if (battle.hitShow.comboNumberLabel)
        battle.hitShow.comboNumberLabel->setPosition(comboNumberPlace(vs, room));
    if (battle.hitShow.comboLabel) battle.hitShow.comboLabel->setPosition(comboWordPlace(vs, room));
    if (c.btn_attackNormor) {
        const Size as = c.btn_attackNormor->getContentSize();
        c.btn_attackNormor->setPosition(vs.width - as.width * 0.6f, as.height * 0.6f);
    }
    if (c.btn_to_right) c.btn_to_right->setPosition(share(vs, 0.35f, 0.12f));
    if (c.btn_to_left) c.btn_to_left->setPosition(share(vs, 0.15f, 0.12f));
    const std::array<Button*, 4> skills = {c.btn_skill1.get(), c.btn_skill2.get(), c.btn_skill3.get(),
                                           c.btn_skill4.get()};
    for (std::size_t k = 0; k < skills.size(); ++k)
        if (skills[k])
            skills[k]->setPosition(skillButtonPlace(vs, kSkillPlaces[k], skills[k]->getContentSize().width));
    if (c.btn_pause) c.btn_pause->setPosition(share(vs, 0.5f, 0.95f));
    // The life bar's parent is the portrait frame, whose children (bars, wave count, face) move
    // with it.
    const auto& bar = battle.hitJudge.redBlood_pProgressView;
    if (Node* frame = bar ? bar->getParent() : nullptr) {
        const Size fs = frame->getContentSize();
        frame->setPosition(fs.width * 0.5f, vs.height - fs.height * 0.5f);
    }
    for (const auto& child : battle.getChildren())
        if (child->getName() == kDialogName) child->setPosition(share(vs, 0.5f, 0.5f));
}

void attach(const std::shared_ptr<BattleScene>& battle) {
    // Held weakly, so the call-back does not keep the battle alive and does nothing once it is
    // gone.
    std::weak_ptr<BattleScene> weak = battle;
    pageKit::relayOnResize(battle, [weak](Size vs) {
        if (auto b = weak.lock()) place(*b, vs);
    });
}

} // namespace battleLayout
