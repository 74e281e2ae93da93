// CampaignRun: mission after mission, and the save checked against the results.
#include "autoplay/CampaignRun.h"

#include "app/StartChoice.h"
#include "autoplay/FieldView.h"
#include "autoplay/ProcessMemory.h"
#include "autoplay/SaveCheck.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "state/DateSave.h"

#include <cstdio>
#include <cstdlib>

namespace autoplay {

namespace {

constexpr int kMissionsPerStage = 6;
// Caps the frontier: a victory in 6,6 has no next stage to open, so the expected frontier stays at
// 6,6.
constexpr int kLastStage = 6;

} // namespace

// Lays out the whole run in advance: round by round, within a round hero by hero, and for each
// hero the map from its first mission. The index i counts from 0, stage and mission from 1, so i =
// 7 gives 7 / 6 + 1 = 2 and 7 % 6 + 1 = 2, mission 2 of stage 2.
CampaignRun::CampaignRun(std::vector<int> heroes, int missions, int rounds, std::uint32_t seed)
    : seed_(seed) {
    for (int round = 0; round < rounds; ++round) {
        for (int hero : heroes)
            for (int i = 0; i < missions; ++i)
                missions_.push_back({hero, i / kMissionsPerStage + 1, i % kMissionsPerStage + 1, false});
        if (round == 0) perRound_ = missions_.size();
        // Two heroes with three missions each make perRound_ 6, so the second round begins at
        // index 6. With no heroes or no missions the list is empty and must not be indexed.
        if (perRound_ != 0) missions_[round * perRound_].roundBegins = true;
    }
}

void CampaignRun::startMission(unsigned stepped) {
    const Mission& m = missions_[next_];
    // Every round begins from the run's seed, so that it plays the same battles.
    if (m.roundBegins) {
        // Both generators are seeded before the scene is built, so numbers drawn during the build
        // already belong to the repeated sequence.
        engine::seedRandom(seed_);
        srand48(static_cast<long>(seed_));
    }
    StartChoice choice;
    choice.page = sceneFlow::Page::Battle;
    choice.bigStage = m.stage;
    choice.littleMission = m.mission;
    choice.hero = m.hero;
    auto scene = buildStartScene(choice);
    if (!begun_) {
        // What the save held before the first battle, as the build loaded it.
        begun_ = true;
        moneyExpected_ = DateSave::money;
        bigExpected_ = DateSave::unlockBigStageNumber;
        littleExpected_ = DateSave::unlockLittleMissionNumber;
    }
    engine::Director::shared().replaceScene(scene);
    fingers_.forgetAll();
    player_.reset();
    // A watch kept from the last battle would still be settled, and look() returns that while no
    // battle is on screen: the new mission would be ended before it appeared.
    watch_ = BattleWatch();
    phase_ = Phase::Playing;
    phaseFrame_ = stepped;
}

// The frontier rule, applied to a victory: the frontier mission opens the
// next, the sixth of the frontier stage opens the next stage.
void CampaignRun::expectFrontierAfterVictory(int stage, int mission) {
    // With the frontier at 2,3 a victory in 2,3 moves it to 2,4, while winning 2,1 again changes
    // nothing.
    if (littleExpected_ <= kMissionsPerStage - 1 && mission == littleExpected_ && stage == bigExpected_)
        littleExpected_ = mission + 1;
    // From 1,6 the frontier goes to 2,1. A victory in mission 5 raises littleExpected_ to 6 just
    // above, but cannot pass this test too, as mission is still 5.
    if (mission == kMissionsPerStage && littleExpected_ == kMissionsPerStage && stage == bigExpected_ &&
        stage < kLastStage) {
        littleExpected_ = 1;
        bigExpected_ = stage + 1;
    }
}

void CampaignRun::endMission(const BattleSummary& summary) {
    const long rss = residentKilobytes();
    const long pictures = static_cast<long>(engine::TextureCache::shared().decodedBytes() / 1024);
    // One entry per battle, in playing order; checkSave finds the end of the first round by its
    // index.
    memory_.push_back({rss, pictures});
    switch (summary.result) {
    case Result::Victory:
        ++victories_;
        expectFrontierAfterVictory(summary.stage, summary.mission);
        break;
    case Result::Defeat:
        ++defeats_;
        break;
    case Result::Unfinished:
        ++unfinished_;
        break;
    }
    // Coins count whatever the result, since a defeat and a battle given up are also left through
    // buttons that save.
    moneyExpected_ += summary.coins;
    std::printf("%s rss_kb=%ld pictures_kb=%ld\n", summaryLine(summary).c_str(), rss, pictures);
    std::fflush(stdout);
}

// Advances the campaign by at most one phase step per frame; false ends the run.
bool CampaignRun::beforeFrame(unsigned) {
    engine::Director& director = engine::Director::shared();
    const auto stepped = static_cast<unsigned>(director.frameCount());
    rate_.beforeFrame(stepped);
    FieldView view;
    switch (phase_) {
    case Phase::Start:
        if (next_ >= missions_.size()) {
            phase_ = Phase::Done;
            return false;
        }
        startMission(stepped);
        return true;
    case Phase::Playing:
        lookAtBattle(view);
        if (watch_.look(view, stepped)) {
            endMission(watch_.summary());
            leaveBy_ = watch_.summary().result == Result::Victory ? "CONTINUE" : "UPGRADE";
            phase_ = Phase::Leaving;
            phaseFrame_ = stepped;
        } else if (stepped > phaseFrame_ + kMissionFrames) {
            // Too long: given up through the pause dialog's "MENU", which saves.
            endMission(watch_.summary());
            leaveBy_ = "MENU";
            phase_ = Phase::Leaving;
            phaseFrame_ = stepped;
        } else {
            // frameCount() tells the frames already stepped, so the touches are meant for the one
            // about to run.
            player_.play(view, fingers_, stepped + 1);
        }
        return true;
    case Phase::Leaving:
        lookAtBattle(view);
        if (!view.battle) {
            // The page change is under way.
            phase_ = Phase::Waiting;
        } else if (stepped > phaseFrame_ + kLeavingFrames) {
            // Without this limit a button that does not take effect would hold up the campaign for
            // good; startMission replaces the scene that is still showing.
            engine::logWarning("campaign: the battle did not leave through \"%s\"; the next one starts",
                               leaveBy_.c_str());
            ++next_;
            phase_ = Phase::Start;
        } else if (view.dialog == Dialog::None) {
            // A battle given up has no dialog yet: the pause button has to open one before a later
            // frame can press "MENU" in it.
            player_.pressPauseButton(view, fingers_, stepped + 1);
        } else {
            player_.pressDialogButton(view, fingers_, leaveBy_, stepped + 1);
        }
        return true;
    case Phase::Waiting:
        if (!director.isInTransition()) {
            ++next_;
            phase_ = Phase::Start;
        }
        return true;
    case Phase::Done:
        break;
    }
    return false;
}

void CampaignRun::checkSave() {
    if (checked_) return;
    checked_ = true;
    const SaveOnDisk save = readSaveFromDisk();
    // The comparison is exact: a single coin too many or too few fails the save.
    saveAgrees_ = save.readable && save.money == moneyExpected_ &&
                  save.unlockBigStageNumber == bigExpected_ &&
                  save.unlockLittleMissionNumber == littleExpected_;
    const MemoryAfter none{0, 0};
    const MemoryAfter& first = memory_.empty() ? none : memory_.front();
    const MemoryAfter& last = memory_.empty() ? none : memory_.back();
    // The last battles of the first and the last round hold the same
    // pictures and sounds: what more the last holds piled up in between.
    const char* check = "off";
    // Needs at least one battle beyond the first round; otherwise the check stays "off" and
    // memoryAgrees_ is left as it was.
    const bool rounds = perRound_ != 0 && memory_.size() > perRound_;
    const long rssRound = perRound_ != 0 && memory_.size() >= perRound_ ? memory_[perRound_ - 1].rss : 0;
    if (rounds) {
        // Allows a tenth of growth in whole numbers: after 100000 kB, 110000 still passes and
        // 110001 fails.
        memoryAgrees_ = last.rss * 10 <= rssRound * 11;
        check = memoryAgrees_ ? "passed" : "failed";
    }
    const unsigned stepped = static_cast<unsigned>(engine::Director::shared().frameCount());
    std::printf("campaign missions=%zu victories=%d defeats=%d unfinished=%d frontier=%d,%d expected=%d,%d "
                "money=%d expected=%d save=%s rss_first_kb=%ld rss_last_kb=%ld rss_round_kb=%ld "
                "pictures_first_kb=%ld pictures_last_kb=%ld memory_check=%s fps=%.0f\n",
                missions_.size(), victories_, defeats_, unfinished_, save.unlockBigStageNumber,
                save.unlockLittleMissionNumber, bigExpected_, littleExpected_, save.money, moneyExpected_,
                save.readable ? "readable" : "unreadable", first.rss, last.rss, rssRound, first.pictures,
                last.pictures, check, rate_.framesPerSecond(stepped));
    std::fflush(stdout);
}

int CampaignRun::finish() {
    if (phase_ != Phase::Done) {
        engine::logWarning("campaign: the frames ran out after %zu of %zu battles", next_, missions_.size());
        unfinished_ += static_cast<int>(missions_.size() - next_);
    }
    checkSave();
    // Defeats do not fail the run; they are a valid result as long as the save matches them.
    return unfinished_ == 0 && saveAgrees_ && memoryAgrees_ ? 0 : 1;
}

} // namespace autoplay
