// The exported native methods of the SDK's rewarded-video class
// ("com/hotelgame/ads/RewardedVideo"), declared for tests that call them the
// way the Java side does.
#pragma once

#include <jni.h>

extern "C" {
JNIEXPORT void JNICALL Java_com_hotelgame_ads_RewardedVideo_nativeRewardAdLoaded(JNIEnv* env, jobject self);
JNIEXPORT void JNICALL Java_com_hotelgame_ads_RewardedVideo_nativeRewardAdFailedToLoad(JNIEnv* env, jobject self);
JNIEXPORT void JNICALL Java_com_hotelgame_ads_RewardedVideo_nativeUserEarnedReward(JNIEnv* env, jobject self);
}
