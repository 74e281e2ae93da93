// Catalogue: every sprite sheet the game loads and every frame name in it, as
// tables of (sheet, frame prefix, first..last frame, naming rule, what to draw).
// The heroes' rows follow their animation catalogue; the enemies' rows are
// expanded from one table of motions for all nine kinds plus their attacks.
#pragma once

#include "Fighters.h"

#include <string>
#include <vector>

namespace resgen {

// How a frame number becomes a frame name.
enum class NameRule {
    TwoDigit, // prefix + number with at least two digits + ".png" ("%s0%d.png" below 10, "%s%d.png")
    Effect,   // prefix + number + "_effect.png" ("%s%d_effect.png")
    Bare,     // prefix + number with at least two digits, no extension ("%s0%d", "%s%d")
};

// What a run of frames shows.
enum class Art {
    Fighter,      // the sheet's fighter in the run's motion
    HitSpark,     // the spark of every hit
    Coin,         // the spinning coin
    CoinSparkle,  // the sparkle at the coin counter
    Marker,       // the selection marker of the mission panel
    Muzzle,       // kind 3's muzzle flash and smoke
    Shot,         // kind 3's energy shot
    Flame,        // kind 7's fire pillar
    Quake,        // kind 9's ground shock
    Swipe,        // kinds 1 and 2's swipe trail
    SpearBolt,    // hero 2's special 2: the bolt that strikes ahead of him
    LotusStorm,   // hero 3's special 4: the petal storm around her
    TaluveFlurry, // hero 1's special 1: fists bursting ahead, the rising finisher
    TaluveDragon, // hero 1's special 2: the golden flame spiralling up
    TaluveBeam,   // hero 1's special 3: the growing beam
    TaluveCombo,  // hero 1's special 4: the ring of light and a burst at every blow
};

// A run of consecutive frames of one sheet.
struct FrameRun {
    std::string prefix;                 // frame name prefix
    int first = 1;                      // first frame number
    int last = 1;                       // last frame number
    NameRule rule = NameRule::TwoDigit; // naming rule
    Art art = Art::Fighter;             // what the frames show
    Move move = Move::Idle;             // the fighter's motion (Art::Fighter)
    std::vector<int> hits;              // frame numbers at which the blow lands (attacks)
    int blankBelow = 0;                 // frames numbered below this are left empty (the game skips them)
};

// One sprite sheet: <path>.plist and <path>.png.
struct SheetRow {
    std::string path;           // relative path without extension, e.g. "role1/Taluve"
    int hero = 0;               // hero 1..3 whose figure it holds, or 0
    int enemyKind = 0;          // enemy kind 1..9 whose figure it holds, or 0
    std::vector<FrameRun> runs; // its frames, in order
    // Soft light only (glows, beams): drawn at one pixel per design unit
    // whatever the build's factor and stored halved, at half a pixel per
    // design unit: a small share of the pixels for what loses nothing by it.
    bool softLight = false;
};

std::string frameName(const std::string& prefix, int number, NameRule rule);

// Every sheet, in a fixed order.
const std::vector<SheetRow>& sheetCatalogue();
// Every frame name of a sheet, in order.
std::vector<std::string> frameNames(const SheetRow& sheet);

} // namespace resgen
