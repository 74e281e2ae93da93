// NativeEntry: the function the Android host's engine glue calls once when it
// loads the game's library. It logs one line and creates the delegate.
#include "app/AppDelegate.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"

extern "C" void brawltide_android_app_init(JNIEnv* env) {
    (void)env;
    engine::log("Brawl Tide Champion: native library loaded, creating the application");
    createApplicationDelegate();
}
