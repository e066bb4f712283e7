// What the rewarded-video callbacks reach: the one registered listener. The
// level select is the only implementer. The bridge never deletes a listener.
#pragma once

class VantiroRewardListener {
public:
    virtual void onRewardAdLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;

protected:
    ~VantiroRewardListener() = default;
};
