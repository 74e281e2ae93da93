// Hero test fixture: a fresh running scene, heroes built the way the battle
// builds them (from their catalogue row's first idle loop, at 0.5 w, 0.38 h),
// the game state's sound switch and special-attack levels restored after each
// test, helpers that step the director frame by frame (30 frames per second)
// and read what the body sprite shows, and a small probe sheet written to the
// test's temporary folder for frames that a sheet lacks.
#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "fighters/RoleCatalogue.h"
#include "fighters/RoleFighter.h"
#include "shown_frame.h"
#include "state/DateSave.h"
#include "support/HeadlessEngine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class HeroTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = testsupport::freshScene();
        savedEffects = DateSave::isPlayEffect;
        for (std::size_t k = 0; k < levels.size(); ++k)
            savedLevels[k] = *levels[k];
        DateSave::isPlayEffect = true;
        for (int* level : levels)
            *level = 1;
        engine::AudioPlayer::shared().clearRequests();
    }
    void TearDown() override {
        DateSave::isPlayEffect = savedEffects;
        for (std::size_t k = 0; k < levels.size(); ++k)
            *levels[k] = savedLevels[k];
    }

    // A hero on the scene, built as the battle builds it: from his catalogue
    // row at (0.5 w, 0.38 h). Numbers without a row (which the catalogue
    // refuses to create) are initialised by hand with hero 1's idle loop.
    std::shared_ptr<RoleFighter> makeHero(int hero) {
        const engine::Size visible = engine::Director::shared().getVisibleSize();
        const engine::Vec2 place{0.5f * visible.width, 0.38f * visible.height};
        auto fighter = createHeroFromCatalogue(hero, place);
        if (!fighter) {
            const HeroRow* row = findHeroRow(1);
            fighter = RoleFighter::create();
            fighter->InitRoleFighterFirst(place.x, place.y, row->plist, row->png, row->startIdle.prefix,
                                          row->startIdle.firstFrame, row->startIdle.lastFrame, true, hero, 1,
                                          row->startIdle.delay);
        }
        scene->addChild(fighter);
        return fighter;
    }

    // Name of the frame the body shows ("" for none).
    static std::string shown(const RoleFighter& f) { return fightertest::shownFrame(*f.roleSprite); }

    // The cache's frame of that name (null when no loaded sheet holds it).
    static std::shared_ptr<engine::SpriteFrame> frameNamed(const std::string& name) {
        return engine::SpriteFrameCache::shared().findSpriteFrame(name);
    }

    // The names of the frames in the sixteen hit slots ("" for an empty slot).
    static std::vector<std::string> hitSlotNames(const RoleFighter& f) {
        std::vector<std::string> names;
        for (const auto& frame : f.hitSpriteFrames)
            names.push_back(fightertest::frameNameOf(frame));
        return names;
    }

    // Steps frames until the hero waits again (state 0, not busy); the number
    // of frames it took, or -1 when it still acts after `limit` frames.
    static int framesUntilWaiting(const RoleFighter& f, int limit = 400) {
        for (int frame = 1; frame <= limit; ++frame) {
            testsupport::stepFrames(1);
            if (!f.isBusy && f.roleState == RoleState::Waiting) return frame;
        }
        return -1;
    }

    // The hit slot (0..15) holding the frame on display (first match, as the
    // battle looks it up), or -1.
    static int shownHitSlot(const RoleFighter& f) {
        const auto& frame = f.roleSprite->getSpriteFrame();
        for (std::size_t k = 0; k < f.hitSpriteFrames.size(); ++k)
            if (frame && f.hitSpriteFrames[k] == frame) return static_cast<int>(k);
        return -1;
    }

    // One frame object the body showed while an action played.
    struct ShownFrame {
        std::shared_ptr<engine::SpriteFrame> frame; // the very object on display
        std::string name;                           // its name
        int hitSlot = -1;                           // hit slot holding it then, or -1
    };

    // Plays on from now until the hero waits again (at most `limit` frames),
    // recording every frame object the body showed, in order, the one on
    // display at the start included. The waiting frame it ends on is left out.
    // `framesTaken` receives the frames stepped until waiting (-1: never).
    static std::vector<ShownFrame> recordUntilWaiting(const RoleFighter& f, int* framesTaken = nullptr,
                                                      int limit = 400) {
        std::vector<ShownFrame> seen;
        if (framesTaken) *framesTaken = -1;
        auto note = [&] {
            const auto& frame = f.roleSprite->getSpriteFrame();
            if (seen.empty() || seen.back().frame != frame)
                seen.push_back({frame, fightertest::frameNameOf(frame), shownHitSlot(f)});
        };
        note();
        for (int i = 0; i < limit; ++i) {
            testsupport::stepFrames(1);
            if (!f.isBusy && f.roleState == RoleState::Waiting) {
                if (framesTaken) *framesTaken = i + 1;
                break;
            }
            note();
        }
        return seen;
    }

    std::shared_ptr<engine::Scene> scene;

  private:
    const std::array<int*, 12> levels{
        &DateSave::role1_specialAttack_1_level, &DateSave::role1_specialAttack_2_level,
        &DateSave::role1_specialAttack_3_level, &DateSave::role1_specialAttack_4_level,
        &DateSave::role2_specialAttack_1_level, &DateSave::role2_specialAttack_2_level,
        &DateSave::role2_specialAttack_3_level, &DateSave::role2_specialAttack_4_level,
        &DateSave::role3_specialAttack_1_level, &DateSave::role3_specialAttack_2_level,
        &DateSave::role3_specialAttack_3_level, &DateSave::role3_specialAttack_4_level,
    };
    std::array<int, 12> savedLevels{};
    bool savedEffects = true;
};

// A probe sheet "heroprobe/probe.plist" with its 12 × 4 texture in the test's
// temporary folder (added to the search paths): body frames "Probe_01.png"
// and "Probe_03.png" (frame 02 is missing) and effect frames
// "Probe_1_effect.png" and "Probe_3_effect.png" (2 is missing), each a 3 × 4
// rectangle of its own.
inline constexpr const char* kProbePlist = "heroprobe/probe.plist";
inline constexpr const char* kProbePng = "heroprobe/probe.png";

inline void writeProbeSheet() {
    const std::string dir = testsupport::tempDir();
    std::filesystem::create_directories(dir + "/heroprobe");
    auto entry = [](const std::string& name, int x) {
        return "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
               ",0},{3,4}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceSize</key><string>{3,4}</string></dict>";
    };
    std::ofstream(dir + "/" + kProbePlist, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
        << entry("Probe_01.png", 0) << entry("Probe_03.png", 3) << entry("Probe_1_effect.png", 6)
        << entry("Probe_3_effect.png", 9)
        << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>probe.png</string></dict></dict></plist>";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    IMG_SavePNG(s, (dir + "/" + kProbePng).c_str());
    SDL_FreeSurface(s);
    auto& files = engine::FileUtils::shared();
    const auto& paths = files.searchPaths();
    if (std::find(paths.begin(), paths.end(), dir) == paths.end()) files.addSearchPath(dir);
}
