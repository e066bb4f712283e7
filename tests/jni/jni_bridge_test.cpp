// Starts a real JVM with the Java stand-in of the ad SDK class on its class
// path and drives it through engine::platform::JniBridge. A process can create
// only one JVM, so every test shares the one the fixture starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "TestJvm.h"
#include "engine/core/Log.h"
#include "engine/platform/JniBridge.h"

namespace {

using engine::platform::JniBridge;

// Sends calls through the bridge into a real JVM and compares three things: the value returned,
// the log kept on the Java side and the lines the bridge logs itself. The Java log is read through
// plain JNI, so a fault in the bridge cannot hide itself. After failing lookups and calls the
// tests also check that no Java exception is left pending, since most JNI functions must not be
// called while one is. The JVM is shared by the tests, so both logs start empty for each.
constexpr const char* kClass = "com/hotelgame/testing/AdSdkStandIn";
// JNI's notation for a method that takes no arguments and returns a String.
constexpr const char* kStringQuery = "()Ljava/lang/String;";

class JniBridgeTest : public ::testing::Test {
protected:
    // Runs once before the first test. The bridge member below is built from s_vm for each test,
    // so the VM has to be set by then.
    static void SetUpTestSuite() { s_vm = jnitest::testJvm(); }

    void SetUp() override {
        ASSERT_NE(s_vm, nullptr) << "the JVM did not start; class folder " << jnitest::classFolder();
        engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
        // Empties the Java log left by the previous test and also serves as a probe: with the
        // class missing, the bridge logs a line and the next check stops the test.
        m_bridge.callStaticVoid(kClass, "clearLog", "()V", {});
        ASSERT_TRUE(m_log.empty()) << "the stand-in class is not on the class path: " << m_log.front();
    }

    // The sink captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { engine::setLogSink(nullptr); }

    // The calls the Java side saw, read straight through JNI rather than
    // through the bridge under test.
    [[nodiscard]] static std::string javaLog() {
        JNIEnv* env = mainEnv();
        jclass type = env->FindClass(kClass);
        jmethodID method = env->GetStaticMethodID(type, "log", kStringQuery);
        auto text = static_cast<jstring>(env->CallStaticObjectMethod(type, method));
        const char* chars = env->GetStringUTFChars(text, nullptr);
        // Copied before the release below, after which the characters may no longer be read.
        std::string out(chars);
        env->ReleaseStringUTFChars(text, chars);
        // The test thread does not return to Java between tests, so local references would pile up
        // if they were not deleted here.
        env->DeleteLocalRef(text);
        env->DeleteLocalRef(type);
        return out;
    }

    [[nodiscard]] static bool exceptionPending() { return mainEnv()->ExceptionCheck() == JNI_TRUE; }

    // A JNIEnv belongs to one thread, so it is asked for on each use. The pointer stays null if
    // the calling thread is not attached.
    [[nodiscard]] static JNIEnv* mainEnv() {
        JNIEnv* env = nullptr;
        s_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
        return env;
    }

    static inline JavaVM* s_vm = nullptr;
    JniBridge m_bridge{s_vm};
    std::vector<std::string> m_log;
};

TEST_F(JniBridgeTest, VoidCallsWithZeroOneAndFourIntArgumentsArrive) {
    m_bridge.callStaticVoid(kClass, "showBanner", "()V", {});
    m_bridge.callStaticVoid(kClass, "showInterstitial", "(I)V", {7});
    // The limits of a 32-bit int show that values arrive whole. The smallest is written as a
    // difference because 2147483648 does not fit an int literal.
    m_bridge.callStaticVoid(kClass, "placeBanner", "(IIII)V", {-1, 0, 2147483647, -2147483647 - 1});
    EXPECT_EQ(javaLog(), "showBanner();showInterstitial(7);placeBanner(-1,0,2147483647,-2147483648)");
    EXPECT_FALSE(exceptionPending());
    EXPECT_TRUE(m_log.empty());
}

TEST_F(JniBridgeTest, StringQueriesAnswerWhatTheJavaSideSays) {
    const struct {
        const char* method;
        const char* answer;
    } cases[] = {{"bannerHeight", "90"}, {"isIconLoaded", "YES"}, {"isAlertLoaded", "NO"}};
    for (const auto& query : cases) {
        EXPECT_EQ(m_bridge.callStaticString(kClass, query.method, kStringQuery), query.answer) << query.method;
    }
    EXPECT_EQ(javaLog(), "bannerHeight;isIconLoaded;isAlertLoaded");
    // Beyond ASCII the text arrives as standard UTF-8 (not JNI's modified form).
    EXPECT_EQ(m_bridge.callStaticString(kClass, "greeting", kStringQuery), "Gr\u00fc\u00dfe \u65e5 \U0001F3E8");
    EXPECT_EQ(m_bridge.callStaticString(kClass, "nothing", kStringQuery), "");
    EXPECT_FALSE(exceptionPending());
}

TEST_F(JniBridgeTest, LookupsReportMissingClassesMethodsAndSignaturesWithoutAPendingException) {
    const struct {
        const char* classPath;
        const char* method;
        const char* signature;
        bool found;
    } cases[] = {
        {kClass, "placeBanner", "(IIII)V", true},
        {kClass, "bannerHeight", kStringQuery, true},
        {kClass, "noSuchMethod", "()V", false},
        {kClass, "placeBanner", "(I)V", false},        // right name, wrong signature
        {kClass, "bannerWidth", kStringQuery, false},  // answers an int, not a string
        {"com/hotelgame/testing/NoSuchClass", "showBanner", "()V", false},
        {"", "showBanner", "()V", false},
    };
    // A failed JNI lookup raises a Java exception, so hasStaticMethod has to clear it before
    // answering false. The method's name, argument types and return type must all match.
    for (const auto& lookup : cases) {
        EXPECT_EQ(m_bridge.hasStaticMethod(lookup.classPath, lookup.method, lookup.signature), lookup.found)
            << lookup.classPath << "." << lookup.method << lookup.signature;
        EXPECT_FALSE(exceptionPending()) << lookup.classPath << "." << lookup.method;
    }
}

TEST_F(JniBridgeTest, CallsToAMissingMethodOrClassAreNoOpsWithALogLine) {
    m_bridge.callStaticVoid(kClass, "noSuchMethod", "(I)V", {1});
    EXPECT_FALSE(exceptionPending());
    m_bridge.callStaticVoid("com/hotelgame/testing/NoSuchClass", "showBanner", "()V", {});
    EXPECT_FALSE(exceptionPending());
    EXPECT_EQ(m_bridge.callStaticString(kClass, "noSuchQuery", kStringQuery), "");
    EXPECT_FALSE(exceptionPending());
    EXPECT_EQ(m_bridge.callStaticString("com/hotelgame/testing/NoSuchClass", "bannerHeight", kStringQuery), "");
    EXPECT_FALSE(exceptionPending());
    // One line for each of the four failed calls.
    EXPECT_EQ(m_log.size(), 4u);
    EXPECT_EQ(javaLog(), "");
    // The bridge still works afterwards.
    m_bridge.callStaticVoid(kClass, "showBanner", "()V", {});
    EXPECT_EQ(javaLog(), "showBanner()");
}

TEST_F(JniBridgeTest, SignaturesThatDoNotMatchTheArgumentsAreRefusedBeforeCalling) {
    // Calling "(IIII)V" with two ints would hand Java two garbage arguments.
    m_bridge.callStaticVoid(kClass, "placeBanner", "(IIII)V", {1, 2});
    // Refused for its return type: the method exists, but it answers a string and this is the void
    // call. The next line is the opposite case, a string call on a method that answers an int.
    m_bridge.callStaticVoid(kClass, "showBanner", "()Ljava/lang/String;", {});
    EXPECT_EQ(m_bridge.callStaticString(kClass, "bannerWidth", "()I"), "");
    EXPECT_EQ(javaLog(), "");
    // One line for each refusal, and the empty Java log shows that none of the three got through.
    EXPECT_EQ(m_log.size(), 3u);
}

TEST_F(JniBridgeTest, ExceptionsThrownByJavaAreClearedAndLogged) {
    m_bridge.callStaticVoid(kClass, "refuse", "(I)V", {3});
    EXPECT_FALSE(exceptionPending());
    EXPECT_EQ(m_bridge.callStaticString(kClass, "refuseQuery", kStringQuery), "");
    EXPECT_FALSE(exceptionPending());
    // The Java side noted the call before it threw, so the method was really entered and the
    // exception did not come from a failed lookup.
    EXPECT_EQ(javaLog(), "refuse(3)");
    ASSERT_EQ(m_log.size(), 2u);
    EXPECT_NE(m_log[0].find("threw"), std::string::npos) << m_log[0];
}

TEST_F(JniBridgeTest, ThreadsTheJvmDoesNotKnowAreAttached) {
    std::string answer;
    bool attachedDuringCall = false;
    // A thread started by C++ has no JNIEnv until it is attached, so the bridge must attach it
    // during the first call.
    std::thread worker([&] {
        m_bridge.callStaticVoid(kClass, "showInterstitial", "(I)V", {42});
        answer = m_bridge.callStaticString(kClass, "isIconLoaded", kStringQuery);
        JNIEnv* env = nullptr;
        // GetEnv does not attach a thread by itself. Its JNI_OK therefore shows that the bridge
        // did, and that the thread is still attached after the calls.
        attachedDuringCall = s_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK;
    });
    // The join also makes the worker's writes to the two captured variables and to the log visible
    // here, so they are read after it.
    worker.join();
    EXPECT_TRUE(attachedDuringCall);
    EXPECT_EQ(answer, "YES");
    EXPECT_EQ(javaLog(), "showInterstitial(42);isIconLoaded");
    EXPECT_TRUE(m_log.empty());
}

TEST_F(JniBridgeTest, TheAppHandsTheProcessJvmOverAndABridgeWithoutOneDoesNothing) {
    // The process VM is shared state. It is cleared before the bridge is built, because a bridge
    // made without an argument takes the VM from there.
    JniBridge::setProcessJavaVM(nullptr);
    JniBridge without;
    EXPECT_FALSE(without.hasStaticMethod(kClass, "showBanner", "()V"));
    without.callStaticVoid(kClass, "showBanner", "()V", {});
    EXPECT_EQ(without.callStaticString(kClass, "bannerHeight", kStringQuery), "");
    EXPECT_FALSE(m_log.empty());

    JniBridge::setProcessJavaVM(s_vm);
    JniBridge withProcessVm;
    EXPECT_EQ(withProcessVm.getJavaVM(), s_vm);
    EXPECT_EQ(withProcessVm.callStaticString(kClass, "bannerHeight", kStringQuery), "90");
    EXPECT_EQ(javaLog(), "bannerHeight");
    // Put back to null so that no later test gets a working bridge by accident.
    JniBridge::setProcessJavaVM(nullptr);
}

}  // namespace
