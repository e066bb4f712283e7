// The banner squeeze, the music watch and the icon-ad placement rule.
#include <gtest/gtest.h>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/app/Globals.h"
#include "game/widgets/viewScale.h"
#include "support/GameHost.h"

namespace {

// A running scene holding one bare layer for the squeeze to act on.
engine::Layer* runBareLayer(gametest::GameHost& host) {
    engine::Layer* layer = nullptr;
    // The host runs this callback during show, so the layer is set before the function returns.
    // The scene holds the layer, and the returned pointer is for looking at it.
    host.show([&layer] {
        engine::Scene* scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        return scene;
    });
    return layer;
}

// The banner height is passed as text, the form in which the SDK answers. The frame is 1536 pixels
// high, which the worked values below divide by.
gametest::GameOptions tallDevice(const std::string& bannerHeight) {
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.bannerHeight = bannerHeight;
    return options;
}

TEST(ViewScale, ANinetyPixelBannerSqueezesTheLayerAboutItsBottomCentre) {
    gametest::GameHost host(tallDevice("90"));
    engine::Layer* layer = runBareLayer(host);
    viewScale(layer);
    // 1 - 90 / 1536 = 0.94140625.
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.94140625f);
    EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    // The layer's top at 768 comes down to 768 * 0.94140625 = 723. The bottom edge stays at 0
    // because the anchor lies on it, and x is not scaled.
    EXPECT_NEAR(layer->convertToWorldSpace({512, 768}).y, 723, 1e-3);
    EXPECT_NEAR(layer->convertToWorldSpace({100, 0}).y, 0, 1e-3);
    EXPECT_NEAR(layer->convertToWorldSpace({100, 0}).x, 100, 1e-3);
}

TEST(ViewScale, NoBannerYetLeavesTheScaleAndSqueezesOnceAHeightArrives) {
    gametest::GameHost host(tallDevice("0"));
    engine::Layer* layer = runBareLayer(host);
    viewScale(layer);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
    // The anchor is set even without a banner, so a squeeze that comes later also keeps the bottom
    // edge in place.
    EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    host.sdk().setAnswer("bannerHeight", "90");
    host.advance(1.0f);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.94140625f);
    // A banner that changes later does not change the squeeze.
    host.sdk().setAnswer("bannerHeight", "300");
    // A height of 300 would give about 0.805. The first usable height is kept instead.
    host.advance(2.0f);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.94140625f);
}

TEST(ViewScale, HeightsTheDeviceCannotHaveCountAsNoBanner) {
    // A negative height, one equal to the whole screen and one beyond it: each leaves both the
    // layer and the icon ad where they were.
    for (const char* height : {"-90", "1536", "4000"}) {
        gametest::GameHost host(tallDevice(height));
        engine::Layer* layer = runBareLayer(host);
        viewScale(layer);
        host.advance(1.0f);
        EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f) << height;
        EXPECT_FLOAT_EQ(iconAdY(125, std::stoi(height)), 125) << height;
    }
    // With no device height known there is nothing to compare a banner with, and the answer is 0
    // rather than a division by zero.
    Device_Resosultion_Height = 0;
    EXPECT_EQ(usableBannerHeight(90), 0);
}

TEST(ViewScale, StoppedMusicComesBackWithinASecond) {
    gametest::GameHost host;
    engine::Layer* layer = runBareLayer(host);
    viewScale(layer);
    host.audio().stopBackgroundMusic();
    // Cleared after the stop, so the record holds what the watch does from here on.
    host.audio().clearCalls();
    host.advance(1.0f);
    EXPECT_TRUE(host.audio().isBackgroundMusicPlaying());
    EXPECT_EQ(host.audio().currentMusic(), "BG_ZJ_Fountain_View_Finish.mp3");
    EXPECT_FLOAT_EQ(host.audio().getBackgroundMusicVolume(), 0.2f);
}

TEST(ViewScale, IconAdIsRequestedOnlyOverABannerOfAtLeast21Pixels) {
    for (const auto& [height, requested] : {std::pair{"20", false}, std::pair{"21", true}}) {
        gametest::GameOptions options = tallDevice(height);
        options.iconLoaded = "YES";
        gametest::GameHost host(options);
        engine::Layer* layer = runBareLayer(host);
        // Removes the calls made while the scene was set up, so the count covers the placement
        // alone.
        host.sdk().clearCalls();
        // The three points differ, so the checks can tell which was used: the frame goes to adSpot
        // when an ad is requested and to restingSpot otherwise, while adPoint is stored in both
        // cases.
        IconAdPlacement placement;
        placement.adPoint = {115, 125};
        placement.restingSpot = {2115, 125};
        placement.adSpot = {115, 115};
        engine::Sprite* frame = placeIconAd(layer, placement);
        size_t shows = 0;
        for (const auto& call : host.sdk().calls()) {
            shows += call.method == "showIconAd" ? 1 : 0;
        }
        EXPECT_EQ(shows, requested ? 1u : 0u) << height;
        EXPECT_EQ(frame->getPosition(), requested ? engine::Vec2(115, 115) : engine::Vec2(2115, 125)) << height;
        EXPECT_FLOAT_EQ(StoreiconadX, 115);
        EXPECT_FLOAT_EQ(StoreiconadY, 125);
    }
}

TEST(ViewScale, IconAdYIsCorrectedByTheSqueeze) {
    gametest::GameHost host(tallDevice("90"));
    host.launch();
    // The point moves down with the squeezed layer: 125 * 0.94140625 = 117.67578125.
    EXPECT_FLOAT_EQ(iconAdY(125, 90), 117.67578125f);
}

}  // namespace
