// Runner: the frame-rate clock the runners share.
#include "autoplay/Runner.h"

namespace autoplay {

// Later calls return at once, so the starting frame and time stay fixed.
void FrameRate::beforeFrame(unsigned framesStepped) {
    if (started_) return;
    started_ = true;
    firstFrame_ = framesStepped;
    start_ = std::chrono::steady_clock::now();
}

// From frame 0, 300 frames in 10 seconds give 30. The first test also keeps the unsigned
// subtraction from wrapping.
double FrameRate::framesPerSecond(unsigned framesStepped) const {
    if (!started_ || framesStepped <= firstFrame_) return 0;
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start_;
    return seconds.count() > 0 ? (framesStepped - firstFrame_) / seconds.count() : 0;
}

} // namespace autoplay
