// Test helpers that measure a fighter's figure on an untrimmed frame: where
// its opaque pixels lie (top, lowest point, centre of mass) and how far apart
// its feet are on the floor, in design units above and along the floor line,
// so frames of sheets at any resolution factor compare directly.
// Depends on frame_pixels (FramePicture).
#pragma once

#include "frame_pixels.h"

namespace arttest {

// The figure on one frame, design units: heights above the floor line, x from
// the foot point (positive ahead of the fighter, who faces right).
struct FigureShape {
    bool empty = true;      // no opaque pixel at all
    double top = 0;         // height of its highest opaque pixel
    double lowest = 0;      // height of its lowest opaque pixel (0 = standing on the floor)
    double centreY = 0;     // height of the centre of its opaque pixels
    double centreX = 0;     // x of the centre of its opaque pixels
    double floorSpread = 0; // width of what touches the band just above the floor (feet apart)
    double back = 0;        // x of its hindmost opaque pixel
    double front = 0;       // x of its foremost opaque pixel
};

// Measures the figure of `frame` whose foot point lies at (footX, floorY)
// design units from the frame's top left. What lies within `band` design
// units above or below the floor line (soles and their outlines) touches it.
FigureShape measureFigure(const FramePicture& frame, double footX, double floorY, double band = 6);

} // namespace arttest
