// The sprite sheets as the game loads them: every frame the heroes' catalogue
// names, every frame of the nine enemy kinds and of the shared effects is found
// through the engine's sprite-frame cache, and every sheet's texture is a real
// picture no larger than 2048 x 2048 that holds all of its frames. Sheets may
// be drawn at a resolution factor and spread over pages: frames keep their
// design sizes (heroes 160 x 144, Yul 176 x 144, enemies 480 x 512), and the
// checks of edges and textures cover every page. Taluve's special light is
// kept at half a pixel per design unit and still shows where it was drawn.
#include "engine/base/FileUtils.h"
#include "engine/render/AtlasPlist.h"
#include "engine/render/SpriteFrameCache.h"
#include "fighters/FighterAnimation.h"
#include "fighters/RoleCatalogue.h"
#include "resources/SheetPages.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::SpriteFrameCache;

class Sheets : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::startHeadlessEngine(); }

    // Loads the sheet and reports every named frame it lacks.
    static void expectFrames(const std::string& plist, const std::vector<std::string>& names) {
        SpriteFrameCache& cache = SpriteFrameCache::shared();
        ASSERT_TRUE(cache.addSpriteFramesWithFile(plist)) << plist;
        for (const std::string& n : names)
            EXPECT_NE(cache.findSpriteFrame(n), nullptr) << plist << " lacks " << n;
    }
};

// Names first..last by the body rule ("%s0%d.png" below 10, "%s%d.png").
std::vector<std::string> bodyRun(const std::string& prefix, int first, int last) {
    std::vector<std::string> v;
    for (int n = first; n <= last; ++n)
        v.push_back(FrameNames::bodyFrame(prefix, n));
    return v;
}

TEST_F(Sheets, EveryFrameOfTheHeroCatalogueIsInItsSheet) {
    for (int hero = 1; hero <= 3; ++hero) {
        const HeroRow* row = findHeroRow(hero);
        ASSERT_NE(row, nullptr);
        std::vector<std::string> names =
            bodyRun(row->startIdle.prefix, row->startIdle.firstFrame, row->startIdle.lastFrame);
        for (const HeroLoopRow* loop : {&row->idle, &row->walk, &row->hurt, &row->knockDown}) {
            std::vector<std::string> more = bodyRun(loop->prefix, 1, loop->frameCount);
            names.insert(names.end(), more.begin(), more.end());
        }
        for (const auto* attacks : {&row->normal, &row->special})
            for (const HeroAttackRow& a : *attacks) {
                if (a.lastFrame == 0) continue;
                std::vector<std::string> more = bodyRun(a.prefix, a.firstFrame, a.lastFrame);
                names.insert(names.end(), more.begin(), more.end());
            }
        SCOPED_TRACE("hero " + std::to_string(hero));
        expectFrames(row->plist, names);
        // Effects: the frames from the first one shown (below it the game shows a blank).
        for (const HeroEffectRow& e : row->specialEffect) {
            if (e.lastFrame == 0) continue;
            std::vector<std::string> effect;
            for (int n = e.blankFrames; n <= e.lastFrame; ++n)
                effect.push_back(FrameNames::effectFrame(e.prefix, n));
            expectFrames(e.plist, effect);
        }
    }
}

// One enemy sheet the game loads: folder, sheet name, prefix, frames 1..last.
struct EnemySheetRow {
    const char* plist;  // description file
    const char* prefix; // frame prefix
    int last;           // frames 1..last
};

TEST_F(Sheets, EveryEnemyKindHasItsFiveLoopsAndItsAttack) {
    const char* attackSheets[9] = {"mon1/mattack_1.plist", "mon2/mattack_2.plist", "mon3/mattack_3.plist",
                                   "mon4/mattack_4.plist", "mon5/mattack_5.plist", "mon6/mattack_6.plist",
                                   "mon7/mattack_7.plist", "mon8/mattack_8.plist", "mon9/mskill_9_1.plist"};
    const char* attackPrefixes[9] = {"m106", "m206", "m306", "m406", "m506", "m606", "m706", "m806", "m907"};
    const int attackFrames[9] = {19, 15, 15, 22, 22, 20, 24, 17, 25};
    // Loop motions: sheet name, two-digit motion number, frame count.
    struct Loop {
        const char* sheet; // sheet name before "_K"
        int motion;        // motion number in the prefix
        int frames;        // frame count
    };
    const Loop loops[] = {
        {"mstand", 1, 30}, {"mrun", 2, 24}, {"mhit", 5, 15}, {"mdown", 4, 20}, {"mup", 11, 11}};
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        for (const Loop& l : loops) {
            char plist[64], prefix[16];
            std::snprintf(plist, sizeof plist, "mon%d/%s_%d.plist", k, l.sheet, k);
            std::snprintf(prefix, sizeof prefix, "m%d%02d", k, l.motion);
            expectFrames(plist, bodyRun(prefix, 1, l.frames));
        }
        expectFrames(attackSheets[k - 1], bodyRun(attackPrefixes[k - 1], 1, attackFrames[k - 1]));
    }
}

TEST_F(Sheets, EffectSheetsHoldTheirFrames) {
    const EnemySheetRow rows[] = {
        {"AttackHit.plist", "hit00", 19},
        {"gold.plist", "gold_", 12},
        {"effect_121.plist", "effect_121_", 16},
        {"mon3/meffect_3_1.plist", "meffect3_01", 26},
        {"mon3/meffect_3_2.plist", "meffect3_02", 1},
        {"mon7/meffect_7_1.plist", "meffect7_01", 12},
        {"mon1/mons101_attacka.plist", "mons101_attacka_01", 1},
        {"mon2/mons102_attacka.plist", "mons201_attacka_01", 1},
        {"mon9/meffect_9_2.plist", "meffect9_02", 1},
    };
    for (const EnemySheetRow& r : rows)
        expectFrames(r.plist, bodyRun(r.prefix, 1, r.last));
    // The coin sparkle's names carry no extension.
    std::vector<std::string> sparkle;
    for (int n = 0; n <= 11; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, n < 10 ? "chijinbi/000%d" : "chijinbi/00%d", n);
        sparkle.push_back(name);
    }
    expectFrames("chijinbi.plist", sparkle);
    expectFrames("role2/Yul.plist", bodyRun("bolvanto_normalAttack4_", 0, 11));
}

using resourcetest::Margins;
using resourcetest::marginsOf;
using resourcetest::PageFrame;
using resourcetest::readText;

std::vector<PageFrame> readSheet(const std::string& plist) {
    return resourcetest::readSheet(testsupport::resourceDir(), plist);
}

TEST_F(Sheets, NoFighterIsCutAtTheEdgeOfItsFrame) {
    std::vector<std::string> sheets = {"role1/Taluve.plist", "role2/Yul.plist", "role3/Durno.plist",
                                       "mon9/mskill_9_1.plist"};
    for (int k = 1; k <= 9; ++k)
        for (const char* motion : {"mstand", "mrun", "mhit", "mdown", "mup", "mattack"}) {
            if (k == 9 && std::string(motion) == "mattack") continue;
            sheets.push_back("mon" + std::to_string(k) + "/" + motion + "_" + std::to_string(k) + ".plist");
        }
    for (const std::string& sheet : sheets) {
        for (const PageFrame& p : readSheet(sheet)) {
            const engine::AtlasFrameEntry& f = p.entry;
            // A blank frame: at most 2 x 2 design units.
            if (f.rect.size.width <= 2 * p.factor && f.rect.size.height <= 2 * p.factor) continue;
            const Margins m = marginsOf(f);
            EXPECT_TRUE(m.left > 0 && m.top > 0 && m.right > 0 && m.bottom > 0)
                << p.page << " " << f.name << " touches its frame's edge (" << m.left << ", " << m.top << ", "
                << m.right << ", " << m.bottom << ")";
        }
    }
}

TEST_F(Sheets, FightersFramesKeepTheirDesignSizesWhateverTheirFactor) {
    // The game places fighters by their untrimmed frames: heroes 160 x 144
    // (Yul 176 x 144), enemies 480 x 512, in design units at any factor.
    struct Row {
        std::string plist;  // the sheet
        std::string prefix; // frames of the fighter's own body
        engine::Size size;  // their untrimmed size, design units
    };
    std::vector<Row> rows = {{"role1/Taluve.plist", "Taluve_", {160, 144}},
                             {"role2/Yul.plist", "Yul_", {176, 144}},
                             {"role3/Durno.plist", "Durno_", {160, 144}}};
    for (int k = 1; k <= 9; ++k)
        rows.push_back({"mon" + std::to_string(k) + "/mstand_" + std::to_string(k) + ".plist",
                        "m" + std::to_string(k),
                        {480, 512}});
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.plist);
        ASSERT_TRUE(cache.addSpriteFramesWithFile(row.plist));
        int checked = 0;
        for (const PageFrame& p : readSheet(row.plist)) {
            if (p.entry.name.rfind(row.prefix, 0) != 0) continue;
            ++checked;
            // The property list holds pixels: the design size times the factor.
            EXPECT_EQ(p.entry.sourceSize, engine::Size(row.size.width * p.factor, row.size.height * p.factor))
                << p.entry.name;
            auto frame = cache.findSpriteFrame(p.entry.name);
            ASSERT_NE(frame, nullptr) << p.entry.name;
            EXPECT_EQ(frame->getOriginalSize(), row.size) << p.entry.name;
        }
        EXPECT_GT(checked, 0);
    }
}

TEST_F(Sheets, TaluvesSpecialLightIsStoredAtHalfAPixelPerUnitInItsPlace) {
    // The soft light is kept at half a pixel per design unit, yet the game
    // shows it where it was drawn: 720 x 400 design units, the beam's
    // gathering ball centred at (206, 188) and the beam itself on his hands'
    // height, y = 178 (y down), as tools/resgen/TaluveShow.cpp draws them.
    const std::string plist = "role1/taluve_show.plist";
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    ASSERT_TRUE(cache.addSpriteFramesWithFile(plist));
    int frames = 0;
    for (const PageFrame& p : readSheet(plist)) {
        SCOPED_TRACE(p.entry.name);
        ++frames;
        EXPECT_EQ(p.factor, 0.5f);
        EXPECT_EQ(p.entry.sourceSize, engine::Size(360, 200)); // texture pixels
        const auto frame = cache.findSpriteFrame(p.entry.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getResolutionFactor(), 0.5f);
        EXPECT_EQ(frame->getTexture()->resolutionFactor(), 0.5f);
        EXPECT_EQ(frame->getOriginalSize(), engine::Size(720, 400));
        EXPECT_EQ(frame->getRect().size.width, p.entry.rect.size.width * 2);
        EXPECT_EQ(frame->getRect().size.height, p.entry.rect.size.height * 2);
    }
    EXPECT_EQ(frames, 18 + 8 + 14 + 43);
    for (int n = 1; n <= 13; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, n < 10 ? "taluve_show3_0%d.png" : "taluve_show3_%d.png", n);
        SCOPED_TRACE(name);
        const auto frame = cache.findSpriteFrame(name);
        ASSERT_NE(frame, nullptr);
        // The trimmed light's centre in the frame, design units, y down.
        const engine::Size size = frame->getOriginalSize();
        const float x = size.width / 2 + frame->getOffset().x, y = size.height / 2 - frame->getOffset().y;
        if (n <= 4) {
            EXPECT_NEAR(x, 206, 1.5f);
        }
        EXPECT_NEAR(y, n <= 4 ? 188 : 178, 1.5f);
    }
}

TEST_F(Sheets, EveryTextureIsRealAtMost2048AndHoldsItsFrames) {
    const std::filesystem::path res = testsupport::resourceDir();
    int sheets = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(res)) {
        if (entry.path().extension() != ".plist") continue;
        ++sheets;
        const std::string rel = std::filesystem::relative(entry.path(), res).string();
        SCOPED_TRACE(rel);
        engine::AtlasDescription atlas;
        std::string error;
        ASSERT_TRUE(engine::parseAtlasPlist(readText(entry.path()), atlas, error)) << error;
        ASSERT_FALSE(atlas.frames.empty());
        ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile(rel));
        auto frame = SpriteFrameCache::shared().findSpriteFrame(atlas.frames.front().name);
        ASSERT_NE(frame, nullptr);
        const auto& tex = frame->getTexture();
        ASSERT_FALSE(tex->isPlaceholder());
        EXPECT_LE(tex->pixelsWide(), 2048);
        EXPECT_LE(tex->pixelsHigh(), 2048);
        for (const engine::AtlasFrameEntry& f : atlas.frames) {
            const float w = f.rotated ? f.rect.size.height : f.rect.size.width;
            const float h = f.rotated ? f.rect.size.width : f.rect.size.height;
            EXPECT_GE(f.rect.origin.x, 0) << f.name;
            EXPECT_GE(f.rect.origin.y, 0) << f.name;
            EXPECT_LE(f.rect.origin.x + w, tex->pixelsWide()) << f.name;
            EXPECT_LE(f.rect.origin.y + h, tex->pixelsHigh()) << f.name;
            // The trimmed picture lies inside its original size, a whole
            // number of design units.
            EXPECT_LE(f.rect.size.width, f.sourceSize.width) << f.name;
            EXPECT_LE(f.rect.size.height, f.sourceSize.height) << f.name;
            EXPECT_EQ(std::fmod(f.sourceSize.width, atlas.resolutionFactor), 0) << f.name;
            EXPECT_EQ(std::fmod(f.sourceSize.height, atlas.resolutionFactor), 0) << f.name;
        }
    }
    EXPECT_GE(sheets, 60);
}

TEST_F(Sheets, FramesOfOnePoseShareOnePlaceAndNoOtherPlacesOverlap) {
    const std::filesystem::path res = testsupport::resourceDir();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(res)) {
        if (entry.path().extension() != ".plist") continue;
        const std::string rel = std::filesystem::relative(entry.path(), res).string();
        SCOPED_TRACE(rel);
        engine::AtlasDescription atlas;
        std::string error;
        ASSERT_TRUE(engine::parseAtlasPlist(readText(entry.path()), atlas, error)) << error;
        // A frame drawn with the very pixels of another lies at its place:
        // the same rectangle, turned the same way, trimmed the same.
        std::vector<const engine::AtlasFrameEntry*> places;
        for (const engine::AtlasFrameEntry& f : atlas.frames) {
            const engine::AtlasFrameEntry* same = nullptr;
            for (const engine::AtlasFrameEntry* p : places)
                if (p->rect.origin == f.rect.origin) same = p;
            if (same) {
                EXPECT_EQ(same->rect.size, f.rect.size) << f.name << " and " << same->name;
                EXPECT_EQ(same->rotated, f.rotated) << f.name;
                EXPECT_EQ(same->offset, f.offset) << f.name;
                continue;
            }
            places.push_back(&f);
        }
        // Every other place stands apart.
        for (std::size_t i = 0; i < places.size(); ++i)
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                auto box = [](const engine::AtlasFrameEntry& f) {
                    return engine::Rect(f.rect.origin.x, f.rect.origin.y,
                                        f.rotated ? f.rect.size.height : f.rect.size.width,
                                        f.rotated ? f.rect.size.width : f.rect.size.height);
                };
                const engine::Rect a = box(*places[i]), b = box(*places[j]);
                const bool apart = a.getMaxX() <= b.getMinX() || b.getMaxX() <= a.getMinX() ||
                                   a.getMaxY() <= b.getMinY() || b.getMaxY() <= a.getMinY();
                EXPECT_TRUE(apart) << places[i]->name << " and " << places[j]->name;
            }
        // An enemy's stand breathes and holds: its held poses are stored once.
        if (rel == "mon1/mstand_1.plist") {
            EXPECT_LT(places.size() * 3, atlas.frames.size() * 2);
        }
    }
}

} // namespace
