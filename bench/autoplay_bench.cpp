// A whole mission played by the scripted player, headless, as fast as the
// game's frame allows: stage 3 mission 1 with hero 1 (a battle of ten waves
// that he wins), from the battle's build to its last coin counted. Measured
// without drawing and with every frame drawn on the software renderer (at
// 960 x 640 and at 1920 x 1080); the
// figure that matters is the counter "x_real_time", seconds of play per
// second of wall time (a battle plays at 30 frames a second). One mission is
// played untimed first, so that its sounds are decoded (they are kept); the
// pictures and sheets a battle loads go when its page is replaced, and the
// next battle decodes them again, as in the game. Without drawing, the sound
// is silent, as in the headless program (`--headless --no-draw`): no dummy
// device mixes on a thread of its own, and no effect finds every channel
// taken.
//
// Depends on the scripted player (PlayBattle), StartChoice, the engine
// (headless view, director, store, random numbers, audio player).
#include "app/StartChoice.h"
#include "autoplay/PlayBattle.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/store/KeyValueStore.h"

#include "HeadlessBench.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace engine;

namespace {

constexpr unsigned kMostFrames = 30 * 60 * 30; // a battle gives up after 30 minutes of play
constexpr std::uint32_t kSeed = 7;

// The same battle every time: a fresh save, the same seeds.
StartChoice freshMission(const std::filesystem::path& save) {
    KeyValueStore::setFilePath(save.string());
    std::filesystem::remove(save);
    KeyValueStore::setFilePath(save.string());
    seedRandom(kSeed);
    srand48(kSeed);
    StartChoice mission;
    mission.page = sceneFlow::Page::Battle;
    mission.bigStage = 3;
    mission.littleMission = 1;
    mission.hero = 1;
    return mission;
}

autoplay::BattleSummary play(const StartChoice& mission, bool draw) {
    Director::shared().replaceScene(buildStartScene(mission));
    // The new battle comes on first: the player's watch must not read the
    // victory of the battle it replaces (the first frame's touches would be
    // dropped by the change anyway).
    Director::shared().stepFrame(draw);
    return autoplay::playBattleOnScreen(draw, kMostFrames);
}

void playOneMission(benchmark::State& state, bool draw) {
    benchsupport::ensureHeadlessEngine();
    const auto save = std::filesystem::temp_directory_path() /
                      ("bt-bench-autoplay-" + std::to_string(static_cast<long>(getpid())) + ".sqlite");
    // Once untimed: the sounds of the stage are decoded then and kept, as in
    // a game that has played a while.
    play(freshMission(save), draw);
    double playedSeconds = 0;
    unsigned frames = 0;
    int victories = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const StartChoice mission = freshMission(save);
        state.ResumeTiming();
        const autoplay::BattleSummary summary = play(mission, draw);
        frames = summary.frames;
        playedSeconds += summary.frames / 30.0;
        victories += summary.result == autoplay::Result::Victory ? 1 : 0;
    }
    state.counters["frames"] = frames;
    state.counters["victories"] = victories;
    state.counters["x_real_time"] = benchmark::Counter(playedSeconds, benchmark::Counter::kIsRate);
    std::filesystem::remove(save);
}

void BM_MissionPlayedWithoutDrawing(benchmark::State& state) {
    AudioPlayer& audio = AudioPlayer::shared();
    const bool wasSilent = audio.isSilent();
    audio.setSilent(true);
    playOneMission(state, false);
    audio.setSilent(wasSilent);
}
BENCHMARK(BM_MissionPlayedWithoutDrawing)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// Drawn on a screen of the given pixels (width, height); the shared engine
// goes back to 960 x 640 after.
void BM_MissionPlayedAndDrawn(benchmark::State& state) {
    benchsupport::ensureHeadlessEngine();
    View* view = Director::shared().getView();
    view->setFrameSize(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
    playOneMission(state, true);
    view->setFrameSize(960, 640);
}
BENCHMARK(BM_MissionPlayedAndDrawn)
    ->Args({960, 640})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

} // namespace
