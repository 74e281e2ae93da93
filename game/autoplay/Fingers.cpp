// Fingers: touches queued into the engine's dispatch.
#include "autoplay/Fingers.h"

#include "engine/input/TouchDispatcher.h"

#include <vector>

namespace autoplay {

using engine::TouchDispatcher;
using engine::TouchPhase;

// A finger already down is left alone, so each touch has a single Began.
void Fingers::press(int id, engine::Vec2 at) {
    if (isDown(id)) return;
    down_[id] = at;
    TouchDispatcher::shared().queue(TouchPhase::Began, id, at);
}

void Fingers::slide(int id, engine::Vec2 at) {
    auto it = down_.find(id);
    if (it == down_.end()) return;
    // Remembered because lift ends the touch at the last known place.
    it->second = at;
    TouchDispatcher::shared().queue(TouchPhase::Moved, id, at);
}

void Fingers::lift(int id) {
    auto it = down_.find(id);
    if (it == down_.end()) return;
    // Queued before the erase, which would invalidate the iterator holding the place.
    TouchDispatcher::shared().queue(TouchPhase::Ended, id, it->second);
    down_.erase(it);
}

void Fingers::liftAll() {
    // The ids are copied first, since lift erases from down_ and would break a loop running over
    // it.
    std::vector<int> ids;
    for (const auto& [id, at] : down_)
        ids.push_back(id);
    for (int id : ids)
        lift(id);
}

engine::Vec2 Fingers::where(int id) const {
    auto it = down_.find(id);
    return it == down_.end() ? engine::Vec2() : it->second;
}

} // namespace autoplay
