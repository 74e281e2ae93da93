// HeroRecords: the per-hero entries of DateSave as one table of members.
#include "state/HeroRecords.h"

#include "engine/base/Log.h"
#include "state/DateSave.h"

#include <array>
#include <cstddef>

namespace heroRecords {

namespace {

// One hero's members in DateSave.
struct HeroRecord {
    bool* unlocked; // unlock flag
    int* life;      // maximum hit points
    int* attack;    // attack value
    int* defence;   // defence value
};

// Row N-1 belongs to hero N, so the rows must stay in hero order. They point at DateSave's static
// members, so a lookup made after getData sees the loaded values without rebuilding the table.
const std::array<HeroRecord, kHeroCount> kRecords = {{
    {&DateSave::isRole1_unlock, &DateSave::role1_life, &DateSave::role1_attack, &DateSave::role1_defence},
    {&DateSave::isRole2_unlock, &DateSave::role2_life, &DateSave::role2_attack, &DateSave::role2_defence},
    {&DateSave::isRole3_unlock, &DateSave::role3_life, &DateSave::role3_attack, &DateSave::role3_defence},
}};

// The range check comes before the subtraction, so the index stays within 0..2: hero 3 gives row
// 2, while 0 or 4 is logged and gives null. `what` serves only the log text.
const HeroRecord* recordOf(int hero, const char* what) {
    if (hero < 1 || hero > kHeroCount) {
        engine::logWarning("hero records: no hero %d, so no %s", hero, what);
        return nullptr;
    }
    return &kRecords[static_cast<std::size_t>(hero - 1)];
}

} // namespace

bool* heroUnlockFlag(int hero) {
    const HeroRecord* record = recordOf(hero, "unlock flag");
    return record ? record->unlocked : nullptr;
}

bool isHeroUnlocked(int hero) {
    const bool* unlocked = heroUnlockFlag(hero);
    return unlocked && *unlocked;
}

// Hands out pointers, not copies: writing through them changes DateSave at once, but the store
// only at the next saveData.
std::optional<HeroAttributes> heroAttributes(int hero) {
    const HeroRecord* record = recordOf(hero, "attributes");
    if (!record) return std::nullopt;
    return HeroAttributes{record->life, record->attack, record->defence};
}

} // namespace heroRecords
