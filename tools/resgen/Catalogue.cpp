// Catalogue: the tables of sheets and frame runs.
#include "Catalogue.h"

#include <cstdio>

namespace resgen {

// Only numbers below 10 get a leading zero, and the prefix's own digits stay in front:
// "Yul_NAttack_0" gives "Yul_NAttack_008.png" for 8 and "Yul_NAttack_012.png" for 12. The 16-byte
// buffer holds the number and suffix but not the prefix. The longest suffix, "_effect.png", leaves
// room for four digits, and snprintf would cut a longer number without a word.
std::string frameName(const std::string& prefix, int n, NameRule rule) {
    char buf[16];
    switch (rule) {
    case NameRule::Effect:
        std::snprintf(buf, sizeof buf, "%d_effect.png", n);
        break;
    case NameRule::Bare:
        std::snprintf(buf, sizeof buf, n < 10 ? "0%d" : "%d", n);
        break;
    case NameRule::TwoDigit:
        std::snprintf(buf, sizeof buf, n < 10 ? "0%d.png" : "%d.png", n);
        break;
    }
    // Only the cases above fill buf, so a new NameRule needs a case of its own before this line
    // reads it.
    return prefix + buf;
}

namespace {

// Art and naming rule keep their FrameRun defaults, the fighter figure and two-digit ".png" names.
// Hits are frame numbers of the strip, not offsets into the run: a run of 6..12 lists 8 for its
// third frame. The list is stored as given, repeats and order included.
FrameRun body(const char* prefix, int first, int last, Move move, std::vector<int> hits = {}) {
    FrameRun r;
    r.prefix = prefix;
    r.first = first;
    r.last = last;
    r.move = move;
    r.hits = std::move(hits);
    return r;
}

FrameRun art(const char* prefix, int first, int last, Art a, NameRule rule = NameRule::TwoDigit,
             int blank = 0) {
    FrameRun r;
    r.prefix = prefix;
    r.first = first;
    r.last = last;
    r.art = a;
    r.rule = rule;
    r.blankBelow = blank;
    return r;
}

// Goes through art() with its defaults, so such a run always has two-digit names and no blank
// frames.
FrameRun artWithHits(const char* prefix, int first, int last, Art a, std::vector<int> hits) {
    FrameRun r = art(prefix, first, last, a);
    r.hits = std::move(hits);
    return r;
}

std::vector<SheetRow> heroSheets() {
    using M = Move;
    // Each row fills SheetRow by position: path, hero, enemy kind, runs, then softLight where
    // given, so reordering that struct's fields would shift these values. Runs may skip numbers:
    // Yul_NAttack_0 goes from 6 to 8, and frame 7 gets no name. The light runs in
    // role1/taluve_show match the body's special runs in length (18, 8, 14 and 43 frames), and the
    // last also repeats its hit list; change both sides together.
    return {
        {"role1/Taluve",
         1,
         0,
         {
             body("Taluve_Idle_", 1, 4, M::Idle),
             body("Taluve_Walk_", 1, 6, M::Walk),
             body("Taluve_Hurt_", 1, 2, M::Hurt),
             body("Taluve_KnockDown_", 1, 6, M::KnockDown),
             // One strip for attacks 1..3; attack 4 replays frames 9..12 fast.
             body("Taluve_NAttack_", 1, 2, M::Attack1, {1, 2, 2}),
             body("Taluve_NAttack_", 3, 5, M::Attack2, {3, 3, 4}),
             body("Taluve_NAttack_", 6, 12, M::Attack3, {8, 9, 12, 10, 11}),
             body("Taluve_Skill04_", 1, 18, M::Special1, {2, 3, 4, 5, 6, 7, 8, 9}),
             body("Taluve_Skill02_", 1, 8, M::Special2, {3, 5, 6, 7, 8}),
             body("Taluve_Skill03_", 1, 14, M::Special3, {6, 8, 9, 11, 12, 13}),
             body("Taluve_Skill05_", 1, 43, M::Special4,
                  {2, 5, 6, 8, 12, 15, 16, 18, 21, 26, 28, 31, 36, 38, 41, 43}),
         }},
        // The light of Taluve's specials, one frame over each of the body's.
        {"role1/taluve_show",
         0,
         0,
         {
             art("taluve_show1_", 1, 18, Art::TaluveFlurry),
             art("taluve_show2_", 1, 8, Art::TaluveDragon),
             art("taluve_show3_", 1, 14, Art::TaluveBeam),
             artWithHits("taluve_show4_", 1, 43, Art::TaluveCombo,
                         {2, 5, 6, 8, 12, 15, 16, 18, 21, 26, 28, 31, 36, 38, 41, 43}),
         },
         true},
        {"role2/Yul",
         2,
         0,
         {
             body("Yul_Idle_0", 1, 4, M::Idle),
             body("Yul_Walk_", 1, 6, M::Walk),
             body("Yul_Hurt_", 1, 2, M::Hurt),
             body("Yul_KnockDown_0", 1, 6, M::KnockDown),
             body("Yul_NAttack_0", 1, 3, M::Attack1, {1, 2, 3}),
             body("Yul_NAttack_0", 4, 6, M::Attack2, {4, 5, 6}),
             body("Yul_NAttack_0", 8, 15, M::Attack3, {8, 11, 12, 13, 15}),
             body("bolvanto_normalAttack4_", 0, 11, M::Attack4, {2, 3, 5, 6, 7, 8}),
             body("Yul_Skill01_0", 1, 13, M::Special1, {1, 2, 3, 4, 5}),
             body("Yul_Skill02_0", 1, 9, M::Special2, {1, 2, 3, 4, 5, 6, 7, 8}),
             body("Yul_Skill03_0", 1, 22, M::Special3,
                  {2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19}),
             body("Yul_Skill05_0", 1, 8, M::Special4, {1, 2, 3, 4, 5, 6, 7, 8}),
         }},
        {"role2/bolvanto0",
         0,
         0,
         {art("bolvanto_attackMethod2_", 0, 29, Art::SpearBolt, NameRule::Effect, 20)}},
        {"role3/Durno",
         3,
         0,
         {
             body("Durno_Idle_", 1, 6, M::Idle),
             body("Durno_Walk_", 1, 6, M::Walk),
             body("Durno_Hurt_", 1, 2, M::Hurt),
             body("Durno_KnockDown_", 1, 7, M::KnockDown),
             body("Durno_NAttack_", 1, 4, M::Attack1, {2, 3, 4}),
             body("Durno_NAttack_", 5, 8, M::Attack2, {6, 7, 8}),
             body("Durno_NAttack_", 9, 14, M::Attack3, {10, 11, 12, 13}),
             body("Durno_Skill01_", 1, 6, M::Special1, {2, 3, 4, 5, 6}),
             body("Durno_Skill02_", 2, 5, M::Special2, {2, 3, 4, 5}),
             body("Durno_Skill03_", 1, 4, M::Special3, {2, 3, 4}),
             body("Durno_Skill06_", 1, 10, M::Special4, {7, 8, 9}),
             art("quelra_attackMethod4_", 0, 37, Art::LotusStorm, NameRule::Effect, 4),
         }},
    };
}

// The five loop motions every enemy kind has, each in a sheet of its own:
// monK/<sheet>_K with frames "m" K <motion number> 01..
struct EnemyLoop {
    const char* sheet; // sheet name before "_K"
    int motion;        // two-digit motion number in the frame prefix
    int frames;        // frame count
    Move move;         // what it shows
};
// These rows hold for all nine kinds, so a changed frame count changes nine sheets at once.
constexpr EnemyLoop kEnemyLoops[] = {
    {"mstand", 1, 30, Move::Idle},     {"mrun", 2, 24, Move::Run},   {"mhit", 5, 15, Move::Hurt},
    {"mdown", 4, 20, Move::KnockDown}, {"mup", 11, 11, Move::GetUp},
};

// Each kind's attack sheet.
struct EnemyAttackRow {
    // Unlike EnemyLoop's sheet, this is the whole path, folder and kind number included.
    const char* sheet;     // sheet path
    // Also complete, with kind and motion digits written out, because the last row's motion is 07
    // where the others have 06.
    const char* prefix;    // frame prefix
    int last;              // frames 1..last
    std::vector<int> hits; // hit frames
};

std::vector<SheetRow> enemySheets() {
    // Found by position: row k - 1 belongs to kind k, so the rows must stay in kind order and
    // number at least nine.
    const std::vector<EnemyAttackRow> attacks = {
        {"mon1/mattack_1", "m106", 19, {7, 8, 9}},     {"mon2/mattack_2", "m206", 15, {7, 8, 9}},
        {"mon3/mattack_3", "m306", 15, {7, 8, 9}},     {"mon4/mattack_4", "m406", 22, {7, 8, 20}},
        {"mon5/mattack_5", "m506", 22, {7, 8, 20}},    {"mon6/mattack_6", "m606", 20, {7, 8, 15}},
        {"mon7/mattack_7", "m706", 24, {7, 8, 20}},    {"mon8/mattack_8", "m806", 17, {7, 8, 11}},
        {"mon9/mskill_9_1", "m907", 25, {13, 18, 19}},
    };
    std::vector<SheetRow> out;
    for (int k = 1; k <= 9; ++k) {
        for (const EnemyLoop& l : kEnemyLoops) {
            char path[64], prefix[16];
            std::snprintf(path, sizeof path, "mon%d/%s_%d", k, l.sheet, k);
            // The motion is padded to two digits: kind 3's run gives sheet "mon3/mrun_3" and
            // prefix "m302", hence frames "m30201.png" to "m30224.png".
            std::snprintf(prefix, sizeof prefix, "m%d%02d", k, l.motion);
            out.push_back({path, 0, k, {body(prefix, 1, l.frames, l.move)}});
        }
        const EnemyAttackRow& a = attacks[k - 1];
        out.push_back({a.sheet, 0, k, {body(a.prefix, 1, a.last, Move::Attack1, a.hits)}});
    }
    // Attack effects and the kind-3 projectile.
    out.push_back({"mon1/mons101_attacka", 0, 0, {art("mons101_attacka_01", 1, 6, Art::Swipe)}});
    out.push_back({"mon2/mons102_attacka", 0, 0, {art("mons201_attacka_01", 1, 6, Art::Swipe)}});
    out.push_back({"mon3/meffect_3_1", 0, 0, {art("meffect3_01", 1, 26, Art::Muzzle)}});
    // First and last are equal, so this sheet holds the single frame "meffect3_0201.png".
    out.push_back({"mon3/meffect_3_2", 0, 0, {art("meffect3_02", 1, 1, Art::Shot)}});
    out.push_back({"mon7/meffect_7_1", 0, 0, {art("meffect7_01", 1, 12, Art::Flame)}});
    out.push_back({"mon9/meffect_9_2", 0, 0, {art("meffect9_02", 1, 10, Art::Quake)}});
    return out;
}

// The slash in "chijinbi/00" is part of the frame name, not of the sheet's path: the Bare rule
// makes "chijinbi/0000" to "chijinbi/0011".
std::vector<SheetRow> sharedSheets() {
    return {
        {"AttackHit", 0, 0, {art("hit00", 1, 19, Art::HitSpark)}},
        {"gold", 0, 0, {art("gold_", 1, 12, Art::Coin)}},
        {"chijinbi", 0, 0, {art("chijinbi/00", 0, 11, Art::CoinSparkle, NameRule::Bare)}},
        {"effect_121", 0, 0, {art("effect_121_", 1, 16, Art::Marker)}},
    };
}

} // namespace

const std::vector<SheetRow>& sheetCatalogue() {
    // Built once, on the first call, and kept until the program ends, so callers may hold
    // references to its rows. The order is heroes, enemies, shared.
    static const std::vector<SheetRow> all = [] {
        std::vector<SheetRow> v = heroSheets();
        // The returned vector lives until the loop ends, so its rows can be moved out instead of
        // copied.
        for (SheetRow& s : enemySheets())
            v.push_back(std::move(s));
        for (SheetRow& s : sharedSheets())
            v.push_back(std::move(s));
        return v;
    }();
    return all;
}

// Names follow run order, then frame number. Frames under blankBelow are listed too, a run whose
// last is below its first adds nothing, and overlapping runs would repeat names, since nothing
// removes duplicates.
std::vector<std::string> frameNames(const SheetRow& sheet) {
    std::vector<std::string> names;
    for (const FrameRun& r : sheet.runs)
        for (int n = r.first; n <= r.last; ++n)
            names.push_back(frameName(r.prefix, n, r.rule));
    return names;
}

} // namespace resgen
