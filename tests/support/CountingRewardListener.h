// A rewarded-video listener that counts each of its three callbacks, for tests
// of where and when the ad SDK's callbacks reach the game.
#pragma once

#include "game/ads/VantiroRewardListener.h"

namespace gametest {

struct CountingRewardListener : VantiroRewardListener {
    int loaded = 0;
    int failed = 0;
    int earned = 0;
    void onRewardAdLoaded() override { ++loaded; }
    void onRewardAdFailedToLoad() override { ++failed; }
    void onUserEarnedReward() override { ++earned; }
};

}  // namespace gametest
