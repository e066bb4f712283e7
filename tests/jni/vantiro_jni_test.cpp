// The game's ad bridge against a real JVM: Vantiro's calls reach the static
// methods of a Java stand-in of the SDK class through engine::platform::JniBridge,
// its three answers are read from Java strings, and a method the class lacks is
// skipped without a pending exception.
#include <gtest/gtest.h>

#include <string>

#include "TestJvm.h"
#include "engine/platform/JniBridge.h"
#include "game/ads/Vantiro.h"
#include "support/GameHost.h"

namespace {

std::string javaLog(JavaVM* vm) {
    JNIEnv* env = nullptr;
    vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    jclass type = env->FindClass(Vantiro::kBridgeClass);
    jmethodID method = env->GetStaticMethodID(type, "log", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(type, method));
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(type);
    return out;
}

bool exceptionPending(JavaVM* vm) {
    JNIEnv* env = nullptr;
    vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return env->ExceptionCheck() == JNI_TRUE;
}

TEST(VantiroOverJni, CallsAnswersAndAMissingMethodThroughARealJvm) {
    JavaVM* vm = jnitest::testJvm();
    ASSERT_NE(vm, nullptr) << "the JVM did not start; class folder " << jnitest::classFolder();
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    gametest::GameHost host(options);
    host.launch();

    engine::platform::JniBridge bridge(vm);
    host.director().setJavaBridge(&bridge);
    bridge.callStaticVoid(Vantiro::kBridgeClass, "clearLog", "()V", {});

    Vantiro::showBannerAdsTop();
    Vantiro::showRectangleBanner(4);
    Vantiro::showIconAd(115, 125, 100, 100);
    Vantiro::hideIconAd();
    EXPECT_EQ(Vantiro::getBannerHeight(), 90);
    EXPECT_TRUE(Vantiro::isIconADLoaded());
    Vantiro::ShowOverlayAD();  // the stand-in has no "ShowAlertAD"
    Vantiro::showMoreApps();

    EXPECT_EQ(javaLog(vm),
              "bannerAdTop;showRectangleBanner(4);showIconAd(130,1186,200,200);showIconAd(0,1536,0,0);"
              "bannerHeight;isIconLoaded;moreApps");
    EXPECT_FALSE(exceptionPending(vm));
    // The director must not keep a bridge that goes out of scope here.
    host.director().setJavaBridge(nullptr);
}

}  // namespace
