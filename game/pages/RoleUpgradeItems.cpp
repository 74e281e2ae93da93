// RoleUpgradeItems: the six upgrade items of a hero as rows of data, with
// guarded look-ups of their levels, prices and pictures.
#include "pages/RoleUpgradeItems.h"

#include "engine/base/Log.h"
#include "state/DateSave.h"

#include <array>
#include <cstdio>

namespace roleUpgrade {

namespace {

// One item of one hero: where its level lives and which table prices it.
struct HeroItem {
    int* level;       // the level member in DateSave
    const int* price; // the first entry of its price table in DateSave
};

// One item, the same for every hero.
struct ItemRow {
    const char* name; // short name on the upgrade page
    int maxLevel;     // highest level; also the number of pips and of price entries
};

constexpr std::array<ItemRow, kItemCount> kItems = {{
    {"HP", 5},
    {"ATK", 5},
    {"SK1", 4},
    {"SK2", 4},
    {"SK3", 4},
    {"SK4", 4},
}};

#define HERO_ITEMS(n)                                                                                        \
    {                                                                                                        \
        {                                                                                                    \
            {&DateSave::role##n##_power_level, DateSave::role##n##_power_money},                             \
                {&DateSave::role##n##_normorAttack_level, DateSave::role##n##_normorAttack_money},           \
                {&DateSave::role##n##_specialAttack_1_level, DateSave::role##n##_specialAttack_1_money},     \
                {&DateSave::role##n##_specialAttack_2_level, DateSave::role##n##_specialAttack_2_money},     \
                {&DateSave::role##n##_specialAttack_3_level, DateSave::role##n##_specialAttack_3_money},     \
                {&DateSave::role##n##_specialAttack_4_level, DateSave::role##n##_specialAttack_4_money},     \
        }                                                                                                    \
    }

const std::array<std::array<HeroItem, kItemCount>, kHeroCount> kHeroItems = {{
    HERO_ITEMS(1),
    HERO_ITEMS(2),
    HERO_ITEMS(3),
}};

#undef HERO_ITEMS

// Fixed figures of a hero after a power or normal-attack upgrade, by new level 2..5.
struct LevelFigures {
    std::array<int, 4> life;   // hit points at power levels 2..5
    std::array<int, 4> attack; // attack value at normal-attack levels 2..5
};

constexpr std::array<LevelFigures, kHeroCount> kFigures = {{
    {{2600, 3100, 3800, 5600}, {130, 160, 190, 230}},
    {{2200, 2500, 2800, 3200}, {150, 200, 260, 500}},
    {{2600, 3500, 3900, 5500}, {120, 160, 190, 230}},
}};

bool validHero(int hero) {
    return hero >= 1 && hero <= kHeroCount;
}
bool validItem(int item) {
    return item >= 1 && item <= kItemCount;
}

std::optional<int> figureAt(const std::array<int, 4>& figures, int level) {
    if (level < 2 || level > 5) return std::nullopt;
    return figures[static_cast<std::size_t>(level - 2)];
}

} // namespace

const char* itemName(int item) {
    return validItem(item) ? kItems[static_cast<std::size_t>(item - 1)].name : "";
}

int maxLevel(int item) {
    return validItem(item) ? kItems[static_cast<std::size_t>(item - 1)].maxLevel : 0;
}

int* levelOf(int hero, int item) {
    if (!validHero(hero) || !validItem(item)) {
        engine::logWarning("upgrade: no item %d for hero %d", item, hero);
        return nullptr;
    }
    return kHeroItems[static_cast<std::size_t>(hero - 1)][static_cast<std::size_t>(item - 1)].level;
}

std::optional<int> nextLevelPrice(int hero, int item) {
    const int* level = levelOf(hero, item);
    if (!level) return std::nullopt;
    const int top = maxLevel(item);
    if (*level == top) return std::nullopt; // nothing more to buy
    if (*level < 1 || *level > top) {
        engine::logWarning("upgrade: hero %d item %d stands at level %d, outside 1..%d", hero, item, *level,
                           top);
        return std::nullopt;
    }
    return kHeroItems[static_cast<std::size_t>(hero - 1)][static_cast<std::size_t>(item - 1)]
        .price[*level - 1];
}

std::string itemPicture(int hero, int item) {
    if (!validHero(hero) || !validItem(item)) {
        engine::logWarning("upgrade: no picture of item %d for hero %d", item, hero);
        return "nobg_small_icon_1_1.png";
    }
    // Power and normal attack look the same for every hero.
    const int owner = item <= kNormalAttackItem ? 1 : hero;
    char name[40];
    std::snprintf(name, sizeof name, "nobg_small_icon_%d_%d.png", owner, item);
    return name;
}

std::optional<int> lifeAtPowerLevel(int hero, int level) {
    if (!validHero(hero)) return std::nullopt;
    return figureAt(kFigures[static_cast<std::size_t>(hero - 1)].life, level);
}

std::optional<int> attackAtNormalAttackLevel(int hero, int level) {
    if (!validHero(hero)) return std::nullopt;
    return figureAt(kFigures[static_cast<std::size_t>(hero - 1)].attack, level);
}

} // namespace roleUpgrade
