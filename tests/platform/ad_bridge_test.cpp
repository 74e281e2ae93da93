// Ad bridge and Java bridge: without a Java VM every call is quiet and does
// nothing; with a real VM from the installed JDK and a test host activity the
// three advertisement operations call their host methods in order; failed
// look-ups and a host lacking the methods leave no pending Java exception and
// the game goes on; the game's own Android activity (compiled against
// stand-ins of the Android and SDL classes) has each method the bridge looks
// up, by name and signature, and answers without an advertisement.
//
// One VM per process: the VM cases share one VM made on first use; the host
// lacking the methods runs in a fresh process of its own (a death test in the
// "threadsafe" style re-runs this program for it).
#include "engine/platform/JavaBridge.h"
#include "platform/AdmobHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// --- without a VM --------------------------------------------------------------

TEST(AdBridgeWithoutVmTest, EveryCallIsQuietAndDoesNothing) {
    JavaVM* saved = engine::javaVM();
    engine::setJavaVM(nullptr);
    ::testing::internal::CaptureStderr();
    engine::JavaMethodInfo info;
    bool found = engine::getStaticMethodInfo(info, NativeActivityClassName, "showAdBanner", "()V");
    AdmobHelper::showAdsBanner();
    AdmobHelper::loadAdsGame();
    AdmobHelper::showAdsGame();
    std::string log = ::testing::internal::GetCapturedStderr();
    engine::setJavaVM(saved);

    EXPECT_FALSE(found);
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_EQ(info.methodID, nullptr);
    EXPECT_EQ(log, "");
}

TEST(AdBridgeWithoutVmTest, TheHostActivityIsNamedByItsClassPath) {
    std::string path = NativeActivityClassName;
    EXPECT_EQ(path, "org/brawltide/champion/AppActivity");
    EXPECT_EQ(path.find('.'), std::string::npos);
}

#if defined(BT_HAVE_JNI) && defined(BT_TEST_HOST_DIR)

// --- with a real VM ------------------------------------------------------------

// Creates this process's VM with `classPath`, once; later calls return it.
JavaVM* processVm(const std::string& classPath) {
    static JavaVM* vm = nullptr;
    if (vm) return vm;
    std::string cp = "-Djava.class.path=" + classPath;
    std::vector<std::string> texts = {cp, "-Xrs", "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    for (std::string& t : texts)
        options.push_back(JavaVMOption{t.data(), nullptr});
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) vm = nullptr;
    return vm;
}

// Tests with the recording host activity, on the shared VM.
class AdBridgeVmTest : public ::testing::Test {
  protected:
    void SetUp() override {
        vm_ = processVm(BT_TEST_HOST_DIR);
        ASSERT_NE(vm_, nullptr) << "could not start a Java VM";
        ASSERT_EQ(vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_8), JNI_OK);
        engine::setJavaVM(vm_);
        host_ = env_->FindClass(NativeActivityClassName);
        ASSERT_NE(host_, nullptr);
        callHost("reset");
    }
    void TearDown() override {
        if (env_ && host_) env_->DeleteLocalRef(host_);
        engine::setJavaVM(nullptr);
    }

    void callHost(const char* name) {
        jmethodID m = env_->GetStaticMethodID(host_, name, "()V");
        ASSERT_NE(m, nullptr) << name;
        env_->CallStaticVoidMethod(host_, m);
    }

    // The host's record of calls, "showAdBanner,loadAdChaping,...".
    std::string hostCalls() {
        jmethodID m = env_->GetStaticMethodID(host_, "calls", "()Ljava/lang/String;");
        auto text = static_cast<jstring>(env_->CallStaticObjectMethod(host_, m));
        const char* chars = env_->GetStringUTFChars(text, nullptr);
        std::string result = chars;
        env_->ReleaseStringUTFChars(text, chars);
        env_->DeleteLocalRef(text);
        return result;
    }

    int hostCounter(const char* field) {
        return env_->GetStaticIntField(host_, env_->GetStaticFieldID(host_, field, "I"));
    }

    JavaVM* vm_ = nullptr;  // the shared VM
    JNIEnv* env_ = nullptr; // this thread's JNI environment
    jclass host_ = nullptr; // the recording host activity class
};

TEST_F(AdBridgeVmTest, EachOperationCallsItsHostMethodInTheOrderAsked) {
    struct Case {
        const char* what;                   // case name
        std::vector<void (*)()> operations; // operations run, in order
        const char* calls;                  // host methods called, in order
    };
    const std::vector<Case> cases = {
        {"banner", {AdmobHelper::showAdsBanner}, "showAdBanner"},
        {"load", {AdmobHelper::loadAdsGame}, "loadAdChaping"},
        {"show", {AdmobHelper::showAdsGame}, "showAdGame"},
        {"defeat then a retried battle",
         {AdmobHelper::loadAdsGame, AdmobHelper::showAdsGame, AdmobHelper::loadAdsGame},
         "loadAdChaping,showAdGame,loadAdChaping"},
        {"hero page built twice",
         {AdmobHelper::showAdsBanner, AdmobHelper::showAdsBanner},
         "showAdBanner,showAdBanner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        callHost("reset");
        for (auto op : c.operations)
            op();
        EXPECT_FALSE(env_->ExceptionCheck());
        EXPECT_EQ(hostCalls(), c.calls);
    }
    callHost("reset");
    AdmobHelper::showAdsBanner();
    AdmobHelper::loadAdsGame();
    AdmobHelper::loadAdsGame();
    AdmobHelper::showAdsGame();
    EXPECT_EQ(hostCounter("showAdBannerCalls"), 1);
    EXPECT_EQ(hostCounter("loadAdChapingCalls"), 2);
    EXPECT_EQ(hostCounter("showAdGameCalls"), 1);
}

TEST_F(AdBridgeVmTest, ALookUpYieldsThisThreadsEnvironmentTheClassAndTheMethod) {
    engine::JavaMethodInfo info;
    ASSERT_TRUE(engine::getStaticMethodInfo(info, NativeActivityClassName, "showAdGame", "()V"));
    EXPECT_EQ(info.env, env_);
    EXPECT_TRUE(env_->IsSameObject(info.classID, host_));
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    info.env->DeleteLocalRef(info.classID);
    EXPECT_EQ(hostCalls(), "showAdGame");
}

TEST_F(AdBridgeVmTest, AFailedLookUpReportsFalseAndLeavesNoPendingException) {
    struct Case {
        const char* what;      // case name
        const char* className; // class path looked up
        const char* method;    // method name
        const char* signature; // JNI signature
    };
    const Case cases[] = {
        {"missing class", "org/brawltide/champion/NoSuchActivity", "showAdBanner", "()V"},
        {"dotted class name", "org.brawltide.champion.AppActivity", "showAdBanner", "()V"},
        {"missing method", NativeActivityClassName, "showAdVideo", "()V"},
        {"wrong signature", NativeActivityClassName, "showAdBanner", "(I)V"},
        {"instance method of Object", NativeActivityClassName, "hashCode", "()I"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::JavaMethodInfo info;
        EXPECT_FALSE(engine::getStaticMethodInfo(info, c.className, c.method, c.signature));
        EXPECT_FALSE(env_->ExceptionCheck());
        EXPECT_EQ(info.classID, nullptr);
        EXPECT_EQ(info.methodID, nullptr);
    }
    // The environment is still healthy: the game's next request goes through.
    AdmobHelper::showAdsBanner();
    EXPECT_EQ(hostCalls(), "showAdBanner");
}

TEST_F(AdBridgeVmTest, AnExceptionLeftByAHostMethodIsClearedBeforeTheNextLookUp) {
    engine::JavaMethodInfo info;
    ASSERT_TRUE(engine::getStaticMethodInfo(info, NativeActivityClassName, "failToShow", "()V"));
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    info.env->DeleteLocalRef(info.classID);
    ASSERT_TRUE(env_->ExceptionCheck());
    AdmobHelper::showAdsGame();
    EXPECT_FALSE(env_->ExceptionCheck());
    EXPECT_EQ(hostCalls(), "showAdGame");
}

TEST_F(AdBridgeVmTest, AThreadNotYetAttachedIsAttachedForItsCall) {
    bool attachedBefore = true;
    std::thread worker([&] {
        JNIEnv* env = nullptr;
        attachedBefore = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_OK;
        AdmobHelper::loadAdsGame();
    });
    worker.join();
    EXPECT_FALSE(attachedBefore);
    EXPECT_EQ(hostCalls(), "loadAdChaping");
}

// --- a host lacking the methods, in a process of its own ----------------------

// Runs the three operations against the host without the methods; true when
// the game went on with no pending exception and nothing was called.
bool runWithBareHost() {
    JavaVM* vm = processVm(BT_TEST_BARE_HOST_DIR);
    if (!vm) return false;
    JNIEnv* env = nullptr;
    vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
    engine::setJavaVM(vm);
    AdmobHelper::showAdsBanner();
    AdmobHelper::loadAdsGame();
    AdmobHelper::showAdsGame();
    bool pending = env->ExceptionCheck();
    jclass host = env->FindClass(NativeActivityClassName);
    bool wrongCalled =
        host && env->GetStaticBooleanField(host, env->GetStaticFieldID(host, "wrongBannerCalled", "Z"));
    bool isBareHost = host && env->GetStaticMethodID(host, "onStart", "()V") != nullptr;
    return !pending && isBareHost && !wrongCalled;
}

TEST(AdBridgeDeathTest, AHostLackingTheMethodsLeavesTheGameRunning) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool ok = runWithBareHost();
            std::fprintf(stderr, ok ? "the game went on\n" : "bare host check failed\n");
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "the game went on");
}

// --- the game's own Android activity, in a process of its own ------------------

// The shipped activity answers each operation as a provider without ads: it
// logs the request (the stand-in Log writes to standard error) and returns.
TEST(AdBridgeDeathTest, TheGamesActivityAnswersEachCallWithoutAnAdvertisement) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            JavaVM* vm = processVm(BT_TEST_SHIPPED_HOST_DIR);
            JNIEnv* env = nullptr;
            if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) != JNI_OK) std::exit(2);
            engine::setJavaVM(vm);
            AdmobHelper::showAdsBanner();
            AdmobHelper::loadAdsGame();
            AdmobHelper::showAdsGame();
            bool pending = env->ExceptionCheck();
            std::fprintf(stderr, pending ? "an exception is pending\n" : "the game went on\n");
            std::exit(pending ? 1 : 0);
        },
        ::testing::ExitedWithCode(0),
        "I/BrawlTideChampion: showAdBanner: no advertisement provider[^\n]*\n"
        "I/BrawlTideChampion: loadAdChaping: no advertisement provider[^\n]*\n"
        "I/BrawlTideChampion: showAdGame: no advertisement provider[^\n]*\n"
        "the game went on");
}

#endif // BT_HAVE_JNI && BT_TEST_HOST_DIR

} // namespace
