// AdmobHelper: look up the host's static method, call it, release the class.
#include "platform/AdmobHelper.h"

#include "engine/platform/JavaBridge.h"

const char* const NativeActivityClassName = "org/brawltide/champion/AppActivity";

namespace {

// Calls the static void, argument-less method `methodName` of the host activity.
void callHostMethod(const char* methodName) {
    engine::JavaMethodInfo info;
    if (!engine::getStaticMethodInfo(info, NativeActivityClassName, methodName, "()V")) return;
#ifdef BT_HAVE_JNI
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    info.env->DeleteLocalRef(info.classID);
#endif
}

} // namespace

void AdmobHelper::showAdsBanner() {
    callHostMethod("showAdBanner");
}

void AdmobHelper::loadAdsGame() {
    callHostMethod("loadAdChaping");
}

void AdmobHelper::showAdsGame() {
    callHostMethod("showAdGame");
}
