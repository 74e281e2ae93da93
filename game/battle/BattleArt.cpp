// BattleArt: the list of a battle's later art, from the catalogues.
#include "battle/BattleArt.h"

#include "battle/BattleRules.h"
#include "engine/render/PageArt.h"
#include "fighters/EnemyCatalogue.h"
#include "fighters/RoleCatalogue.h"
#include "state/DateSave.h"

#include <set>

namespace battleArt {

namespace {

// Pictures and sheets every battle shows sooner or later.
constexpr const char* kPictures[] = {
    "monster_harm_num.png", "roleBeHitNum.png", "reduce1.png",    "sprite_go.png",
    "finger_go.png",        "result_pasue.png", "result_win.png", "result_loose.png",
    "btn_mission_bg.png",   "shadow.png",       "hit_flash.png",
};
// Each row is a plist and then its texture, the order in which nameAhead passes them to nameSheet.
constexpr const char* kSheets[][2] = {
    {"AttackHit.plist", "AttackHit.png"},
    {"gold.plist", "gold.png"},
    {"chijinbi.plist", "chijinbi.png"},
};

// The kinds the mission's waves can send, by the wave director's own rule.
void nameEnemyKinds() {
    engine::PageArt& art = engine::PageArt::shared();
    // Read from DateSave rather than passed in, so both numbers must already be those of the
    // battle being built when nameAhead is called.
    const float base =
        battleRules::baseKind(DateSave::nowPlayBigStageNumber, DateSave::nowPlayLittleMissionNumber);
    // The rule is sampled at 0, 1/3, 2/3 and 1 for each side, eight calls in all. The set folds
    // repeated answers together, so a kind's sheets are looked up once.
    std::set<int> kinds;
    for (int step = 0; step <= 3; ++step)
        for (bool fromLeft : {true, false})
            kinds.insert(battleRules::enemyKind(base, static_cast<float>(step) / 3.0f, fromLeft));
    for (int kind : kinds) {
        const EnemyKindRow* row = enemyKindRow(kind);
        // A kind without a catalogue row adds no art, and the remaining kinds are still named.
        if (!row) continue;
        for (int m = 0; m < kEnemyMotionCount; ++m) {
            const LoopAnimDesc loop = enemyLoopAnim(*row, static_cast<EnemyMotion>(m));
            // An empty plist name marks a motion without a sheet. The test reads the first
            // character, so the pointer itself must never be null.
            if (*loop.plist) art.nameSheet(loop.plist, loop.png);
        }
        const BodyAnimDesc attack = enemyAttackBody(*row);
        if (*attack.plist) art.nameSheet(attack.plist, attack.png);
        // Only the sheet names of this result are used here.
        const EnemyEffectDesc effect = enemyAttackEffect(*row, 0, 0);
        if (*effect.plist) art.nameSheet(effect.plist, effect.png);
    }
    // Outside the loop, so it is named whichever kinds the waves send.
    art.nameSheet("mon3/meffect_3_1.plist", "mon3/meffect_3_1.png"); // the shooter's muzzle flash
}

} // namespace

void nameAhead(int roleType) {
    engine::PageArt& art = engine::PageArt::shared();
    for (const char* picture : kPictures)
        art.namePicture(picture);
    for (const auto& sheet : kSheets)
        art.nameSheet(sheet[0], sheet[1]);
    nameEnemyKinds();
    // An unknown roleType gives no row and skips only the hero's sheets.
    if (const HeroRow* hero = findHeroRow(roleType))
        for (const HeroEffectRow& effect : hero->specialEffect)
            if (effect.lastFrame > 0 && *effect.plist) art.nameSheet(effect.plist, effect.png);
    if (const HeroRow* hero = findHeroRow(roleType))
        for (const HeroShowRow& show : hero->specialShow)
            if (show.exists()) art.nameSheet(show.plist, show.png);
}

} // namespace battleArt
