// The three rewarded-video callbacks as the Java side calls them: exported
// native functions, called on a Java thread, that reach the game's listener
// only on the main thread, in the next frame.
#include <gtest/gtest.h>

#include <thread>

#include "game/ads/Vantiro.h"
#include "game/ads/VantiroJni.h"
#include "support/CountingRewardListener.h"
#include "support/GameHost.h"

namespace {

TEST(VantiroJni, TheExportedCallbacksPostToTheMainThread) {
    gametest::GameHost host;
    host.launch();
    gametest::CountingRewardListener listener;
    Vantiro::setVantiroRewardListener(&listener);
    std::thread javaThread([] {
        Java_com_hotelgame_ads_RewardedVideo_nativeRewardAdLoaded(nullptr, nullptr);
        Java_com_hotelgame_ads_RewardedVideo_nativeRewardAdFailedToLoad(nullptr, nullptr);
        Java_com_hotelgame_ads_RewardedVideo_nativeUserEarnedReward(nullptr, nullptr);
    });
    javaThread.join();
    EXPECT_EQ(listener.loaded + listener.failed + listener.earned, 0);
    host.frames(1);
    EXPECT_EQ(listener.loaded, 1);
    EXPECT_EQ(listener.failed, 1);
    EXPECT_EQ(listener.earned, 1);
    Vantiro::removeVantiroRewardListener();
}

}  // namespace
