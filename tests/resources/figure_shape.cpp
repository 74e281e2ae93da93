// Test helpers that measure a fighter's figure on a frame. See figure_shape.h.
#include "figure_shape.h"

#include <algorithm>
#include <limits>

namespace arttest {

namespace {
// An opaque pixel: more than half covered.
constexpr int kOpaque = 128;
} // namespace

// One pass collects extents, sums and foot columns in frame pixels; only the results are converted
// to design units.
FigureShape measureFigure(const FramePicture& frame, double footX, double floorY, double band) {
    FigureShape s;
    const double k = frame.factor > 0 ? frame.factor : 1;
    const double floorPx = floorY * k, bandTop = (floorY - band) * k;
    // Inverted starting extremes let the first opaque pixel set both ends; footMax stays below
    // footMin if nothing touches the band.
    int minY = frame.height, maxY = -1, minX = frame.width, maxX = -1;
    int footMin = frame.width, footMax = -1;
    double sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            if (frame.alphaAt(x, y) <= kOpaque) continue;
            minY = std::min(minY, y), maxY = std::max(maxY, y);
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            sumX += x, sumY += y, count += 1;
            // With floorY 384, band 6 and factor 2, rows 756 to 780 count.
            if (y >= bandTop && y <= floorPx + band * k)
                footMin = std::min(footMin, x), footMax = std::max(footMax, x);
        }
    if (count == 0) return s;
    s.empty = false;
    s.top = floorY - minY / k;
    // The +1 measures to the pixel's lower edge: floorY 384, factor 2 and maxY 767 give 0.
    s.lowest = floorY - (maxY + 1) / k;
    s.centreY = floorY - sumY / count / k;
    s.centreX = sumX / count / k - footX;
    s.back = minX / k - footX;
    s.front = (maxX + 1) / k - footX;
    // The gap between the feet is included: columns 100 and 139 at factor 2 give 20.
    s.floorSpread = footMax >= footMin ? (footMax - footMin + 1) / k : 0;
    return s;
}

} // namespace arttest
