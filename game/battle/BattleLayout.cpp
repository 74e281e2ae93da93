// BattleLayout: the battle's screen-anchored nodes placed for a new screen size.
#include "battle/BattleLayout.h"

#include "battle/BattleScene.h"
#include "battle/ProgressView.h"
#include "ui/PageKit.h"

#include <array>

using namespace engine;
using pageKit::share;

namespace battleLayout {

void place(BattleScene& battle, Size vs) {
    BattleControls& c = battle.controls;
    if (Node* box = battle.coinField.moneyLabel ? battle.coinField.moneyLabel->getParent() : nullptr) {
        const Size bs = box->getContentSize();
        box->setPosition(vs.width - bs.width * 0.5f, vs.height - bs.height * 0.5f);
    }
    if (battle.hitShow.comboNumberLabel) battle.hitShow.comboNumberLabel->setPosition(share(vs, 0.96f, 0.7f));
    if (battle.hitShow.comboLabel) battle.hitShow.comboLabel->setPosition(share(vs, 0.88f, 0.7f));
    if (c.btn_attackNormor) {
        const Size as = c.btn_attackNormor->getContentSize();
        c.btn_attackNormor->setPosition(vs.width - as.width * 0.6f, as.height * 0.6f);
    }
    if (c.btn_to_right) c.btn_to_right->setPosition(share(vs, 0.35f, 0.12f));
    if (c.btn_to_left) c.btn_to_left->setPosition(share(vs, 0.15f, 0.12f));
    const std::array<Button*, 4> skills = {c.btn_skill1.get(), c.btn_skill2.get(), c.btn_skill3.get(),
                                           c.btn_skill4.get()};
    for (std::size_t k = 0; k < skills.size(); ++k)
        if (skills[k]) skills[k]->setPosition(share(vs, kSkillPlaces[k].x, kSkillPlaces[k].y));
    if (c.btn_pause) c.btn_pause->setPosition(share(vs, 0.5f, 0.95f));
    const auto& bar = battle.hitJudge.redBlood_pProgressView;
    if (Node* frame = bar ? bar->getParent() : nullptr) {
        const Size fs = frame->getContentSize();
        frame->setPosition(fs.width * 0.5f, vs.height - fs.height * 0.5f);
    }
    for (const auto& child : battle.getChildren())
        if (child->getName() == kDialogName) child->setPosition(share(vs, 0.5f, 0.5f));
}

void attach(const std::shared_ptr<BattleScene>& battle) {
    std::weak_ptr<BattleScene> weak = battle;
    pageKit::relayOnResize(battle, [weak](Size vs) {
        if (auto b = weak.lock()) place(*b, vs);
    });
}

} // namespace battleLayout
