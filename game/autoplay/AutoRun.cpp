// AutoRun: options of the playing modes, and their runners hooked into the loop.
#include "autoplay/AutoRun.h"

#include "autoplay/BattleRun.h"
#include "autoplay/CampaignRun.h"
#include "autoplay/RandomPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/store/KeyValueStore.h"

#include <string_view>

namespace autoplay {

namespace {

// Frames a run may last when --frames is not given.
constexpr unsigned kBattleFrames = 60 * 60 * 30;  // a battle: an hour of play
constexpr unsigned kCampaignFrames = 10'000'000;  // a campaign: as long as it takes (four days of play)
constexpr unsigned kRandomPlayerFrames = 100'000; // the random player: almost an hour of play

} // namespace

// Cuts the text at its commas and checks each field as it goes, so the error names the first field
// that fails. The heroes keep the order given: "3,1" yields 3, then 1.
bool parseHeroList(const std::string& text, std::vector<int>& out, std::string& error) {
    std::vector<int> heroes;
    std::string_view rest(text);
    while (true) {
        const std::size_t comma = rest.find(',');
        // At the last field find gives npos, and substr(0, npos) takes all that remains. After a
        // trailing comma, as in "1,", an empty field still goes through parseWhole.
        const std::string_view field = rest.substr(0, comma);
        int hero = 0;
        if (!engine::parseWhole(field, 1, 3, hero)) {
            error = "\"" + std::string(field) + "\" is not a hero 1..3";
            return false;
        }
        for (int h : heroes)
            if (h == hero) {
                error = "hero " + std::to_string(hero) + " is named twice";
                return false;
            }
        heroes.push_back(hero);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // Written only once the whole list has passed, so a failed call leaves the caller's list as it
    // was.
    out = heroes;
    return true;
}

// Leaves options_, replay_ and writer_ for install to build the runner from, so it must run, and
// return true, before install.
bool AutoRun::prepare(const AutoRunOptions& options, engine::RunOptions& run, StartChoice& start,
                      std::uint32_t& seed, std::string& error) {
    options_ = options;
    const bool battleStart = options.startGiven && start.page == sceneFlow::Page::Battle;
    if (!options.recordFile.empty()) {
        // The two modes let through, None and Autoplay, are those for which install makes a
        // BattleRun; its cast before record relies on this.
        if (options.mode == Mode::Replay || options.mode == Mode::Campaign ||
            options.mode == Mode::RandomPlayer) {
            error = "--record records one battle (with --autoplay or touches), not a replay, campaign or "
                    "random player";
            return false;
        }
        if (!battleStart) {
            error = "--record needs --start battle:STAGE,MISSION,HERO (a replay starts in a battle)";
            return false;
        }
        // From here a non-null writer_ is what tells install to record.
        writer_ = std::make_unique<ReplayWriter>();
        if (!writer_->open(options.recordFile, error)) return false;
    }
    switch (options.mode) {
    case Mode::None:
        return true;
    case Mode::Autoplay:
        if (!battleStart) {
            error = "--autoplay needs --start battle:STAGE,MISSION,HERO";
            return false;
        }
        if (!options.framesGiven) run.frames = kBattleFrames;
        return true;
    case Mode::Campaign:
        if (options.startGiven) {
            error = "--autoplay-campaign chooses its own battles (no --start)";
            return false;
        }
        if (!options.framesGiven) run.frames = kCampaignFrames;
        return true;
    case Mode::RandomPlayer:
        if (!options.framesGiven) run.frames = kRandomPlayerFrames;
        return true;
    case Mode::Replay:
        break;
    }

    // A replay brings its own seed, screen, battle and stored values.
    if (options.startGiven || options.seedGiven || options.sizeGiven || !run.touches.empty()) {
        error =
            "--replay brings its own start, seed, screen and touches (no --start, --seed, --size, --touches)";
        return false;
    }
    std::string why;
    if (!readReplay(options.replayFile, replay_, why)) {
        error = "replay \"" + options.replayFile + "\": " + why;
        return false;
    }
    run.headless = true;
    run.width = replay_.screenWidth;
    run.height = replay_.screenHeight;
    // BattleRun ends a replay when its hook sees endFrame frames stepped. With endFrame 900 the
    // limit is 901, so the limit does not cut in before that look. An endFrame of 0 gives no such
    // end, and the battle limit of 108000 frames applies.
    run.frames = options.framesGiven     ? run.frames
                 : replay_.endFrame != 0 ? replay_.endFrame + 1
                                         : kBattleFrames;
    seed = replay_.seed;
    start.page = sceneFlow::Page::Battle;
    start.bigStage = replay_.stage;
    start.littleMission = replay_.mission;
    start.hero = replay_.hero;
    // The stored values go into a store in memory (SQLite's own, which no
    // file name reaches), which the battle then loads as it loads the save:
    // the player's own save is never touched.
    engine::KeyValueStore::useMemoryOnly();
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    for (const StoredValue& v : replay_.stored) {
        // The flag keeps each value's type: writeStartOnce recorded booleans as 1 or 0 and the
        // rest as integers, and each goes back through the matching setter.
        if (v.flag)
            store.setBoolForKey(v.key.c_str(), v.value != 0);
        else
            store.setIntegerForKey(v.key.c_str(), v.value);
    }
    engine::log("replay: %zu touches over %u frames, on a store in memory", replay_.touches.size(),
                replay_.endFrame);
    return true;
}

void AutoRun::install(engine::RunOptions& run, std::uint32_t seed, const StartChoice& start) {
    run.drawEachFrame = options_.draw;
    switch (options_.mode) {
    case Mode::None:
        // Without a writer there is no runner and no hook, and finish hands back the run's own
        // status. With one, the empty Replay queues no touches and, its endFrame being 0, sets no
        // end.
        if (!writer_) return;
        // A recording of touches from a script or a person: nobody plays for them.
        runner_ = BattleRun::replaying(Replay());
        break;
    case Mode::Autoplay:
        runner_ = BattleRun::scriptedPlayer();
        break;
    case Mode::Replay:
        runner_ = BattleRun::replaying(replay_);
        break;
    case Mode::Campaign:
        runner_ = std::make_unique<CampaignRun>(options_.campaignHeroes, options_.campaignMissions,
                                                options_.campaignRounds, seed);
        break;
    case Mode::RandomPlayer:
        runner_ = std::make_unique<RandomPlayer>(seed);
        break;
    }
    if (writer_) {
        // Only what is known before the first frame goes in here; BattleRun adds the stored values
        // when it writes the start.
        Replay recorded;
        recorded.seed = seed;
        recorded.screenWidth = run.width;
        recorded.screenHeight = run.height;
        recorded.stage = start.bigStage;
        recorded.mission = start.littleMission;
        recorded.hero = start.hero;
        // Ownership of the writer passes to the BattleRun, which closes it in finish; writer_ is
        // null afterwards.
        static_cast<BattleRun&>(*runner_).record(std::move(writer_), recorded);
    }
    Runner* runner = runner_.get();
    // The hook holds a plain pointer while runner_ keeps ownership, so this AutoRun must outlive
    // the frame loop.
    run.beforeFrame = [runner](unsigned frame) { return runner->beforeFrame(frame); };
}

int AutoRun::finish(int runStatus) {
    if (!runner_) return runStatus;
    // Called even after a failed run, because BattleRun prints its summary and ends the recording
    // there.
    const int status = runner_->finish();
    // The run's failure wins: 2 with a runner's 1 gives 2, while 0 with 1 gives 1.
    return runStatus != 0 ? runStatus : status;
}

} // namespace autoplay
