// HeroCommands: what the player can ask of the hero in a battle, with every
// rule that goes with it, in one place. The touch handler and the skill
// buttons (BattleControls.cpp) and the keys and controllers (BattleKeys.cpp)
// end here alike, so no rule of the controls is written twice:
//  - attack: the next of the chain of four normal attacks (attack 1 with
//    its sound, attack 4 with its effect, then attack 1 again), refused while
//    the hero is busy, which leaves the chain where it stood;
//  - takeMovePad: a hold of the move pad begins (a finger down on a move
//    picture; a direction key or button pressed while none is held): refused
//    while busy; otherwise the holder's id becomes the battle's moveTouchId
//    and the hero runs that way;
//  - slideMovePad: the hold is on a side of the pad (a finger slid onto a
//    move picture; a direction held, or a second one pressed): a running hero
//    turns to that side at once, without a new run animation; a hero neither
//    running nor busy is held by this holder and runs;
//  - releaseMovePad: a holder lets go: only the holder of moveTouchId stands
//    the hero (and no longer holds), unless the hero is hurt or fallen;
//  - fireSkill: special attack 1..4: refused while busy or short of energy;
//    otherwise the energy is spent and shown, the skill buttons the rest no
//    longer pays for go dark, and the hero's move starts with its effect and
//    the dash his row gives it (HeroDash: after a delay, at once, or none).
// Holders are touch ids (0 the mouse, 1.. fingers) or the ids of BattleKeys
// (the keyboard, each controller), never kNoMoveHolder.
//
// Depends on the hero, the battle's controls (bar, skill buttons), DateSave's
// hero number, GameSound and the battle's dashes (DelayedMoves.h).
#pragma once

#include <array>

class BattleScene;

namespace heroCommands {

inline constexpr int kNoMoveHolder = -100; // moveTouchId while nobody holds the move pad

// What skill k (1..4) costs: the energy it needs to start and the energy it spends.
struct SkillCost {
    int need;  // energy at least
    int spent; // energy taken
};
SkillCost skillCost(int k);
// The skill buttons 1..4 (entries 0..3) that go dark once a skill has left
// `energy`: 1..3 below 20, 4 below 35 (false: left as they are).
std::array<bool, 4> skillsDarkAt(int energy);

void attack(BattleScene& battle);
void takeMovePad(BattleScene& battle, bool right, int holder);
void slideMovePad(BattleScene& battle, bool right, int holder);
void releaseMovePad(BattleScene& battle, int holder);
void fireSkill(BattleScene& battle, int k);

} // namespace heroCommands
