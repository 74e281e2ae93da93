// BattleLayout: the battle's screen-anchored nodes placed for a new screen size.
#include "battle/BattleLayout.h"

#include "battle/BattleScene.h"
#include "battle/BattleValues.h"
#include "battle/ProgressView.h"
#include "ui/PageKit.h"

#include <array>

using namespace engine;
using battle::values;
using pageKit::share;

namespace battleLayout {

void place(BattleScene& battle, Size vs) {
    auto& v = values();
    if (Node* box = battle.moneyLabel ? battle.moneyLabel->getParent() : nullptr) {
        const Size bs = box->getContentSize();
        box->setPosition(vs.width - bs.width * 0.5f, vs.height - bs.height * 0.5f);
    }
    if (battle.comboNumberLabel) battle.comboNumberLabel->setPosition(share(vs, 0.96f, 0.7f));
    if (battle.comboLabel) battle.comboLabel->setPosition(share(vs, 0.88f, 0.7f));
    if (v.btn_attackNormor) {
        const Size as = v.btn_attackNormor->getContentSize();
        v.btn_attackNormor->setPosition(vs.width - as.width * 0.6f, as.height * 0.6f);
    }
    if (v.btn_to_right) v.btn_to_right->setPosition(share(vs, 0.35f, 0.12f));
    if (v.btn_to_left) v.btn_to_left->setPosition(share(vs, 0.15f, 0.12f));
    const std::array<Button*, 4> skills = {v.btn_skill1.get(), v.btn_skill2.get(), v.btn_skill3.get(),
                                           v.btn_skill4.get()};
    for (std::size_t k = 0; k < skills.size(); ++k)
        if (skills[k]) skills[k]->setPosition(share(vs, kSkillPlaces[k].x, kSkillPlaces[k].y));
    if (v.btn_pause) v.btn_pause->setPosition(share(vs, 0.5f, 0.95f));
    if (Node* frame = v.redBlood_pProgressView ? v.redBlood_pProgressView->getParent() : nullptr) {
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
