// BattleLayout: what the battle anchors to the screen's edges — the coin
// counter (top right), the combo labels, the attack picture (bottom right),
// the move pad and the skill buttons, the pause button (top centre), the
// portrait with its bars (top left) and an open dialog (centred) — placed
// again when the screen changes size (a resized window, full screen), by
// the shares of the screen the build places them at. Nothing else changes:
// the field, the fighters, the coins and every rule go on at the size the
// battle was built for (the hero's dash and the shots' speed are shares of
// it), and a touch or key held stays held.
//
// Depends on the battle scene and its parts, and the page kit.
#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <memory>

class BattleScene;

namespace battleLayout {

// The skill buttons 1..4 at these shares of the screen (the build's and this one's).
inline constexpr std::array<engine::Vec2, 4> kSkillPlaces = {
    {{0.75f, 0.12f}, {0.79f, 0.28f}, {0.86f, 0.40f}, {0.96f, 0.42f}}};

// Where skill button `place` (shares of the visible size) stands on a screen
// of `vs`. The shares were made for 960 units, where button 4 already pokes
// past the right edge and below which buttons 3 and 4 meet: so the four keep
// the shape they have at 960, held in from the right edge just enough for
// button 4 to show whole, wherever their shares would put a button further
// right than that shape does (narrow screens and 960 itself). On wide
// screens the shares spread them further apart and are kept.
engine::Vec2 skillButtonPlace(engine::Size vs, engine::Vec2 place, float buttonWidth);

// The combo pair stands just under the coin counter, above where most damage
// numbers rise: the count (anchored at its left end) ends at 0.96 of the
// width with `numberRoom` kept for the widest count at its pop, the word
// (anchored at its right end) just left of it.
engine::Vec2 comboNumberPlace(engine::Size vs, float numberRoom);
engine::Vec2 comboWordPlace(engine::Size vs, float numberRoom);

// Node name of the battle's dialogs (pause, victory, defeat), centred on the screen.
inline constexpr const char* kDialogName = "battleDialog";
// Node name of the dark veil behind each of them, over the whole screen.
inline constexpr const char* kVeilName = "battleVeil";

// Places the controls, counters and dialogs of `battle` for a screen of `vs`.
void place(BattleScene& battle, engine::Size vs);
// Lets `battle` re-place them whenever the screen changes size.
void attach(const std::shared_ptr<BattleScene>& battle);

} // namespace battleLayout
