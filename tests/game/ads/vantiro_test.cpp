// The ad bridge: how SDK answers are read, the icon-ad box in screen pixels,
// missing methods, and the rewarded-video callbacks reaching the listener on
// the main thread.
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/AdSdkStandIn.h"
#include "game/ads/Vantiro.h"
#include "game/ads/VantiroRewardListener.h"
#include "game/app/Globals.h"
#include "support/CountingRewardListener.h"
#include "support/GameHost.h"

namespace {

using CountingListener = gametest::CountingRewardListener;

// Leading blanks are skipped and reading stops at the first character that cannot continue the
// integer, so " 50px" gives 50 and "3.9" gives 3. Text with no number gives 0, and so does "+-5",
// since a sign must be followed by a digit. A number too large for int also gives 0, not the
// largest int that operator>> stores when it fails.
TEST(Vantiro, BannerHeightReadsLikeAStreamExtraction) {
    const struct {
        const char* text;
        int height;
    } cases[] = {{"50", 50},   {" 50px", 50}, {"\t90\n", 90}, {"", 0},    {"abc", 0},
                 {"-12", -12}, {"+7", 7},     {"3.9", 3},     {"+-5", 0}, {"99999999999", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Vantiro::parseBannerHeight(c.text), c.height) << '"' << c.text << '"';
    }
}

// The match is on the whole string with nothing trimmed, unlike the banner height: a trailing
// newline or blank is enough to mean not loaded.
TEST(Vantiro, OnlyTheExactWordYesMeansLoaded) {
    const struct {
        const char* text;
        bool loaded;
    } cases[] = {{"YES", true}, {"YES\n", false}, {"Yes", false}, {"yes", false}, {"YES ", false}, {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Vantiro::parseYes(c.text), c.loaded) << '"' << c.text << '"';
    }
}

TEST(Vantiro, IconBoxIsSentInScreenPixelsFromTheTopLeft) {
    gametest::GameOptions options;
    // Twice the 1024x768 design size on both axes, so each design unit becomes 2 screen pixels.
    options.host.frameSize = {2048, 1536};
    gametest::GameHost host(options);
    host.launch();
    // The launch makes an ad call of its own (the top banner), which would shift the indexes
    // below.
    host.sdk().clearCalls();

    // The first two arguments are the box's centre, measured from the bottom left. Left edge: (115
    // - 50) * 2 = 130. Top edge: (768 - (125 + 50)) * 2 = 1186, counted from the top. The size
    // doubles to 200.
    Vantiro::showIconAd(115, 125, 100, 100);
    Vantiro::hideIconAd();
    ASSERT_EQ(host.sdk().calls().size(), 2u);
    EXPECT_EQ(host.sdk().calls()[0].method, "showIconAd");
    EXPECT_EQ(host.sdk().calls()[0].arguments, (std::vector<int>{130, 1186, 200, 200}));
    // Hiding sends an empty box at the design origin, whose flipped y is the full frame height:
    // (768 - 0) * 2 = 1536.
    EXPECT_EQ(host.sdk().calls()[1].arguments, (std::vector<int>{0, 1536, 0, 0}));
}

TEST(Vantiro, MissingMethodsAreSkippedAndQueriesAnswerNothing) {
    gametest::GameHost host;
    host.launch();
    for (const char* method : {"interstitialAd", "bannerHeight", "isIconLoaded"}) {
        host.sdk().setMissing(method);
    }
    // Answers are set for the missing methods as well, so the 0 and false below can come only from
    // the methods being absent, not from an empty answer.
    host.sdk().setAnswer("bannerHeight", "90");
    host.sdk().setAnswer("isIconLoaded", "YES");
    host.sdk().clearCalls();
    Vantiro::showInterstitialAds();
    EXPECT_EQ(Vantiro::getBannerHeight(), 0);
    EXPECT_FALSE(Vantiro::isIconADLoaded());
    EXPECT_TRUE(host.sdk().calls().empty());
}

TEST(Vantiro, TheVoidCallsReachTheirJavaMethods) {
    gametest::GameHost host;
    host.launch();
    host.sdk().clearCalls();
    Vantiro::showBannerAdsTop();
    Vantiro::hideBannerAds();
    Vantiro::showInterstitialAds();
    Vantiro::showRectangleBanner(4);
    Vantiro::hideRectangleBanner();
    Vantiro::ShowOverlayAD();
    Vantiro::showMoreApps();
    Vantiro::showRewardAds();
    // The list is compared in call order, and several Java names differ from the C++ ones, such as
    // ShowAlertAD for ShowOverlayAD.
    EXPECT_EQ(host.sdk().methodsCalled(),
              (std::vector<std::string>{"bannerAdTop", "hideBanner", "interstitialAd", "showRectangleBanner",
                                        "rectangleBannerHide", "ShowAlertAD", "moreApps", "RewardVideoAD"}));
    EXPECT_EQ(host.sdk().calls()[3].arguments, (std::vector<int>{4}));
}

TEST(Vantiro, ASecondListenerReplacesTheFirstWithoutCallingIt) {
    gametest::GameHost host;
    CountingListener first;
    CountingListener second;
    Vantiro::rewardAdLoaded();  // no listener: nothing happens
    Vantiro::setVantiroRewardListener(&first);
    Vantiro::setVantiroRewardListener(&second);
    // The direct callbacks reach the listener before they return, so no frame has to run before
    // the counters are read.
    Vantiro::userEarnedReward();
    EXPECT_EQ(first.earned + first.loaded + first.failed, 0);
    EXPECT_EQ(second.earned, 1);
    Vantiro::removeVantiroRewardListener();
    Vantiro::rewardAdFailedToLoad();
    EXPECT_EQ(second.failed, 0);
}

TEST(Vantiro, CallbacksFromAnotherThreadRunOnTheMainThreadWithTheListenerOfThatMoment) {
    gametest::GameHost host;
    host.launch();
    CountingListener early;
    CountingListener late;
    Vantiro::setVantiroRewardListener(&early);
    std::thread sdkThread([] {
        Vantiro::postRewardAdLoaded();
        Vantiro::postRewardAdFailedToLoad();
        Vantiro::postUserEarnedReward();
    });
    // Joining first means all three posts have been made and the counters can be read without a
    // race. No frame has run since, so the tasks are still waiting.
    sdkThread.join();
    // Nothing reached a listener off the main thread.
    EXPECT_EQ(early.loaded + early.failed + early.earned, 0);
    // The listener is read when the task runs, not when it was posted.
    Vantiro::setVantiroRewardListener(&late);
    host.frames(1);
    EXPECT_EQ(early.loaded + early.failed + early.earned, 0);
    EXPECT_EQ(late.loaded, 1);
    EXPECT_EQ(late.failed, 1);
    EXPECT_EQ(late.earned, 1);
    // The listener is a local that dies before the host does, so it is taken out while it still
    // exists.
    Vantiro::removeVantiroRewardListener();
}

}  // namespace
