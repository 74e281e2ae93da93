// Songs: look-up of songs by path.
#include "Songs.h"

namespace soundgen {

const Song* findSong(std::string_view path) {
    for (auto list : {pageSongs(), battleSongs()}) {
        for (const Song& song : list) {
            if (song.path == path) return &song;
        }
    }
    return nullptr;
}

} // namespace soundgen
