// How the enemy kinds run and fall, measured on the generated sheets against
// the street thug (kind 1), who keeps the shared light jog and fall: the knight
// and the ogre chief stride heavily (two footfalls a loop instead of four, a
// deeper bob, a longer stride), the wolf beast lopes with both feet off the
// floor, the fire shaman glides; the ogre teeters before he topples, he and the
// knight crash down fast once they tip, the wolf beast is flung off his feet;
// and every one of them ends his fall lying where his get-up begins.
// Heights are shares of the kind's standing height, so kinds of every size compare.
#include "figure_shape.h"
#include "frame_pixels.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using arttest::FigureShape;
using arttest::FramePicture;

// The enemies' foot point in their frames, design units from the top left.
constexpr double kFootX = 240, kFloorY = 384;

// Frames 1..count of one loop motion of a kind ("monK/<sheet>_K", "m" K <motion> NN).
std::vector<FramePicture> loopFrames(int kind, const char* sheet, int motion, int count) {
    char plist[64];
    std::snprintf(plist, sizeof plist, "mon%d/%s_%d.plist", kind, sheet, kind);
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "m%d%02d%02d.png", kind, motion, n);
        names.push_back(name);
    }
    std::vector<FramePicture> out;
    for (std::optional<FramePicture>& f :
         arttest::untrimmedFrames(testsupport::resourceDir(), plist, names)) {
        if (!f) {
            ADD_FAILURE() << plist << ": a frame is missing";
            return {};
        }
        out.push_back(std::move(*f));
    }
    return out;
}

std::vector<FigureShape> shapes(const std::vector<FramePicture>& frames) {
    std::vector<FigureShape> out;
    for (const FramePicture& f : frames)
        out.push_back(arttest::measureFigure(f, kFootX, kFloorY));
    return out;
}

// A kind's run and knock-down, measured.
struct KindMotion {
    double height = 1;             // standing height (top of the wait loop's first frame)
    std::vector<FigureShape> run;  // the 24 run frames
    std::vector<FigureShape> down; // the 20 knock-down frames
    // Rise and fall of the figure's top over the run, share of its height.
    double bob() const {
        double lo = 1e9, hi = -1e9;
        for (const FigureShape& s : run)
            lo = std::min(lo, s.top), hi = std::max(hi, s.top);
        return (hi - lo) / height;
    }
    // The widest the feet are apart on the floor, share of its height.
    double stride() const {
        double w = 0;
        for (const FigureShape& s : run)
            w = std::max(w, s.floorSpread);
        return w / height;
    }
    // Footfalls a loop: the feet spread wide apart, closed again, and apart.
    int footfalls() const {
        double lo = 1e9, hi = -1e9;
        for (const FigureShape& s : run)
            lo = std::min(lo, s.floorSpread), hi = std::max(hi, s.floorSpread);
        const double mid = (lo + hi) / 2;
        int count = 0;
        for (size_t i = 0; i < run.size(); ++i)
            if (run[i].floorSpread <= mid && run[(i + 1) % run.size()].floorSpread > mid) ++count;
        return count;
    }
    // The highest his lowest point gets off the floor in the run, share of his height.
    double runLift() const {
        double up = -1e9;
        for (const FigureShape& s : run)
            up = std::max(up, s.lowest);
        return up / height;
    }
    double downLift() const {
        double up = -1e9;
        for (const FigureShape& s : down)
            up = std::max(up, s.lowest);
        return up / height;
    }
    // The knock-down's first frame (1..) whose top is under a third of his height.
    int floored() const {
        for (size_t i = 0; i < down.size(); ++i)
            if (down[i].top < height / 3) return static_cast<int>(i) + 1;
        return 0;
    }
    // The last frame before that whose top is still three quarters of his height.
    int upright() const {
        int last = 0;
        for (int i = 0; i + 1 < floored(); ++i)
            if (down[i].top >= height * 0.75) last = i + 1;
        return last;
    }
};

KindMotion measure(int kind) {
    KindMotion m;
    const std::vector<FigureShape> stand = shapes(loopFrames(kind, "mstand", 1, 1));
    if (!stand.empty()) m.height = stand[0].top;
    m.run = shapes(loopFrames(kind, "mrun", 2, 24));
    m.down = shapes(loopFrames(kind, "mdown", 4, 20));
    return m;
}

class EnemyMotion : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { thug_ = new KindMotion(measure(1)); }
    static void TearDownTestSuite() {
        delete thug_;
        thug_ = nullptr;
    }
    // The street thug: the shared gait and fall.
    static KindMotion* thug_;
};
KindMotion* EnemyMotion::thug_ = nullptr;

TEST_F(EnemyMotion, TheThugKeepsTheSharedJogAndFall) {
    // The reference the other rows are measured against: four footfalls a
    // loop, and a fall that takes its time.
    ASSERT_EQ(thug_->run.size(), 24u);
    EXPECT_EQ(thug_->footfalls(), 4);
    EXPECT_GT(thug_->floored() - thug_->upright(), 3);
}

TEST_F(EnemyMotion, HeavyAndLightKindsRunWithTheirOwnWeight) {
    struct OwnGait {
        int kind;
        const char* what;
        int footfalls;        // footfalls a loop (0: not asked)
        double bobAtLeast;    // bob, times the thug's (0: not asked)
        double bobAtMost;     // bob, times the thug's (0: not asked)
        double strideAtLeast; // widest stride, times the thug's (0: not asked)
        double liftAtLeast;   // both feet off the floor by this share of his height (0: not asked)
    };
    const OwnGait rows[] = {
        {6, "the knight trots heavily", 2, 2.0, 0, 1.0, 0},
        {9, "the ogre chief lumbers", 2, 2.0, 0, 1.0, 0},
        {8, "the wolf beast lopes in bounds", 0, 0, 0, 0, 0.04},
        {7, "the fire shaman glides", 0, 0, 0.5, 0, 0},
    };
    for (const OwnGait& row : rows) {
        SCOPED_TRACE(row.what);
        const KindMotion m = measure(row.kind);
        ASSERT_EQ(m.run.size(), 24u);
        if (row.footfalls > 0) {
            EXPECT_EQ(m.footfalls(), row.footfalls);
        }
        if (row.bobAtLeast > 0) {
            EXPECT_GE(m.bob(), thug_->bob() * row.bobAtLeast) << "thug " << thug_->bob();
        }
        if (row.bobAtMost > 0) {
            EXPECT_LE(m.bob(), thug_->bob() * row.bobAtMost) << "thug " << thug_->bob();
        }
        if (row.strideAtLeast > 0) {
            EXPECT_GE(m.stride(), thug_->stride() * row.strideAtLeast) << "thug " << thug_->stride();
        }
        if (row.liftAtLeast > 0) {
            EXPECT_GE(m.runLift(), row.liftAtLeast);
        }
    }
}

TEST_F(EnemyMotion, HeavyKindsFallWithTheirWeight) {
    struct OwnFall {
        int kind;
        const char* what;
        int uprightUntil; // still three quarters tall at least until this frame (0: not asked)
        int fallFrames;   // from three quarters tall to under a third within this many frames (0: not asked)
        double liftAtLeast; // off the floor by this share of his height in some frame (0: not asked)
    };
    const OwnFall rows[] = {
        {9, "the ogre chief teeters, then topples", 7, 3, 0},
        {6, "the knight crashes down in his armour", 0, 3, 0},
        {8, "the wolf beast is flung off his feet", 0, 0, 0.06},
    };
    for (const OwnFall& row : rows) {
        SCOPED_TRACE(row.what);
        const KindMotion m = measure(row.kind);
        ASSERT_EQ(m.down.size(), 20u);
        ASSERT_GT(m.floored(), 0) << "he never reaches the floor";
        if (row.uprightUntil > 0) {
            EXPECT_GE(m.upright(), row.uprightUntil);
        }
        if (row.fallFrames > 0) {
            EXPECT_LE(m.floored() - m.upright(), row.fallFrames);
        }
        if (row.liftAtLeast > 0) {
            EXPECT_GE(m.downLift(), row.liftAtLeast) << "thug " << thug_->downLift();
        }
    }
}

TEST_F(EnemyMotion, EveryFallEndsWhereTheGetUpBegins) {
    for (int kind = 1; kind <= 9; ++kind) {
        const std::vector<FramePicture> down = loopFrames(kind, "mdown", 4, 20);
        const std::vector<FramePicture> up = loopFrames(kind, "mup", 11, 1);
        ASSERT_EQ(down.size(), 20u);
        ASSERT_EQ(up.size(), 1u);
        // The same picture: the get-up starts without a jump.
        EXPECT_LT(arttest::meanDifference(down.back(), up.front()), 0.5) << "kind " << kind;
    }
}

} // namespace
