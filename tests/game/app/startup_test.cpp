// Start-up: the entry function, the launch hook's twelve steps as the SDK and
// audio traces show them, the globals it sets, and the background hooks.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Storage.h"
#include "engine/core/View.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/app/GameApp.h"
#include "game/app/Globals.h"
#include "game/shell/loading_screen.h"
#include "support/GameHost.h"

namespace {

TEST(Startup, LaunchFollowsItsStepsInOrder) {
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    gametest::GameHost host(options);
    host.launch();

    EXPECT_TRUE(host.logContains("D/main: hotel_game_main"));
    EXPECT_EQ(host.director().getView()->getName(), "quarbelinto");
    EXPECT_EQ(ResolutionSize, engine::Size(2048, 1536));
    EXPECT_FLOAT_EQ(Device_Resosultion_Height, 1536);
    EXPECT_EQ(host.director().getWinSize(), engine::Size(1024, 768));
    EXPECT_FALSE(host.director().isDisplayStats());
    EXPECT_FLOAT_EQ(host.director().getAnimationInterval(), 1.0f / 60);

    // The surface attributes handed to the platform.
    const engine::GLContextAttrs attrs = engine::Application::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);

    // The top banner is the only ad call of the launch itself.
    ASSERT_FALSE(host.sdk().calls().empty());
    EXPECT_EQ(host.sdk().calls().front().method, "bannerAdTop");

    // Audio: the preload of the pattern, then the music and the two volumes.
    const std::vector<std::string> expected = {"preloadEffect", "playBackgroundMusic", "setBackgroundMusicVolume",
                                               "setEffectsVolume"};
    std::vector<std::string> methods;
    for (const auto& call : host.audio().calls()) {
        methods.push_back(call.method);
    }
    ASSERT_GE(methods.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(methods.begin(), methods.begin() + 4), expected);
    const auto& calls = host.audio().calls();
    EXPECT_NE(calls[0].file.find("/assets/*.mp3"), std::string::npos);
    EXPECT_EQ(calls[1].file, "BG_ZJ_Fountain_View_Finish.mp3");
    EXPECT_TRUE(calls[1].loop);
    EXPECT_FLOAT_EQ(calls[2].value, 0.2f);
    EXPECT_FLOAT_EQ(calls[3].value, 1.2f);

    // The first scene is the loading screen.
    EXPECT_NE(host.shownLayer<loading_screen>(), nullptr);
}

TEST(Startup, StoredCoinsFromAnEarlierRunAreResetToZero) {
    gametest::GameHost host;
    engine::KeyValueStore* store = host.director().getKeyValueStore();
    store->setIntegerForKey("TotalGameCoin", 450);
    store->flush();
    Total_Coin = 450;
    host.launch();
    EXPECT_EQ(Total_Coin, 0);
    EXPECT_EQ(store->getIntegerForKey("TotalGameCoin", -1), 0);
}

TEST(Startup, CharacterIsDrawnFromOneToFiveOverManySeeds) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        gametest::GameOptions options;
        options.host.seed = seed;
        gametest::GameHost host(options);
        host.launch();
        ASSERT_GE(whichCharacter, 1) << "seed " << seed;
        ASSERT_LE(whichCharacter, 5) << "seed " << seed;
        seen.insert(whichCharacter);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(Startup, AViewTheHostAlreadyMadeIsKept) {
    gametest::GameOptions options;
    options.hostMakesView = true;
    gametest::GameHost host(options);
    host.launch();
    EXPECT_EQ(host.director().getView()->getName(), "host view");
}

TEST(Startup, ASecondEntryCallReplacesTheApplicationObject) {
    gametest::GameHost host;
    host.launch();
    GameApp* first = currentGameApp();
    hotel_game_main();
    GameApp* second = currentGameApp();
    EXPECT_NE(second, nullptr);
    // The old object is gone and did not clear the new one on its way out.
    EXPECT_EQ(engine::Application::getInstance(), second);
    (void)first;
}

TEST(Startup, BackgroundAndForegroundStopAndStartTheFrameLoopAndTheBackgroundWritesTheStore) {
    gametest::GameHost host;
    host.launch();
    const size_t audioCalls = host.audio().calls().size();
    const size_t sdkCalls = host.sdk().calls().size();
    engine::KeyValueStore* store = host.director().getKeyValueStore();
    store->setIntegerForKey(GameApp::kCoinKey, 18);  // set but not flushed
    currentGameApp()->applicationDidEnterBackground();
    EXPECT_FALSE(host.director().isAnimating());
    // A phone may end the app while it is in the background: the file already holds the value.
    engine::KeyValueStore onDisk;
    onDisk.setPath(store->getPath());
    EXPECT_EQ(onDisk.getIntegerForKey(GameApp::kCoinKey, -1), 18);
    const uint64_t frame = host.director().getFrameCount();
    host.frames(10);
    EXPECT_EQ(host.director().getFrameCount(), frame);
    currentGameApp()->applicationWillEnterForeground();
    EXPECT_TRUE(host.director().isAnimating());
    EXPECT_EQ(host.audio().calls().size(), audioCalls);
    EXPECT_EQ(host.sdk().calls().size(), sdkCalls);
}

TEST(Startup, AnSdkWithoutTheTopBannerStillStarts) {
    gametest::GameOptions options;
    options.missingMethods = {"bannerAdTop"};
    gametest::GameHost host(options);
    host.launch();
    EXPECT_NE(host.director().getRunningScene(), nullptr);
    EXPECT_EQ(host.audio().currentMusic(), "BG_ZJ_Fountain_View_Finish.mp3");
}

TEST(Startup, LevelNumberIsZeroAndIndexedArraysIgnoreBadLevels) {
    gametest::GameHost host;
    host.launch();
    EXPECT_EQ(LEVELNO, 0);
    for (int bad : {0, 10, -1}) {
        EXPECT_FALSE(isLevelNumber(bad));
    }
}

}  // namespace
