// The phone program: SDL's activity (AppActivity, android/ in the repository)
// loads the game's library "main" and calls SDL_main on the game's own
// thread. It plays the Android glue's part: the native entry point with the
// thread's JNI environment (the ad bridge's VM), the resources unpacked from
// the APK by the activity into the folder the engine reads them from, then
// the delegate's frame loop in SDL's full-screen window until the game ends.
// Built only into the Android library, never into the desktop program.
#include "app/AppDelegate.h"
#include "platform/AdmobHelper.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/AndroidHost.h"

#include <string>

extern "C" void brawltide_android_app_init(JNIEnv* env);

namespace {

// The folder holding "res", as the activity's unpackResources gives it; ""
// when there is none.
std::string unpackedResources() {
    engine::JavaMethodInfo info;
    if (!engine::getStaticMethodInfo(info, NativeActivityClassName, "unpackResources",
                                     "()Ljava/lang/String;"))
        return "";
    std::string folder;
#ifdef BT_HAVE_JNI
    auto text = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    if (info.env->ExceptionCheck()) info.env->ExceptionClear();
    if (text) {
        if (const char* chars = info.env->GetStringUTFChars(text, nullptr)) {
            folder = chars;
            info.env->ReleaseStringUTFChars(text, chars);
        }
        info.env->DeleteLocalRef(text);
    }
    info.env->DeleteLocalRef(info.classID);
#endif
    return folder;
}

} // namespace

// SDL's glue looks this name up in the library.
extern "C" __attribute__((visibility("default"))) int SDL_main(int argc, char* argv[]) {
    (void)argc;
    (void)argv;
    brawltide_android_app_init(engine::hostJNIEnv());
    const std::string folder = unpackedResources();
    if (folder.empty())
        engine::log(
            "Brawl Tide Champion: the resources were not unpacked; pictures and sounds will be missing");
    else
        engine::FileUtils::shared().setBaseDirectory(folder);
    return createApplicationDelegate().runOnPhone();
}
