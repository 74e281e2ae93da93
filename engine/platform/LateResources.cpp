// LateResources: the browser page says whether the late package of files has
// arrived (Module.btLateResources is "loading" until then); elsewhere there
// is none.
#include "engine/platform/LateResources.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

bool lateResourcesArrived() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return Module.btLateResources == 'loading' ? 0 : 1; }) != 0;
#else
    return true;
#endif
}

void showWaitingForLateResources() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.btShowLateResources) Module.btShowLateResources();
    });
#endif
}

} // namespace engine
