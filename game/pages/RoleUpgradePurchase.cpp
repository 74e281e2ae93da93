// RoleUpgradePurchase: the upgrade page's confirm button — buys one level of
// the selected item for the hero on the carousel, sets the fixed hit points or
// attack of a new power or normal-attack level, shows the new figures,
// refreshes the page and saves; a dark one says why (ReasonNote). Depends on
// the carousel's values (RoleChoosePage.h), the item table
// (RoleUpgradeItems.h), DateSave, HeroRecords and ReasonNote.
#include "audio/GameSound.h"
#include "pages/RoleChoosePage.h"
#include "pages/RoleUpgradeItems.h"
#include "state/DateSave.h"
#include "state/HeroRecords.h"
#include "ui/PageKit.h"
#include "ui/ReasonNote.h"

#include <string>

using namespace engine;
using pageKit::decimalText;
using pageKit::popNode;
using namespace roleChoose;

namespace {

const char* const kBuySound = "sound/skillup.mp3";

} // namespace

void roleChoose::sayWhyConfirmIsDarkIn(const Values& v) {
    if (Button* confirm = v.btn_confirmUpgrade.get())
        reasonNote::showAbove(*confirm, reasonNote::kNotEnoughCoins);
}

void roleChoose::sayWhyConfirmIsDark() {
    sayWhyConfirmIsDarkIn(values());
}

void RoleChoosePage::btnConfirmUpgradeCallback(Node*, TouchEventType type) {
    Values& v = values_;
    // The confirm button stays in reach while the banner slides away, and a
    // turn may already name the next slot: it would buy for a hero not on
    // show, perhaps a locked one, and save that slot as the chosen hero.
    if (type != TouchEventType::ENDED || v.isMoving) return;
    const int hero = v.roleIndex, item = v.detailIconIndex;
    int* level = roleUpgrade::levelOf(hero, item);
    // No price at the top level (nor for a level out of range): nothing to buy.
    const auto price = roleUpgrade::nextLevelPrice(hero, item);
    if (level && price && DateSave::money >= *price) {
        gameSound::playEffect(kBuySound);
        DateSave::money -= *price;
        *level += 1;
        if (const auto hit = heroRecords::heroAttributes(hero)) {
            if (item == roleUpgrade::kPowerItem) {
                if (auto life = roleUpgrade::lifeAtPowerLevel(hero, *level)) *hit->life = *life;
            } else if (item == roleUpgrade::kNormalAttackItem) {
                if (auto attack = roleUpgrade::attackAtNormalAttackLevel(hero, *level))
                    *hit->attack = *attack;
            }
        }
        if (v.label_moneyTotal) v.label_moneyTotal->setString(decimalText(DateSave::money));
        popNode(v.detailIcon.get());
    }

    // Shown, refreshed and saved on every press, also when nothing was bought.
    showAttributes(hero);
    changeDetailRelationPart();
    DateSave::saveData();
}
