// The native side of the ad SDK's Java classes: the three rewarded-video
// callbacks the SDK calls, and the library's load hook, which hands the engine
// a bridge into the Java VM. The callbacks may come on any thread; each is
// posted to the main thread, where the listener of that moment is called.
#include <jni.h>

#include "engine/core/Director.h"
#include "engine/platform/JniBridge.h"
#include "game/ads/Vantiro.h"
#include "game/ads/VantiroJni.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_hotelgame_ads_RewardedVideo_nativeRewardAdLoaded(JNIEnv* /*env*/, jobject /*self*/) {
    Vantiro::postRewardAdLoaded();
}

JNIEXPORT void JNICALL Java_com_hotelgame_ads_RewardedVideo_nativeRewardAdFailedToLoad(JNIEnv* /*env*/,
                                                                                       jobject /*self*/) {
    Vantiro::postRewardAdFailedToLoad();
}

JNIEXPORT void JNICALL Java_com_hotelgame_ads_RewardedVideo_nativeUserEarnedReward(JNIEnv* /*env*/, jobject /*self*/) {
    Vantiro::postUserEarnedReward();
}

// The phone build loads this library into the app's Java VM: keep the VM and
// give the director a bridge into it for the ad calls.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::platform::JniBridge::setProcessJavaVM(vm);
    static engine::platform::JniBridge bridge(vm);
    engine::Director::getInstance()->setJavaBridge(&bridge);
    return JNI_VERSION_1_6;
}

}  // extern "C"
