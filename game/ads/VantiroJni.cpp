// The native side of the ad SDK's Java classes: the three rewarded-video
// callbacks the SDK calls, and the library's load hook, which hands the engine
// a bridge into the Java VM. The callbacks may come on any thread; each is
// posted to the main thread, where the listener of that moment is called.
#include <jni.h>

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

}  // extern "C"
