// GameSound: the game's sounds under its two switches. Every page, fighter and
// the battle play through here, so the switch rules live in one place:
// effects play once at pitch 1, pan 0 and gain 1 while DateSave::isPlayEffect
// is on; background music loops while DateSave::isPlayBMG is on.
//
// Depends on the engine's audio player and on DateSave's two switches.
#pragma once

#include <string>

namespace gameSound {

// Plays `path` once when the effects switch is on; nothing otherwise.
void playEffect(const std::string& path);

// Starts `path` looping when the music switch is on; nothing otherwise.
// A volume below 0 keeps the player's current music volume.
void playMusic(const std::string& path, float volume = -1.0f);

// Stops the background music (whatever the switch).
void stopMusic();

// Stops every sound effect that plays (whatever the switch).
void stopAllEffects();

} // namespace gameSound
