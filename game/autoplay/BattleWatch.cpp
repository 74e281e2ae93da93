// BattleWatch: the result of a battle and its summary line.
#include "autoplay/BattleWatch.h"

#include "battle/BattleScene.h"
#include "state/DateSave.h"

#include <algorithm>
#include <cstdio>

namespace autoplay {

const char* resultName(Result result) {
    switch (result) {
    case Result::Victory:
        return "victory";
    case Result::Defeat:
        return "defeat";
    case Result::Unfinished:
        break;
    }
    return "unfinished";
}

std::string summaryLine(const BattleSummary& s) {
    char line[160];
    std::snprintf(
        line, sizeof line, "result=%s stage=%d mission=%d hero=%d frames=%u kills=%d coins=%d hp=%d/%d",
        resultName(s.result), s.stage, s.mission, s.hero, s.frames, s.kills, s.coins, s.life, s.maxLife);
    return line;
}

bool BattleWatch::look(const FieldView& view, unsigned frame) {
    if (!view.battle) return settled_;
    const void* battle = battleOnScreen();
    if (battle != battle_) {
        // A new battle: the counter shows the coins of earlier battles.
        battle_ = battle;
        settled_ = false;
        summary_ = BattleSummary();
        summary_.stage = DateSave::nowPlayBigStageNumber;
        summary_.mission = DateSave::nowPlayLittleMissionNumber;
        summary_.hero = view.heroNumber;
        moneyAtStart_ = view.money;
        firstFrame_ = frame;
        resultFrame_ = 0;
    }
    if (settled_) return true;
    summary_.kills = view.kills;
    summary_.coins = view.money - moneyAtStart_;
    summary_.life = std::max(0, view.heroLife);
    summary_.maxLife = view.heroMaxLife;
    if (summary_.result == Result::Unfinished) {
        if (view.dialog == Dialog::Victory) summary_.result = Result::Victory;
        if (view.dialog == Dialog::Defeat) summary_.result = Result::Defeat;
        if (summary_.result != Result::Unfinished) resultFrame_ = frame;
    }
    summary_.frames = (resultFrame_ != 0 ? resultFrame_ : frame) - firstFrame_;
    if (summary_.result == Result::Unfinished) return false;
    // The battle's update runs on after a victory only to count the coins
    // still arriving, and stops once the last one is counted.
    const BattleScene* layer = BattleScene::running();
    const bool counting = layer && layer->isUpdateScheduled();
    settled_ = !counting || frame >= resultFrame_ + kSettleFrames;
    return settled_;
}

} // namespace autoplay
