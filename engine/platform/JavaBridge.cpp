// JavaBridge: JNI look-up of static methods, with quiet failure.
#include "engine/platform/JavaBridge.h"

#include "engine/base/Log.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<JavaVM*> g_vm{nullptr}; // the process's Java VM, null when none
} // namespace

void setJavaVM(JavaVM* vm) {
    g_vm.store(vm);
}

JavaVM* javaVM() {
    return g_vm.load();
}

#ifdef BT_HAVE_JNI

namespace {

// Detaches, at thread exit, a thread that the bridge attached to the VM (a VM
// keeps an attached thread alive in its books until it detaches).
struct AttachedThread {
    JavaVM* vm = nullptr; // the VM this thread was attached to, null when not by us
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

JNIEnv* envForThisThread(JavaVM* vm) {
    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_OK) return env;
    if (rc != JNI_EDETACHED) {
        logOnce("JavaBridge: cannot get the JNI environment (error %d)", static_cast<int>(rc));
        return nullptr;
    }
#ifdef __ANDROID__
    rc = vm->AttachCurrentThread(&env, nullptr);
#else
    rc = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    if (rc != JNI_OK || !env) {
        logOnce("JavaBridge: cannot attach this thread to the Java VM (error %d)", static_cast<int>(rc));
        return nullptr;
    }
    t_attached.vm = vm;
    return env;
}

} // namespace

bool getStaticMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                         const char* signature) {
    JavaVM* vm = javaVM();
    if (!vm) return false;
    if (!className || !methodName || !signature) {
        logWarning("JavaBridge: look-up with a null class, method or signature refused");
        return false;
    }
    JNIEnv* env = envForThisThread(vm);
    if (!env) return false;
    // A Java call may have returned with an exception nobody examined; JNI
    // allows no further look-up while it is pending.
    if (env->ExceptionCheck()) {
        logWarning("JavaBridge: clearing a Java exception left pending by an earlier call");
        env->ExceptionClear();
    }
    jclass classID = env->FindClass(className);
    if (!classID) {
        env->ExceptionClear();
        logOnce("JavaBridge: class \"%s\" not found", className);
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (!methodID) {
        env->ExceptionClear();
        env->DeleteLocalRef(classID);
        logOnce("JavaBridge: static method %s.%s%s not found", className, methodName, signature);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

#else

bool getStaticMethodInfo(JavaMethodInfo&, const char*, const char*, const char*) {
    return false;
}

#endif

} // namespace engine
