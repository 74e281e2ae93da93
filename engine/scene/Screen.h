// Screen: what the scene graph needs to know of the screen, asked of a source
// rather than of the director, so the scene graph stays below the director:
// the visible size and origin (design units; layers and scenes take the size
// at creation), the screen pixels per design unit (labels rasterise their
// text at it) and the number of the frame being stepped (sprites note the
// frames they passed within one). The director is the source once it exists;
// without one the design's 960 × 640 at one pixel per unit, frame 0.
//
// Depends on the geometry types only.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class ScreenSource {
  public:
    virtual ~ScreenSource() = default;
    virtual Size screenVisibleSize() const = 0;
    virtual Vec2 screenVisibleOrigin() const = 0;
    virtual float screenPixelsPerUnit() const = 0;
    virtual unsigned long screenFrameNumber() const = 0;
};

namespace screen {

// The source asked from now on (null: none).
void setSource(const ScreenSource* source);
Size visibleSize();
Vec2 visibleOrigin();
float pixelsPerUnit();
unsigned long frameNumber();

} // namespace screen

} // namespace engine
