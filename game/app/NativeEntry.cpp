// NativeEntry: the function the Android host's engine glue calls once when it
// loads the game's library. It hands the Java VM to the bridge, logs one line
// and creates the delegate.
#include "app/AppDelegate.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"

extern "C" void brawltide_android_app_init(JNIEnv* env) {
#ifdef BT_HAVE_JNI
    // The ad bridge looks its Java methods up through the host's VM.
    JavaVM* vm = nullptr;
    if (env && env->GetJavaVM(&vm) == JNI_OK) engine::setJavaVM(vm);
#else
    (void)env;
#endif
    engine::log("Brawl Tide Champion: native library loaded, creating the application");
    createApplicationDelegate();
}
