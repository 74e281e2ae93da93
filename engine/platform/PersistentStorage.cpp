// PersistentStorage: the browser writes the save folder back to IndexedDB
// (web/storage.js); elsewhere the file is already where it is kept.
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

} // namespace engine
