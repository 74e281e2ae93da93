// Songs: the game's ten pieces of looping music as data tables (see Sequencer
// for the notation): the title, hero-page and map music, and the seven battle
// themes, each with its own tempo, key, band and tune.
#pragma once

#include "Sequencer.h"

#include <span>
#include <string_view>

namespace soundgen {

// Title page, hero selection page and mission map music.
std::span<const Song> pageSongs();
// Battle music, "sound/bmg_fight1.mp3" .. "sound/bmg_fight7.mp3" (big stage S
// plays S on even missions and S + 1 on odd ones).
std::span<const Song> battleSongs();
// The song for a path, or null when no song makes it.
const Song* findSong(std::string_view path);

} // namespace soundgen
