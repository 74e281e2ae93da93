// AndroidHost: what SDL's Android glue hands the game's native entry point:
// the JNI environment of the game's thread (SDL's activity runs the game on
// a Java thread of its own, attached to the VM). Off Android there is none.
//
// Depends on SDL (on Android only) and the Java bridge's JNI types.
#pragma once

#include "engine/platform/JavaBridge.h"

namespace engine {

// The calling thread's JNI environment from SDL's activity; null off Android.
JNIEnv* hostJNIEnv();

} // namespace engine
