// SaveCheck: the save file as a new run of the game would find it. The store
// is closed and opened again from its file, and the values a player checks
// (coins, the frontier) are read back; a file that did not open as the
// game's store (moved aside, or none at all) is not readable.
//
// Depends on the engine's key-value store.
#pragma once

#include <string>

namespace autoplay {

struct SaveOnDisk {
    bool readable = false;             // the file opened as the game's store and holds a save
    int money = 0;                     // coins
    int unlockBigStageNumber = 0;      // the frontier's big stage
    int unlockLittleMissionNumber = 0; // and its little mission
};

// Reopens the store from its file and reads it back.
SaveOnDisk readSaveFromDisk();

// "readable money=M frontier=B,L", or "unreadable".
std::string describe(const SaveOnDisk& save);

} // namespace autoplay
