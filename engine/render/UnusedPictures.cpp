// UnusedPictures: the frame cache first, since its frames hold textures;
// then the freed pixels are handed back to the system.
#include "engine/render/UnusedPictures.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

ReleasedPictures releaseUnusedPictures() {
    ReleasedPictures released;
    released.sheets = SpriteFrameCache::shared().removeUnusedSpriteFrames();
    released.textures = TextureCache::shared().removeUnusedTextures();
#ifdef __GLIBC__
    // Decoded pictures of a few MiB are freed into the C library's heap,
    // which keeps them for later allocations (tens of MiB after a page
    // change): returned, the next page starts from what it needs.
    malloc_trim(0);
#endif
    return released;
}

} // namespace engine
