// Screen: the source's answers, or the design's when there is none.
#include "engine/scene/Screen.h"

namespace engine::screen {

namespace {
const ScreenSource* gSource = nullptr;
} // namespace

void setSource(const ScreenSource* source) {
    gSource = source;
}

Size visibleSize() {
    return gSource ? gSource->screenVisibleSize() : Size(960, 640);
}

Vec2 visibleOrigin() {
    return gSource ? gSource->screenVisibleOrigin() : Vec2(0, 0);
}

float pixelsPerUnit() {
    return gSource ? gSource->screenPixelsPerUnit() : 1.0f;
}

unsigned long frameNumber() {
    return gSource ? gSource->screenFrameNumber() : 0;
}

} // namespace engine::screen
