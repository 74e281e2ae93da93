// JavaBridge: looks up a static method of a Java class for the calling thread,
// so the game can call into its Android host activity.
//
// A look-up gets (attaching the thread when needed) the thread's JNI
// environment, finds the class by its class path ("org/example/Activity") and
// the static method by name and signature. The caller calls the method through
// `env` and then deletes the local class reference. A failed look-up clears
// the pending Java exception, releases the class reference and reports false,
// so the caller can go on as if nothing happened.
//
// Without a Java VM (the desktop game) every look-up fails quietly. Built
// without jni.h (no BT_HAVE_JNI) the JNI types are opaque stand-ins and every
// look-up fails.
//
// Depends on jni.h (when present) and the engine log.
#pragma once

#ifdef BT_HAVE_JNI
#include <jni.h>
#else
// Opaque stand-ins with jni.h's own names, so bridge users compile everywhere.
struct _JNIEnv;
struct _JavaVM;
class _jclass;
struct _jmethodID;
typedef _JNIEnv JNIEnv;
typedef _JavaVM JavaVM;
typedef _jclass* jclass;
typedef _jmethodID* jmethodID;
#endif

namespace engine {

// What a successful look-up yields.
struct JavaMethodInfo {
    JNIEnv* env = nullptr;        // JNI environment of the calling thread
    jclass classID = nullptr;     // local reference to the class; the caller deletes it
    jmethodID methodID = nullptr; // the static method
};

// The process's Java VM (null: none, every look-up fails quietly). The host's
// glue sets it once at start.
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// Looks up the static method `methodName` with JNI `signature` of the class
// `className`; false when there is no VM, or the class or method is missing.
bool getStaticMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                         const char* signature);

} // namespace engine
