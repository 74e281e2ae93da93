// The ogre chief's face stays clear of his club through his whole attack: in
// every frame of the overhead slam and the sweeping swing (raising the club,
// holding it back, bringing it round) his eye shows and nothing of the club's
// wood, nor the brown sleeves of the arms that swing it, lies over his face;
// swung low, the club stays on the ground, not in it. Measured on the
// generated attack sheet: the face is found by his red eye.
#include "frame_pixels.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using arttest::FramePicture;

// The face around his eye: about half his head's radius (31 design units), in design units.
constexpr double kFaceRadius = 16;

struct Rgb {
    double r, g, b; // 0..255
};

Rgb colourAt(const FramePicture& f, int x, int y) {
    const std::uint8_t* p = &f.rgba[(static_cast<std::size_t>(y) * f.width + x) * 4];
    return {static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])};
}

// His pupil: a strong red.
bool isEye(const Rgb& c) {
    return c.r > 140 && c.g < 80 && c.b < 80;
}

// The club's wood, lit or shaded, and the brown of his sleeves: an orange-brown
// hue, well saturated. His face is green, his tusks and horns ivory.
bool isWood(const Rgb& c) {
    const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    if (hi < 60 || hi - lo < 0.35 * hi || hi != c.r) return false;
    const double hue = 60 * (c.g - c.b) / (hi - lo);
    return hue >= 12 && hue <= 45;
}

struct Face {
    bool eyeShows = false; // any pixel of his pupil is visible
    int wood = 0;          // wood-brown pixels over his face
    int area = 0;          // pixels of the face circle inside the frame
};

Face lookAtFace(const FramePicture& f) {
    Face face;
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (f.alphaAt(x, y) > 200 && isEye(colourAt(f, x, y))) sx += x, sy += y, n += 1;
    if (n == 0) return face;
    face.eyeShows = true;
    const double cx = sx / n, cy = sy / n, r = kFaceRadius * f.factor;
    for (int y = std::max(0, static_cast<int>(cy - r)); y <= std::min(f.height - 1, static_cast<int>(cy + r));
         ++y)
        for (int x = std::max(0, static_cast<int>(cx - r));
             x <= std::min(f.width - 1, static_cast<int>(cx + r)); ++x) {
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) continue;
            ++face.area;
            if (f.alphaAt(x, y) > 128 && isWood(colourAt(f, x, y))) ++face.wood;
        }
    return face;
}

// Wood-brown pixels more than three design units (the outline and its
// smoothing) under the floor line, 384 design units from the top.
int woodUnderTheFloor(const FramePicture& f) {
    int count = 0;
    for (int y = static_cast<int>((384 + 3) * f.factor); y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (f.alphaAt(x, y) > 128 && isWood(colourAt(f, x, y))) ++count;
    return count;
}

TEST(OgreFace, TheClubClearsHisFaceInEveryFrameOfHisAttack) {
    std::vector<std::string> names;
    for (int n = 1; n <= 25; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "m907%02d.png", n);
        names.push_back(name);
    }
    const std::vector<std::optional<FramePicture>> frames =
        arttest::untrimmedFrames(testsupport::resourceDir(), "mon9/mskill_9_1.plist", names);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        ASSERT_TRUE(frames[i].has_value()) << names[i];
        const Face face = lookAtFace(*frames[i]);
        EXPECT_TRUE(face.eyeShows) << names[i] << ": his eye is hidden";
        // A few pixels of antialiased outline may read as brown; a club or an arm
        // across the face covers hundreds.
        EXPECT_LE(face.wood, face.area / 200) << names[i] << ": the club lies over his face";
        // Swung low, the club's head still rests on the ground, not in it.
        EXPECT_EQ(woodUnderTheFloor(*frames[i]), 0) << names[i] << ": the club sinks into the floor";
    }
}

} // namespace
