// RoleUnlock: the "UNLOCK" button of a locked hero on the hero selection page
// — spends 5000 coins, unlocks the hero at once (figures shown, lock taken
// off, play button shown, the button turned into "UPGRADE"). It saves
// nothing: the page's play button or a purchase does. Depends on the
// carousel's values (RoleChoosePage.h), DateSave, HeroRecords and ReasonNote
// (the word shown when the coins fall short).
#include "audio/GameSound.h"
#include "pages/RoleChoosePage.h"
#include "state/DateSave.h"
#include "state/HeroRecords.h"
#include "ui/PageKit.h"
#include "ui/ReasonNote.h"

#include <string>

using namespace engine;
using pageKit::decimalText;
using namespace roleChoose;

namespace {

const char* const kUnlockSound = "sound/updatecall.mp3";

} // namespace

void RoleChoosePage::btnUnlockCallback(Node*, TouchEventType type) {
    Values& v = values_;
    if (type != TouchEventType::ENDED) return;
    // Refused during a turn still bringing the hero in; with too few coins
    // the button says so for a moment.
    if (v.isMoving) return;
    if (DateSave::money < heroRecords::kHeroUnlockPrice) {
        if (v.btn_upgrade) reasonNote::showAbove(*v.btn_upgrade, reasonNote::kNotEnoughCoins);
        return;
    }
    bool* unlocked = heroRecords::heroUnlockFlag(v.roleIndex);
    if (!unlocked) return;

    gameSound::playEffect(kUnlockSound);
    DateSave::money -= heroRecords::kHeroUnlockPrice;
    if (v.label_moneyTotal) v.label_moneyTotal->setString(decimalText(DateSave::money));
    *unlocked = true;
    // The slot now shows as any unlocked hero's: figures, no lock, play, "UPGRADE".
    showRoleStatus(v.roleIndex);
}
