// The phone program: SDL's activity (AppActivity, android/ in the repository)
// loads the game's library "main" and calls SDL_main on the game's own
// thread. It plays the Android glue's part: the native entry point with the
// thread's JNI environment (the ad bridge's VM), then the delegate's frame
// loop in SDL's full-screen window until the game ends. Built only into the
// Android library, never into the desktop program.
#include "app/AppDelegate.h"

#include "engine/platform/AndroidHost.h"

extern "C" void brawltide_android_app_init(JNIEnv* env);

// SDL's glue looks this name up in the library.
extern "C" __attribute__((visibility("default"))) int SDL_main(int argc, char* argv[]) {
    (void)argc;
    (void)argv;
    brawltide_android_app_init(engine::hostJNIEnv());
    return createApplicationDelegate().runOnPhone();
}
