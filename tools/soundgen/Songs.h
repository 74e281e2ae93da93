// Songs: the game's nine pieces of looping music as data tables (see Sequencer
// for the notation): the title, hero-page and map music, and the six battle
// themes, each with its own tempo, key, band and tune.
#pragma once

#include "Sequencer.h"

#include <span>
#include <string_view>

namespace soundgen {

// Title page, hero selection page and mission map music.
std::span<const Song> pageSongs();
// Battle music, "sound/bmg_fight1.mp3" .. "sound/bmg_fight6.mp3".
std::span<const Song> battleSongs();
// The song for a path, or null when no song makes it.
const Song* findSong(std::string_view path);

} // namespace soundgen
