// Where the frame lands in a window of any shape (and how clicks come back
// through the same mapping), and the ad placeholders the desktop draws for
// what the game asked the ad SDK.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/backends/sdl/AdOverlay.h"
#include "engine/backends/sdl/Letterbox.h"
#include "engine/core/Director.h"
#include "engine/platform/AdSdkStandIn.h"

namespace rendertest {
namespace {

struct LetterboxCase {
    eng::Size frame;
    eng::Size output;
    eng::Rect content;  // origin top left
};

TEST(Letterbox, KeepsTheFrameAspectAndMapsBothWays) {
    const LetterboxCase cases[] = {
        {{2048, 1536}, {1024, 768}, {0, 0, 1024, 768}},
        {{2048, 1536}, {1600, 768}, {288, 0, 1024, 768}},   // bars left and right
        {{2048, 1536}, {1024, 1024}, {0, 128, 1024, 768}},  // bars top and bottom
        {{1024, 768}, {512, 384}, {0, 0, 512, 384}},
    };
    for (const LetterboxCase& c : cases) {
        const eng::sdl::Letterbox box(c.frame, c.output);
        EXPECT_EQ(box.getContentRect(), c.content) << c.output.width << "x" << c.output.height;
        // A click anywhere in the content maps to the frame pixel drawn there.
        const eng::Vec2 click(c.content.origin.x + c.content.size.width * 0.25f,
                              c.content.origin.y + c.content.size.height * 0.75f);
        const eng::Vec2 frame = box.outputToFrame(click);
        EXPECT_NEAR(frame.x, c.frame.width * 0.25f, 1e-3);
        EXPECT_NEAR(frame.y, c.frame.height * 0.75f, 1e-3);
        const eng::Vec2 back = box.frameToOutput(frame);
        EXPECT_NEAR(back.x, click.x, 1e-3);
        EXPECT_NEAR(back.y, click.y, 1e-3);
        // Design points (origin bottom left) stretch over the whole content.
        const eng::AffineTransform design = box.designToOutput({1024, 768});
        const eng::Vec2 bottomLeft = design.apply({0, 0});
        const eng::Vec2 topRight = design.apply({1024, 768});
        EXPECT_NEAR(bottomLeft.x, c.content.getMinX(), 1e-3);
        EXPECT_NEAR(bottomLeft.y, c.content.getMaxY(), 1e-3);
        EXPECT_NEAR(topRight.x, c.content.getMaxX(), 1e-3);
        EXPECT_NEAR(topRight.y, c.content.getMinY(), 1e-3);
    }
    // Unusable sizes are taken as 1 x 1 rather than dividing by zero.
    const eng::sdl::Letterbox broken({0, 0}, {-5, 0});
    EXPECT_EQ(broken.getContentRect(), eng::Rect(0, 0, 1, 1));
}

class AdPixels : public RenderFixture {
protected:
    AdPixels() { m_overlay.attach(m_sdk, 90); }
    void call(const std::string& method, std::vector<int> arguments = {}) {
        m_sdk.callStaticVoid("ads/Bridge", method, "()V", arguments);
    }
    void drawWithAds() {
        draw();
        m_overlay.draw(eng::sdl::Letterbox({2048, 1536}, {kWidth, kHeight}));
    }
    eng::platform::AdSdkStandIn m_sdk;
    eng::sdl::AdOverlay m_overlay{m_target.renderer()};
};

TEST_F(AdPixels, BannerStripIconBoxAndFullScreenAds) {
    EXPECT_EQ(m_sdk.callStaticString("ads/Bridge", "bannerHeight", "()Ljava/lang/String;"), "90");
    EXPECT_EQ(m_sdk.callStaticString("ads/Bridge", "isIconLoaded", "()Ljava/lang/String;"), "YES");
    call("bannerAdTop");
    // An icon box of 200 x 200 device pixels at (130, 1186) is 25 x 25 here.
    call("showIconAd", {130, 1186, 200, 200});
    drawWithAds();
    // 90 of 1536 device pixels is 11.25 of 192.
    EXPECT_TRUE(colourNear(pixel(20, 5), {31, 37, 59, 255}, 10)) << "inside the banner strip";
    EXPECT_TRUE(colourNear(pixel(128, 14), {0, 0, 0, 255})) << "below the banner the game shows";
    EXPECT_TRUE(colourNear(pixel(19, 151), {230, 90, 40, 255}, 30)) << "inside the icon box";
    EXPECT_TRUE(colourNear(pixel(60, 160), {0, 0, 0, 255})) << "beside the icon box";

    call("showIconAd", {0, 1536, 0, 0});
    call("hideBanner");
    drawWithAds();
    EXPECT_TRUE(colourNear(pixel(20, 5), {0, 0, 0, 255}));
    EXPECT_TRUE(colourNear(pixel(19, 151), {0, 0, 0, 255}));

    // An interstitial covers everything until a click, which it takes.
    EXPECT_FALSE(m_overlay.handleClick({10, 10}));
    call("interstitialAd");
    drawWithAds();
    EXPECT_FALSE(colourNear(pixel(128, 96), {0, 0, 0, 255}, 5));
    EXPECT_TRUE(m_overlay.handleClick({10, 10}));
    EXPECT_FALSE(m_overlay.handleClick({10, 10}));

    // Closing a rewarded video hands the reward on.
    int rewards = 0;
    m_overlay.setOnRewardFinished([&rewards] { ++rewards; });
    call("moreApps");
    EXPECT_TRUE(m_overlay.handleClick({}));
    call("RewardVideoAD");
    EXPECT_TRUE(m_overlay.handleClick({}));
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace rendertest
