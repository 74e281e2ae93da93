// EnemyCatalogue: the loop pattern and the rows of the nine kinds.
#include "fighters/EnemyCatalogue.h"

#include <cstdio>
#include <string>

namespace {

// One loop motion as every kind has it.
struct LoopPattern {
    const char* sheet;       // sheet name before "_K"
    int motionNumber;        // two-digit motion number of the frame prefix
    std::int32_t frameCount; // frames 1..frameCount
    float delay;             // seconds per frame (the wait loop takes the kind's own)
};

// In EnemyMotion order.
constexpr LoopPattern kLoops[kEnemyMotionCount] = {
    {"mstand", 1, 30, 0.0f}, // delay from the kind's row
    {"mrun", 2, 24, 0.03f},  {"mhit", 5, 15, 0.015f}, {"mdown", 4, 20, 0.03f}, {"mup", 11, 11, 0.03f},
};

// Effect sheets; kinds 4, 5, 6 and 8 name kind 3's shot, which they never show.
constexpr EnemySheetRef kMon1Swipe{"mon1/mons101_attacka.plist", "mon1/mons101_attacka.png",
                                   "mons101_attacka_01"};
constexpr EnemySheetRef kMon2Swipe{"mon2/mons102_attacka.plist", "mon2/mons102_attacka.png",
                                   "mons201_attacka_01"};
constexpr EnemySheetRef kMon3Shot{"mon3/meffect_3_2.plist", "mon3/meffect_3_2.png", "meffect3_02"};
constexpr EnemySheetRef kMon7Flame{"mon7/meffect_7_1.plist", "mon7/meffect_7_1.png", "meffect7_01"};
constexpr EnemySheetRef kMon9Quake{"mon9/meffect_9_2.plist", "mon9/meffect_9_2.png", "meffect9_02"};

// Its attack's sound, and how it attacks from afar.
constexpr bool kSilent = true, kLoud = false;
constexpr bool kShoots = true, kStrikes = false;

// clang-format off
constexpr EnemyKindRow kKinds[kEnemyKindCount] = {
    // kind, life, attack, reach, wait pace,
    //   {{attack sheet, texture, prefix}, last frame, hit frames},
    //   {effect sheet, last frame (0: none), delay, offset x of w, offset y of h},
    //   attack sound, shoots, coins
    {1,  500, 160, 0.10f, 0.05f,
        {{"mon1/mattack_1.plist", "mon1/mattack_1.png", "m106"}, 19, {7, 8, 9}},
        {kMon1Swipe, 0, 0.05f, 0.06f, 0.0f},
        kLoud, kStrikes, 2},
    {2,  360, 200, 0.10f, 0.03f,
        {{"mon2/mattack_2.plist", "mon2/mattack_2.png", "m206"}, 15, {7, 8, 9}},
        {kMon2Swipe, 0, 0.05f, 0.06f, 0.0f},
        kSilent, kStrikes, 4},
    {3,  400, 300, 0.10f, 0.03f,
        {{"mon3/mattack_3.plist", "mon3/mattack_3.png", "m306"}, 15, {7, 8, 9}},
        {kMon3Shot, 1, 0.05f, 0.12f, -0.08f},
        kLoud, kShoots, 6},
    {4,  580, 370, 0.10f, 0.03f,
        {{"mon4/mattack_4.plist", "mon4/mattack_4.png", "m406"}, 22, {7, 8, 20}},
        {kMon3Shot, 0, 0.05f, 0.12f, -0.08f},
        kSilent, kStrikes, 8},
    {5,  700, 360, 0.10f, 0.03f,
        {{"mon5/mattack_5.plist", "mon5/mattack_5.png", "m506"}, 22, {7, 8, 20}},
        {kMon3Shot, 0, 0.05f, 0.12f, -0.08f},
        kLoud, kStrikes, 10},
    {6,  900, 300, 0.10f, 0.03f,
        {{"mon6/mattack_6.plist", "mon6/mattack_6.png", "m606"}, 20, {7, 8, 15}},
        {kMon3Shot, 0, 0.05f, 0.12f, -0.08f},
        kLoud, kStrikes, 12},
    {7,  800, 320, 0.10f, 0.03f,
        {{"mon7/mattack_7.plist", "mon7/mattack_7.png", "m706"}, 24, {7, 8, 20}},
        {kMon7Flame, 12, 0.05f, 0.12f, -0.08f},
        kLoud, kStrikes, 14},
    {8,  700, 380, 0.12f, 0.03f,
        {{"mon8/mattack_8.plist", "mon8/mattack_8.png", "m806"}, 17, {7, 8, 11}},
        {kMon3Shot, 0, 0.05f, 0.12f, -0.08f},
        kSilent, kStrikes, 16},
    {9, 1500, 380, 0.25f, 0.03f,
        {{"mon9/mskill_9_1.plist", "mon9/mskill_9_1.png", "m907"}, 25, {13, 18, 19}},
        {kMon9Quake, 0, 0.03f, 0.12f, -0.08f},
        kLoud, kStrikes, 18},
};
// clang-format on

// The names of one loop motion of one kind, written once from the pattern.
struct LoopNames {
    std::string plist;  // "monK/<sheet>_K.plist"
    std::string png;    // "monK/<sheet>_K.png"
    std::string prefix; // "m" K <motion number>
};

// Every kind's loop names, built on first use and kept for the whole run, so
// the descriptors may point at them.
const LoopNames& loopNames(int kind, EnemyMotion motion) {
    static const auto table = [] {
        std::array<std::array<LoopNames, kEnemyMotionCount>, kEnemyKindCount> t;
        for (int k = 1; k <= kEnemyKindCount; ++k) {
            for (int m = 0; m < kEnemyMotionCount; ++m) {
                const LoopPattern& p = kLoops[m];
                char sheet[64], prefix[16];
                std::snprintf(sheet, sizeof sheet, "mon%d/%s_%d", k, p.sheet, k);
                std::snprintf(prefix, sizeof prefix, "m%d%02d", k, p.motionNumber);
                t[k - 1][m] = {std::string(sheet) + ".plist", std::string(sheet) + ".png", prefix};
            }
        }
        return t;
    }();
    return table[kind - 1][static_cast<int>(motion)];
}

} // namespace

const EnemyKindRow* enemyKindRow(int kind) {
    if (kind < 1 || kind > kEnemyKindCount) return nullptr;
    return &kKinds[kind - 1];
}

const EnemyKindRow& noEnemyKindRow() {
    static const EnemyKindRow none{};
    return none;
}

LoopAnimDesc enemyLoopAnim(const EnemyKindRow& row, EnemyMotion motion) {
    if (!enemyKindRow(row.kind)) return {};
    const LoopPattern& pattern = kLoops[static_cast<int>(motion)];
    const LoopNames& names = loopNames(row.kind, motion);
    LoopAnimDesc desc;
    desc.plist = names.plist.c_str();
    desc.png = names.png.c_str();
    desc.framePrefix = names.prefix.c_str();
    desc.frameCount = pattern.frameCount;
    desc.delay = motion == EnemyMotion::Stand ? row.standDelay : pattern.delay;
    return desc;
}

BodyAnimDesc enemyAttackBody(const EnemyKindRow& row) {
    if (row.attackRow.lastFrame == 0) return {};
    BodyAnimDesc desc;
    desc.plist = row.attackRow.sheet.plist;
    desc.png = row.attackRow.sheet.png;
    desc.framePrefix = row.attackRow.sheet.prefix;
    desc.firstFrame = 1;
    desc.lastFrame = row.attackRow.lastFrame;
    desc.delay = kEnemyAttackDelay;
    return desc;
}

EnemyEffectDesc enemyAttackEffect(const EnemyKindRow& row, float visibleWidth, float visibleHeight) {
    if (row.kind == 0) return {};
    const EnemyEffectRow& e = row.effectRow;
    EnemyEffectDesc desc;
    desc.plist = e.sheet.plist;
    desc.png = e.sheet.png;
    desc.framePrefix = e.sheet.prefix;
    desc.firstFrame = 1;
    desc.lastFrame = e.lastFrame;
    desc.delay = e.delay;
    desc.offsetX = e.offsetXOfWidth * visibleWidth;
    desc.offsetY = e.offsetYOfHeight * visibleHeight;
    return desc;
}
