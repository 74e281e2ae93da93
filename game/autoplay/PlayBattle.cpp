// PlayBattle: the scripted player's loop without the program around it.
#include "autoplay/PlayBattle.h"

#include "autoplay/AutoPlayer.h"
#include "autoplay/FieldView.h"
#include "autoplay/Fingers.h"
#include "engine/director/Director.h"

namespace autoplay {

BattleSummary playBattleOnScreen(bool draw, unsigned maxFrames, const std::function<void()>& afterFrame) {
    engine::Director& director = engine::Director::shared();
    AutoPlayer player;
    Fingers fingers;
    BattleWatch watch;
    FieldView view; // looked at again every frame, in the same room
    for (unsigned i = 0; i <= maxFrames; ++i) {
        const auto stepped = static_cast<unsigned>(director.frameCount());
        lookAtBattle(view);
        if (watch.look(view, stepped) || i == maxFrames) break;
        player.play(view, fingers, stepped + 1);
        director.stepFrame(draw);
        if (afterFrame) afterFrame();
    }
    return watch.summary();
}

} // namespace autoplay
