// BattleArt: the list of a battle's later art, from the catalogues.
#include "battle/BattleArt.h"

#include "engine/render/PageArt.h"
#include "fighters/EnemyCatalogue.h"
#include "fighters/RoleCatalogue.h"
#include "state/DateSave.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace battleArt {

namespace {

// Pictures and sheets every battle shows sooner or later.
constexpr const char* kPictures[] = {
    "monster_harm_num.png", "roleBeHitNum.png", "reduce1.png",      "sprite_go.png",      "finger_go.png",
    "result_pasue.png",     "result_win.png",   "result_loose.png", "btn_mission_bg.png", "shadow.png",
};
constexpr const char* kSheets[][2] = {
    {"AttackHit.plist", "AttackHit.png"},
    {"gold.plist", "gold.png"},
    {"chijinbi.plist", "chijinbi.png"},
};

// The kinds the mission's waves can send: the wave director draws
// floor(base + 3 r) for r in [0, 1] and sends kinds 1 and 2 in place of
// those without art of their own.
void nameEnemyKinds() {
    engine::PageArt& art = engine::PageArt::shared();
    const int base = (DateSave::nowPlayBigStageNumber - 1) * 2 + DateSave::nowPlayLittleMissionNumber / 3;
    for (int drawn = base; drawn <= base + 3; ++drawn) {
        const bool own = drawn >= 1 && drawn <= kEnemyKindCount;
        const int kinds[2] = {own ? drawn : 1, own ? drawn : 2};
        for (int kind : kinds) {
            for (int m = 0; m < kEnemyMotionCount; ++m) {
                const LoopAnimDesc loop = enemyLoopAnim(kind, static_cast<EnemyMotion>(m));
                art.nameSheet(loop.plist, loop.png);
            }
            const BodyAnimDesc attack = enemyAttackBody(kind);
            art.nameSheet(attack.plist, attack.png);
            const EnemyEffectDesc effect = enemyAttackEffect(kind, 0, 0);
            if (*effect.plist) art.nameSheet(effect.plist, effect.png);
        }
    }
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
    if (const HeroRow* hero = findHeroRow(roleType))
        for (const HeroEffectRow& effect : hero->specialEffect)
            if (effect.lastFrame > 0 && *effect.plist) art.nameSheet(effect.plist, effect.png);
}

} // namespace battleArt
