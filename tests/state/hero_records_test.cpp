// Hero records: each hero number finds its own unlock flag and attribute
// members in the game state, and a number that is no hero finds nothing (and
// says so) rather than some other hero's entry or a stand-in.
#include "state/HeroRecords.h"

#include "engine/base/Log.h"
#include "state/DateSave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects the log lines written while it lives.
class LogLines {
  public:
    LogLines() {
        engine::setLogObserver([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogLines() { engine::setLogObserver({}); }
    std::vector<std::string> lines;
};

struct HeroMembers {
    int hero;
    bool* unlocked;
    int* life;
    int* attack;
    int* defence;
};

const HeroMembers kHeroes[] = {
    {1, &DateSave::isRole1_unlock, &DateSave::role1_life, &DateSave::role1_attack, &DateSave::role1_defence},
    {2, &DateSave::isRole2_unlock, &DateSave::role2_life, &DateSave::role2_attack, &DateSave::role2_defence},
    {3, &DateSave::isRole3_unlock, &DateSave::role3_life, &DateSave::role3_attack, &DateSave::role3_defence},
};

} // namespace

TEST(HeroRecordsTest, EachHeroFindsHisOwnFlagAndAttributeMembers) {
    for (const HeroMembers& h : kHeroes) {
        SCOPED_TRACE(h.hero);
        EXPECT_EQ(heroRecords::heroUnlockFlag(h.hero), h.unlocked);
        const auto found = heroRecords::heroAttributes(h.hero);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->life, h.life);
        EXPECT_EQ(found->attack, h.attack);
        EXPECT_EQ(found->defence, h.defence);
    }
}

TEST(HeroRecordsTest, UnlockedFollowsTheHerosOwnFlagOnly) {
    for (const HeroMembers& h : kHeroes) {
        SCOPED_TRACE(h.hero);
        for (const HeroMembers& other : kHeroes)
            *other.unlocked = other.hero != h.hero;
        EXPECT_FALSE(heroRecords::isHeroUnlocked(h.hero));
        *h.unlocked = true;
        EXPECT_TRUE(heroRecords::isHeroUnlocked(h.hero));
    }
    for (const HeroMembers& h : kHeroes)
        *h.unlocked = false;
}

TEST(HeroRecordsTest, ANumberThatIsNoHeroFindsNothingAndIsLogged) {
    for (int notAHero : {0, 4, 6, -1, 1000}) {
        SCOPED_TRACE(notAHero);
        LogLines log;
        EXPECT_EQ(heroRecords::heroUnlockFlag(notAHero), nullptr);
        EXPECT_FALSE(heroRecords::heroAttributes(notAHero).has_value());
        EXPECT_FALSE(heroRecords::isHeroUnlocked(notAHero));
        ASSERT_EQ(log.lines.size(), 3u);
        EXPECT_NE(log.lines[0].find("no hero " + std::to_string(notAHero)), std::string::npos)
            << log.lines[0];
    }
}
