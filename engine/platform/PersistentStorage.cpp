// PersistentStorage: the browser writes the save folder back to IndexedDB
// (web/storage.js) and tells whether another tab holds the save; elsewhere
// the file is already where it is kept.
#include "engine/platform/PersistentStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void saveFolderChanged() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.btPersist) Module.btPersist();
    });
#endif
}

bool saveFolderHeldElsewhere() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return Module.btSaveLock == 'taken' ? 1 : 0; }) != 0;
#else
    return false;
#endif
}

} // namespace engine
