// UnusedPictures: letting go of the art of pages that are gone. Once a page
// has been replaced (its scene released), the frame cache drops the sheets
// none of whose frames is held any more, then the texture cache drops the
// pictures nobody holds, so only the art of the page on screen (and whatever
// the game keeps across pages) stays decoded. A page built again loads what it
// needs again.
//
// Depends on the sprite-frame cache and the texture cache.
#pragma once

#include <cstddef>

namespace engine {

// What one release let go of.
struct ReleasedPictures {
    std::size_t sheets = 0;   // sheets (pages of sheets counted apart) dropped
    std::size_t textures = 0; // textures dropped
};

// Drops the sheets and textures held by nothing but their caches.
ReleasedPictures releaseUnusedPictures();

} // namespace engine
