// RoleCatalogue: the rows of heroes 1 (Taluve), 2 (Yul) and 3 (Durno) and the
// one piece of code that writes a row into a RoleFighter.
#include "fighters/RoleCatalogue.h"

#include "engine/base/Log.h"
#include "state/DateSave.h"

#include <algorithm>

namespace {

// Hero 2's lunges: attack 1 steps in a little, special 4 rushes far forward.
constexpr AttackLunge kNoLunge{};
constexpr AttackLunge kYulJabStep{0.02f, 0.1f};
constexpr AttackLunge kYulRush{0.3f, 0.38f};

// Columns of an attack row: prefix, first frame, last frame, seconds per
// frame, hit frames in slot order, lunge.
// Columns of an effect row: sheet, texture, prefix, blank frames, last frame,
// seconds per frame, x offset (share of width), y offset (share of height),
// further forward shift (share of width).
const std::array<HeroRow, 3> kHeroes{{
    {
        .roleType = 1,
        .plist = "role1/Taluve.plist",
        .png = "role1/Taluve.png",
        .startIdle = {"Taluve_Idle_", 1, 4, 0.1f},
        .idle = {"Taluve_Idle_", 4, 0.15f},
        .walk = {"Taluve_Walk_", 6, 0.15f},
        .hurt = {"Taluve_Hurt_", 2, 0.1f},
        .knockDown = {"Taluve_KnockDown_", 6, 0.1f},
        .normal = {{
            {"Taluve_NAttack_", 1, 2, 0.1f, {1, 2, 2}, kNoLunge},
            {"Taluve_NAttack_", 3, 5, 0.1f, {3, 3, 4}, kNoLunge},
            {"Taluve_NAttack_", 6, 12, 0.1f, {8, 9, 12}, kNoLunge},
            {"Taluve_NAttack_", 9, 12, 0.05f, {3, 5, 8, 9, 10, 11}, kNoLunge},
        }},
        .special = {{
            {"Taluve_Skill04_", 1, 18, 0.1f, {2, 3, 4, 5, 6, 7, 8, 9}, kNoLunge},
            {"Taluve_Skill02_", 1, 8, 0.1f, {3, 5, 6, 7, 8, 9, 10, 11, 12, 13}, kNoLunge},
            {"Taluve_Skill03_",
             1,
             14,
             0.1f,
             {6, 8, 9, 11, 12, 13, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25},
             kNoLunge},
            {"Taluve_Skill05_",
             1,
             43,
             0.1f,
             {2, 5, 6, 8, 12, 15, 16, 18, 21, 26, 28, 31, 36, 38, 41, 43},
             kNoLunge},
        }},
        .specialEffect = {},
        .effectScale = {1, 1, 0.6f, 1},
        .normalRange = 0.5f,
        .specialRange = {0.5f, 0.5f, 0.5f, 0.5f},
        .powerByLevel =
            {{{160, 280, 500, 700}, {160, 280, 560, 860}, {500, 600, 860, 960}, {100, 200, 300, 500}}},
        .specialLevel = {&DateSave::role1_specialAttack_1_level, &DateSave::role1_specialAttack_2_level,
                         &DateSave::role1_specialAttack_3_level, &DateSave::role1_specialAttack_4_level},
    },
    {
        .roleType = 2,
        .plist = "role2/Yul.plist",
        .png = "role2/Yul.png",
        .startIdle = {"Yul_Idle_0", 1, 4, 0.15f},
        .idle = {"Yul_Idle_0", 4, 0.15f},
        .walk = {"Yul_Walk_", 6, 0.1f},
        .hurt = {"Yul_Hurt_", 2, 0.1f},
        .knockDown = {"Yul_KnockDown_0", 6, 0.1f},
        .normal = {{
            {"Yul_NAttack_0", 1, 3, 0.1f, {1, 2, 3}, kYulJabStep},
            {"Yul_NAttack_0", 4, 6, 0.1f, {4, 5, 6}, kNoLunge},
            {"Yul_NAttack_0", 8, 15, 0.1f, {8, 8, 11, 12, 13, 15}, kNoLunge},
            {"bolvanto_normalAttack4_", 0, 11, 0.05f, {2, 3, 5, 6, 7, 8}, kNoLunge},
        }},
        .special = {{
            {"Yul_Skill01_0", 1, 13, 0.1f, {1, 2, 3, 4, 5, 5}, kNoLunge},
            {"Yul_Skill02_0", 1, 9, 0.1f, {1, 2, 3, 4, 5, 6, 7, 8, 11}, kNoLunge},
            {"Yul_Skill03_0",
             1,
             22,
             0.1f,
             {2, 3, 4, 5, 6, 6, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19},
             kNoLunge},
            {"Yul_Skill05_0", 1, 8, 0.1f, {1, 2, 3, 4, 5, 6, 7, 8}, kYulRush},
        }},
        .specialEffect = {{
            {},
            {"role2/bolvanto0.plist", "role2/bolvanto0.png", "bolvanto_attackMethod2_", 20, 29, 0.05f, 0.09f,
             0, 0.12f},
            {},
            {},
        }},
        .effectScale = {1, 1, 1, 1},
        .normalRange = 0.5f,
        .specialRange = {1, 0.5f, 0.5f, 0.5f},
        .powerByLevel =
            {{{160, 280, 500, 700}, {160, 280, 560, 760}, {200, 300, 360, 660}, {600, 800, 1060, 1260}}},
        .specialLevel = {&DateSave::role2_specialAttack_1_level, &DateSave::role2_specialAttack_2_level,
                         &DateSave::role2_specialAttack_3_level, &DateSave::role2_specialAttack_4_level},
    },
    {
        .roleType = 3,
        .plist = "role3/Durno.plist",
        .png = "role3/Durno.png",
        .startIdle = {"Durno_Idle_", 1, 6, 0.2f},
        .idle = {"Durno_Idle_", 6, 0.15f},
        .walk = {"Durno_Walk_", 6, 0.1f},
        .hurt = {"Durno_Hurt_", 2, 0.1f},
        .knockDown = {"Durno_KnockDown_", 7, 0.1f},
        .normal = {{
            {"Durno_NAttack_", 1, 4, 0.1f, {2, 3, 4}, kNoLunge},
            {"Durno_NAttack_", 5, 8, 0.1f, {6, 7, 8}, kNoLunge},
            {"Durno_NAttack_", 9, 14, 0.1f, {10, 11, 12, 13}, kNoLunge},
            {}, // Durno has no fourth attack
        }},
        .special = {{
            {"Durno_Skill01_", 1, 6, 0.1f, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, kNoLunge},
            {"Durno_Skill02_", 2, 5, 0.05f, {2, 3, 4, 5, 6, 7}, kNoLunge},
            {"Durno_Skill03_", 1, 4, 0.1f, {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15}, kNoLunge},
            {"Durno_Skill06_",
             1,
             10,
             0.1f,
             {7, 8, 9, 11, 12, 15, 16, 18, 19, 21, 23, 25, 26, 27, 28, 29},
             kNoLunge},
        }},
        .specialEffect = {{
            {},
            {},
            {},
            {"role3/Durno.plist", "role3/Durno.png", "quelra_attackMethod4_", 4, 37, 0.05f, 0, -0.08f, 0},
        }},
        .effectScale = {2, 2.6f, 1, 1.5f},
        .normalRange = 0.9f,
        .specialRange = {1, 1.2f, 0.6f, 0.8f},
        .powerByLevel =
            {{{160, 280, 500, 800}, {160, 280, 560, 960}, {200, 300, 360, 660}, {600, 900, 1560, 1860}}},
        .specialLevel = {&DateSave::role3_specialAttack_1_level, &DateSave::role3_specialAttack_2_level,
                         &DateSave::role3_specialAttack_3_level, &DateSave::role3_specialAttack_4_level},
    },
}};

// Upgrade levels that have a power in the table.
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 4;

LoopAnimDesc loopOf(const HeroRow& row, const HeroLoopRow& loop) {
    return {row.plist, row.png, loop.prefix, loop.frameCount, loop.delay};
}

BodyAnimDesc bodyOf(const HeroRow& row, const HeroAttackRow& attack) {
    return {row.plist, row.png, attack.prefix, attack.firstFrame, attack.lastFrame, attack.delay};
}

// The row's hit frames over the first entries of `slots`; the rest keep their default.
template <std::size_t N> void copyHits(const HitFrameList& hits, std::array<std::int32_t, N>& slots) {
    std::copy_n(hits.numbers.begin(), std::min(hits.count, N), slots.begin());
}

EffectAnimDesc effectOf(const HeroEffectRow& e, float visibleWidth, float visibleHeight) {
    return {e.plist,
            e.png,
            e.prefix,
            e.blankFrames,
            e.lastFrame,
            e.delay,
            e.offsetXOfWidth * visibleWidth,
            e.offsetYOfHeight * visibleHeight};
}

} // namespace

const HeroRow* findHeroRow(int roleType) {
    auto it = std::find_if(kHeroes.begin(), kHeroes.end(),
                           [&](const HeroRow& r) { return r.roleType == roleType; });
    return it == kHeroes.end() ? nullptr : &*it;
}

std::shared_ptr<RoleFighter> createHeroFromCatalogue(int roleType, engine::Vec2 position) {
    const HeroRow* row = findHeroRow(roleType);
    if (!row) {
        engine::logWarning("hero catalogue: no hero %d to create", roleType);
        return nullptr;
    }
    return createHeroFromCatalogue(
        roleType, position, {row->startIdle.firstFrame, row->startIdle.lastFrame, row->startIdle.delay});
}

std::shared_ptr<RoleFighter> createHeroFromCatalogue(int roleType, engine::Vec2 position, HeroIdlePace pace) {
    const HeroRow* row = findHeroRow(roleType);
    if (!row) {
        engine::logWarning("hero catalogue: no hero %d to create", roleType);
        return nullptr;
    }
    auto hero = RoleFighter::create();
    hero->InitRoleFighterFirst(position.x, position.y, row->plist, row->png, row->startIdle.prefix,
                               pace.firstFrame, pace.lastFrame, true, roleType, 1, pace.delay);
    return hero;
}

void writeHeroCatalogue(RoleFighter& fighter, int roleType) {
    fighter.normalAttackRange = 0.5f;
    const HeroRow* row = findHeroRow(roleType);
    if (!row) {
        engine::logWarning("hero catalogue: no hero %d, its catalogue stays empty", roleType);
        return;
    }
    fighter.idleAnim = loopOf(*row, row->idle);
    fighter.walkAnim = loopOf(*row, row->walk);
    fighter.hurtAnim = loopOf(*row, row->hurt);
    fighter.knockDownAnim = loopOf(*row, row->knockDown);
    for (std::size_t k = 0; k < 4; ++k) {
        const HeroAttackRow& normal = row->normal[k];
        if (normal.lastFrame != 0) {
            fighter.normalAttack[k].body = bodyOf(*row, normal);
            copyHits(normal.hits, fighter.normalAttack[k].hitFrames);
            fighter.normalAttackLunge[k] = normal.lunge;
        }
        const HeroAttackRow& special = row->special[k];
        if (special.lastFrame != 0) {
            fighter.specialAttack[k].body = bodyOf(*row, special);
            copyHits(special.hits, fighter.specialAttack[k].hitFrames);
            fighter.specialAttackLunge[k] = special.lunge;
        }
        const HeroEffectRow& effect = row->specialEffect[k];
        if (effect.lastFrame != 0) {
            fighter.specialAttack[k].effect = effectOf(effect, fighter.visibleWidth, fighter.visibleHeight);
            fighter.specialEffectForward[k] = effect.extraForwardOfWidth;
        }
    }
    fighter.specialEffectScale = row->effectScale;
    fighter.normalAttackRange = row->normalRange;
    fighter.specialAttackRange = row->specialRange;
    for (std::size_t k = 0; k < 4; ++k) {
        const int level = *row->specialLevel[k];
        if (level >= kLowestLevel && level <= kHighestLevel)
            fighter.specialAttackPower[k] = row->powerByLevel[k][static_cast<std::size_t>(level - 1)];
    }
}
