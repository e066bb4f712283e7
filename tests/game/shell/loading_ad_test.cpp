// The ad break: the bar's timing, the level it opens through the level table,
// the lock counter it raises, and its banners.
#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/app/Globals.h"
#include "game/levels/dressup/GirlDressupView.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/parking/Parking_View.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/reception/Reception_View.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/levels/washroom/Door_View.h"
#include "game/shell/Loading_AD.h"
#include "support/GameHost.h"

namespace {

// Plays the ad break on the host's stepped clock. startAdBreak launches the app, writes LEVELNO
// before the scene is created and returns the layer on show. The tests then advance time and watch
// the bar, the recorded ad calls, the layer that takes over and the level's entry in
// LockerManageVar. A number without a level, such as 0, keeps the ad break on show.
Loading_AD* startAdBreak(gametest::GameHost& host, int level) {
    host.launch();
    LEVELNO = level;
    host.show([] { return Loading_AD::createScene(); });
    return host.shownLayer<Loading_AD>();
}

TEST(LoadingAd, TheBarFillsFromTwoSecondsAndTheLevelOpensAtAboutSevenPointSix) {
    gametest::GameHost host;
    Loading_AD* adBreak = startAdBreak(host, 2);
    ASSERT_NE(adBreak, nullptr);
    const double start = host.now();
    host.sdk().clearCalls();

    // The bar gains 2% every 0.1 s from the two-second mark. At 2.05 s no step has come, at 2.15 s
    // one has, and the fiftieth lands at 2 + 50 * 0.1 = 7.0 s.
    host.advance(2.05f);
    EXPECT_TRUE(adBreak->labelAnimation->isVisible());
    EXPECT_FLOAT_EQ(adBreak->progressBar->getPercentage(), 0);
    host.advance(0.1f);
    EXPECT_FLOAT_EQ(adBreak->progressBar->getPercentage(), 2);
    // The number is padded to three places, so "  2%" and "100%" have the same length.
    EXPECT_EQ(adBreak->percentLabel->getString(), "  2%");

    ASSERT_TRUE(host.runUntil([&] { return adBreak->progressBar->getPercentage() >= 100; }, 10));
    EXPECT_NEAR(host.now() - start, 7.0, 1.5 / 60);
    EXPECT_EQ(adBreak->percentLabel->getString(), "100%");

    // The level follows about 0.6 s after the full bar. The tolerance is counted in frames of 1/60
    // s and is wider here, as the scene change adds to the delay.
    ASSERT_TRUE(host.runUntil([&] { return host.shownLayer<GirlDressupView>() != nullptr; }, 2));
    EXPECT_NEAR(host.now() - start, 7.6, 2.5 / 60);
    EXPECT_EQ(LockerManageVar[2], 1);
    // The level's own set-up follows the three calls of the opening.
    const auto methods = host.sdk().methodsCalled();
    ASSERT_GE(methods.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(methods.begin(), methods.begin() + 3),
              (std::vector<std::string>{"rectangleBannerHide", "interstitialAd", "bannerAdTop"}));
}

TEST(LoadingAd, SetUpSwapsBannersAndAlwaysRequestsTheIconAd) {
    gametest::GameHost host;
    host.launch();
    // Drops the calls made by the launch, so that methods[0] is the first call of the ad break
    // itself.
    host.sdk().clearCalls();
    LEVELNO = 1;
    host.show([] { return Loading_AD::createScene(); });
    const auto methods = host.sdk().methodsCalled();
    ASSERT_GE(methods.size(), 3u);
    EXPECT_EQ(methods[0], "hideBanner");
    EXPECT_EQ(methods[1], "showRectangleBanner");
    // No loaded test, no height test: the ad sits at design (910, 130).
    bool shown = false;
    for (const auto& call : host.sdk().calls()) {
        // Design y runs upwards and the ad's y downwards, both to a corner of a 100 x 100 box: 910
        // - 50 = 860 and 768 - 130 - 50 = 588.
        if (call.method == "showIconAd" && call.arguments == std::vector<int>{860, 588, 100, 100}) {
            shown = true;
        }
    }
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(StoreiconadX, 910);
    EXPECT_FLOAT_EQ(StoreiconadY, 130);
}

TEST(LoadingAd, EveryLevelNumberOpensItsSceneAndCountsThePass) {
    // Entry level - 1 is the layer that level opens, so the order here is the rule under test.
    const std::vector<const std::type_info*> expected = {
        &typeid(RoomCleaningFixing), &typeid(GirlDressupView), &typeid(Restaurant_View),
        &typeid(Door_View),          &typeid(Cloth_Washing),   &typeid(Pool_Cleaning_View),
        &typeid(RoomCleaning),       &typeid(Reception_View),  &typeid(Parking_View)};
    for (int level = 1; level <= 9; ++level) {
        // A new host for each level, so every run starts with a fresh launch.
        gametest::GameHost host;
        startAdBreak(host, level);
        ASSERT_TRUE(host.runUntil(
            [&] {
                engine::Node* layer = host.shownLayer<engine::Node>();
                // The null test must come first, because typeid on a dereferenced null pointer
                // throws. typeid also demands the exact class, where a dynamic_cast would accept a
                // derived one.
                return layer != nullptr && typeid(*layer) == *expected[static_cast<size_t>(level - 1)];
            },
            9))
            << "level " << level;
        EXPECT_EQ(LockerManageVar[level], 1) << "level " << level;
    }
}

TEST(LoadingAd, TheBackKeyDoesNothing) {
    gametest::GameHost host;
    startAdBreak(host, 3);
    host.keyRelease(engine::KeyCode::Back);
    host.frames(2);
    // Zero means the key didn't bring up the exit pop-up.
    EXPECT_EQ(open_check, 0);
    EXPECT_FALSE(host.director().isPaused());
}

TEST(LoadingAd, ALevelNumberOutsideTheTableOpensNothing) {
    gametest::GameHost host;
    Loading_AD* adBreak = startAdBreak(host, 0);
    // Well past the 7.6 s at which a valid level would have opened.
    host.advance(8.5f);
    EXPECT_EQ(host.shownLayer<engine::Node>(), adBreak);
    for (int i = 0; i < kLockerManageVarSize; ++i) {
        EXPECT_EQ(LockerManageVar[i], 0);
    }
}

}  // namespace
