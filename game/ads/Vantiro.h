// The game's only way to the ad SDK: static operations, each one static Java
// method of the SDK's bridge class, reached through the engine's Java bridge.
// A method the SDK lacks is skipped silently; a query whose method is missing
// answers false, or 0 for the banner height. The bridge keeps no ad state: every
// question goes to the SDK again.
#pragma once

#include <string>
#include <vector>

class VantiroRewardListener;

class Vantiro {
public:
    Vantiro() = delete;

    /// The Java class whose static methods the bridge calls.
    static constexpr const char* kBridgeClass = "com/hotelgame/ads/AdBridge";

    enum rectangleBannerPostion { RectangleBannerPosition4 = 4 };

    static void showBannerAdsTop();
    static void hideBannerAds();
    /// The banner height in screen pixels, read from the SDK's text like a
    /// stream extraction of an int (leading blanks skipped, sign allowed, stops
    /// at the first non-digit; no number gives 0).
    static int getBannerHeight();
    static void showInterstitialAds();
    static void showRectangleBanner(int position);
    static void hideRectangleBanner();
    /// Shows the icon ad over a box given in design units by its centre and size.
    static void showIconAd(float x, float y, float width, float height);
    /// Hides the icon ad by sending a box of zero size at design point (0, 0).
    static void hideIconAd();
    /// True exactly when the SDK answers "YES".
    static bool isIconADLoaded();
    static void ShowOverlayAD();
    static void showMoreApps();
    static void showRewardAds();

    /// Replaces the current listener (the earlier one is neither told nor deleted).
    static void setVantiroRewardListener(VantiroRewardListener* listener);
    static void removeVantiroRewardListener();

    /// The three rewarded-video callbacks, on the main thread: each calls the
    /// listener registered when it runs, if any.
    static void rewardAdLoaded();
    static void rewardAdFailedToLoad();
    static void userEarnedReward();
    /// The same, from any thread: each is posted to the main thread.
    static void postRewardAdLoaded();
    static void postRewardAdFailedToLoad();
    static void postUserEarnedReward();

    /// How an SDK text answer reads (exposed for tests).
    static int parseBannerHeight(const std::string& text);
    static bool parseYes(const std::string& text) { return text == "YES"; }

private:
    static void callVoid(const char* method, const char* signature, const std::vector<int>& arguments = {});
    static std::string ask(const char* method);
};
