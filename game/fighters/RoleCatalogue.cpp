// RoleCatalogue: the rows of heroes 1 (Taluve), 2 (Yul) and 3 (Durno).
#include "fighters/RoleCatalogue.h"

#include "state/DateSave.h"

#include <algorithm>

namespace {

// Hero 2's lunges: attack 1 steps in a little, special 4 rushes far forward.
constexpr AttackLunge kNoLunge{};
constexpr AttackLunge kYulJabStep{0.02f, 0.1f};
constexpr AttackLunge kYulRush{0.3f, 0.38f};

// Reactions of the enemies hit.
constexpr HitReaction kStagger = HitReaction::Stagger;
constexpr HitReaction kFloor = HitReaction::Floor;

// The dashes after a special: 0.2 s after the button, or at once.
constexpr float kDashDelay = 0.2f;
constexpr HeroDash kNoDash{};
constexpr HeroDash kTaluveDash{kDashDelay, 0.3f};  // Taluve's specials 1 and 2
constexpr HeroDash kYulLateDash{kDashDelay, 0.2f}; // Yul's special 2
constexpr HeroDash kYulQuickDash{0, 0.2f};         // Yul's specials 1 and 3

// Taluve's third special reaches farther as it plays: two hit entries a step.
constexpr ReachGrowth kBeamGrowth{0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.4f, 0.4f,
                                  0.5f, 0.5f, 0.6f, 0.6f, 0.7f, 0.7f, 0.8f, 0.8f};

// The sheet of Taluve's specials' light; its frames' centres stand this far
// ahead of his body's centre.
constexpr const char* kTaluveShow = "role1/taluve_show.plist";
constexpr const char* kTaluveShowTexture = "role1/taluve_show.png";
constexpr float kTaluveShowAhead = 200;

// Columns of an attack row: prefix, first frame, last frame, seconds per
// frame, hit frames in slot order, lunge, reaction of an enemy it hits.
// Columns of an effect row: sheet, texture, prefix, blank frames, last frame,
// seconds per frame, x offset (share of width), y offset (share of height),
// further forward shift (share of width), slot the drawn frames show from,
// drawn over the blow's box.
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
            {"Taluve_NAttack_", 1, 2, 0.1f, {1, 2, 2}, kNoLunge, kStagger},
            {"Taluve_NAttack_", 3, 5, 0.1f, {3, 3, 4}, kNoLunge, kStagger},
            {"Taluve_NAttack_", 6, 12, 0.1f, {8, 9, 12}, kNoLunge, kStagger},
            {"Taluve_NAttack_", 9, 12, 0.05f, {3, 5, 8, 9, 10, 11}, kNoLunge, kFloor},
        }},
        .special = {{
            {"Taluve_Skill04_", 1, 18, 0.1f, {2, 3, 4, 5, 6, 7, 8, 9}, kNoLunge, kStagger},
            {"Taluve_Skill02_",
             1,
             8,
             0.1f,
             {3, 5, 6, 7, 8, 9, 10, 11, 12, 13},
             kNoLunge,
             HitReaction::Juggle},
            {"Taluve_Skill03_",
             1,
             14,
             0.1f,
             {6, 8, 9, 11, 12, 13, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25},
             kNoLunge,
             kStagger},
            {"Taluve_Skill05_",
             1,
             43,
             0.1f,
             {2, 5, 6, 8, 12, 15, 16, 18, 21, 26, 28, 31, 36, 38, 41, 43},
             kNoLunge,
             kStagger},
        }},
        .specialEffect = {},
        // Taluve's own light, big enough to read on a phone: the flurry's
        // fists, the dragon's flame, the growing beam, the combo's ring.
        .specialShow = {{{kTaluveShow, kTaluveShowTexture, "taluve_show1_", kTaluveShowAhead},
                         {kTaluveShow, kTaluveShowTexture, "taluve_show2_", kTaluveShowAhead},
                         {kTaluveShow, kTaluveShowTexture, "taluve_show3_", kTaluveShowAhead},
                         {kTaluveShow, kTaluveShowTexture, "taluve_show4_", kTaluveShowAhead}}},
        .effectScale = {1, 1, 0.6f, 1},
        .normalRange = 0.5f,
        .specialRange = {0.5f, 0.5f, 0.5f, 0.5f},
        .powerByLevel =
            {{{160, 280, 500, 700}, {160, 280, 560, 860}, {500, 600, 860, 960}, {100, 200, 300, 500}}},
        .specialLevel = {&DateSave::role1_specialAttack_1_level, &DateSave::role1_specialAttack_2_level,
                         &DateSave::role1_specialAttack_3_level, &DateSave::role1_specialAttack_4_level},
        .specialRules = {{{kTaluveDash}, {kTaluveDash}, {kNoDash, &kBeamGrowth}, {kNoDash}}},
        .fallenAnchor = {0.5f, 0.55f}, // Taluve's hurt and fallen frames sit lower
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
            {"Yul_NAttack_0", 1, 3, 0.1f, {1, 2, 3}, kYulJabStep, kStagger},
            {"Yul_NAttack_0", 4, 6, 0.1f, {4, 5, 6}, kNoLunge, kStagger},
            {"Yul_NAttack_0", 8, 15, 0.1f, {8, 8, 11, 12, 13, 15}, kNoLunge, kStagger},
            {"bolvanto_normalAttack4_", 0, 11, 0.05f, {2, 3, 5, 6, 7, 8}, kNoLunge, kFloor},
        }},
        .special = {{
            {"Yul_Skill01_0", 1, 13, 0.1f, {1, 2, 3, 4, 5, 5}, kNoLunge, HitReaction::FloorAtFirstLevel},
            {"Yul_Skill02_0", 1, 9, 0.1f, {1, 2, 3, 4, 5, 6, 7, 8, 11}, kNoLunge, kStagger},
            {"Yul_Skill03_0",
             1,
             22,
             0.1f,
             {2, 3, 4, 5, 6, 6, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19},
             kNoLunge,
             kStagger},
            {"Yul_Skill05_0", 1, 8, 0.1f, {1, 2, 3, 4, 5, 6, 7, 8}, kYulRush, kStagger},
        }},
        .specialEffect = {{
            {},
            // The lightning strikes where and while the blow lands (its hit
            // frames run 0.0..0.8 s): drawn over the blow's box, following the
            // dash, from 0.2 s to 0.7 s, the run still 1.5 s long.
            {"role2/bolvanto0.plist", "role2/bolvanto0.png", "bolvanto_attackMethod2_", 20, 29, 0.05f, 0, 0,
             0, 4, true},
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
        .specialRules = {{{kYulQuickDash}, {kYulLateDash}, {kYulQuickDash}, {kNoDash}}},
        .fallenAnchor = {0.5f, 0.5f},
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
            {"Durno_NAttack_", 1, 4, 0.1f, {2, 3, 4}, kNoLunge, kStagger},
            {"Durno_NAttack_", 5, 8, 0.1f, {6, 7, 8}, kNoLunge, kStagger},
            {"Durno_NAttack_", 9, 14, 0.1f, {10, 11, 12, 13}, kNoLunge, kStagger},
            {"", 0, 0, 0, {}, kNoLunge, kFloor}, // Durno has no fourth attack; a blow in state 4 floors for
                                                 // every hero
        }},
        .special = {{
            {"Durno_Skill01_", 1, 6, 0.1f, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, kNoLunge, kStagger},
            {"Durno_Skill02_", 2, 5, 0.05f, {2, 3, 4, 5, 6, 7}, kNoLunge, kStagger},
            {"Durno_Skill03_", 1, 4, 0.1f, {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15}, kNoLunge, kStagger},
            {"Durno_Skill06_",
             1,
             10,
             0.1f,
             {7, 8, 9, 11, 12, 15, 16, 18, 19, 21, 23, 25, 26, 27, 28, 29},
             kNoLunge,
             kStagger},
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
        .specialRules = {{{kNoDash}, {kNoDash}, {kNoDash}, {kNoDash}}},
        .fallenAnchor = {0.5f, 0.5f},
    },
}};

const HeroRow kNoHero{};

} // namespace

// The result points into the constant table, so it stays valid while the program runs and must not
// be freed. Rows are matched by their roleType and not by position, so their order in the table
// does not matter.
const HeroRow* findHeroRow(int roleType) {
    auto it = std::find_if(kHeroes.begin(), kHeroes.end(),
                           [&](const HeroRow& r) { return r.roleType == roleType; });
    return it == kHeroes.end() ? nullptr : &*it;
}

const HeroRow& noHeroRow() {
    return kNoHero;
}
