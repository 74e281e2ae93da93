// BattleRun: the frame hook of an autoplay or a replay, and its summary.
#include "autoplay/BattleRun.h"

#include "battle/BattleScene.h"
#include "state/DateSave.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/store/KeyValueStore.h"

#include <cstdio>

namespace autoplay {

std::unique_ptr<BattleRun> BattleRun::scriptedPlayer() {
    std::unique_ptr<BattleRun> run(new BattleRun());
    run->playing_ = true;
    return run;
}

std::unique_ptr<BattleRun> BattleRun::replaying(Replay replay) {
    std::unique_ptr<BattleRun> run(new BattleRun());
    run->replay_ = std::move(replay);
    return run;
}

BattleRun::~BattleRun() {
    if (writer_) engine::TouchDispatcher::shared().setQueueObserver(nullptr);
}

void BattleRun::record(std::unique_ptr<ReplayWriter> writer, Replay start) {
    writer_ = std::move(writer);
    replay_ = std::move(start);
    engine::TouchDispatcher::shared().setQueueObserver(
        [this](engine::TouchPhase phase, int id, engine::Vec2 at) {
            writeStartOnce();
            // Queued now, dispatched at the start of the next frame.
            const auto frame = static_cast<unsigned>(engine::Director::shared().frameCount() + 1);
            writer_->writeTouch({frame, phase, id, at});
        });
}

void BattleRun::writeStartOnce() {
    if (startWritten_ || !writer_) return;
    startWritten_ = true;
    // The values the battle read when it was built, as the store holds them.
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    replay_.stored.clear();
    for (const auto& [key, flag] : replayedKeys(replay_.hero)) {
        const int value =
            flag ? (store.getBoolForKey(key.c_str(), false) ? 1 : 0) : store.getIntegerForKey(key.c_str(), 0);
        replay_.stored.push_back({key, value, flag});
    }
    writer_->writeStart(replay_);
}

bool BattleRun::beforeFrame(unsigned) {
    const engine::Director& director = engine::Director::shared();
    const auto stepped = static_cast<unsigned>(director.frameCount());
    rate_.beforeFrame(stepped);
    writeStartOnce();

    FieldView& view = view_;
    lookAtBattle(view);
    lastLooked_ = stepped;
    if (watch_.look(view, stepped)) {
        keepCoinsCountedAfterVictory();
        report(stepped);
        return false;
    }
    // A replay ends where its recording last looked at the battle.
    if (!playing_ && replay_.endFrame != 0 && stepped >= replay_.endFrame) return false;
    const unsigned next = stepped + 1;
    if (playing_) {
        if (view.battle && battleOnScreen() != battleSeen_) {
            // A battle of its own: no finger of an earlier page is down on it.
            battleSeen_ = battleOnScreen();
            fingers_.forgetAll();
            player_.reset();
        }
        player_.play(view, fingers_, next);
        return true;
    }
    const auto& touches = replay_.touches;
    while (nextTouch_ < touches.size() && touches[nextTouch_].frame <= next) {
        const ReplayTouch& t = touches[nextTouch_++];
        if (t.frame == next) engine::TouchDispatcher::shared().queue(t.phase, t.finger, t.at);
    }
    return true;
}

void BattleRun::keepCoinsCountedAfterVictory() {
    // The won battle saves at its victory and again when its last coin is
    // counted. A run that stops waiting for the coins before that (a coin
    // left lying) saves the coins counted since, as the victory dialog's
    // continue button would.
    if (watch_.summary().result != Result::Victory) return;
    const BattleScene* battle = BattleScene::running();
    if (battle && battle->isUpdateScheduled()) DateSave::saveData();
}

void BattleRun::report(unsigned framesStepped) {
    if (reported_) return;
    reported_ = true;
    std::printf("%s fps=%.0f\n", summaryLine(watch_.summary()).c_str(), rate_.framesPerSecond(framesStepped));
    std::fflush(stdout);
}

int BattleRun::finish() {
    const auto stepped = static_cast<unsigned>(engine::Director::shared().frameCount());
    // The frames ran out (the program has let go of its pages by now): the
    // battle as it was last looked at.
    if (!reported_) report(stepped);
    if (writer_) {
        writeStartOnce();
        // Where the battle was last looked at, so that its replay ends there
        // too (the run may have stepped one frame more).
        writer_->writeEnd(lastLooked_);
        engine::TouchDispatcher::shared().setQueueObserver(nullptr);
        std::string error;
        if (!writer_->close(error)) {
            std::fprintf(stderr, "brawltide: the replay is not whole: %s\n", error.c_str());
            return kReplayNotWritten;
        }
    }
    return watch_.summary().result == Result::Unfinished ? 1 : 0;
}

} // namespace autoplay
