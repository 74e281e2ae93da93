// AndroidHost: the game thread's JNI environment, from SDL on Android.
#include "engine/platform/AndroidHost.h"

#ifdef __ANDROID__
#include <SDL.h>
#endif

namespace engine {

JNIEnv* hostJNIEnv() {
#ifdef __ANDROID__
    return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
#else
    return nullptr;
#endif
}

} // namespace engine
