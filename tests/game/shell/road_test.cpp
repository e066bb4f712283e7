// The road a player walks before every level: the loading screen, the title,
// the level select and into a level, with the ad and audio calls on the way.
#include <gtest/gtest.h>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/app/Globals.h"
#include "game/levels/dressup/GirlDressupView.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/shell/Level_Scene.h"
#include "game/shell/loading_screen.h"
#include "game/shell/main_screen.h"
#include "support/GameHost.h"

namespace {

// Taps and keys move through the real screens, which pass state on through globals such as
// LEVELNO, Which_Level_Rev, Lock1 and vantiroRewardListener. A tap or key only asks for the next
// screen, so a frame is run before the new layer is looked up. This first test walks the whole
// way; the later ones pick out single rules of the loading screen, the title and the level select.
TEST(Road, FromTheEntryFunctionThroughEveryScreenIntoALevel) {
    gametest::GameHost host;
    host.launch();
    loading_screen* loading = host.shownLayer<loading_screen>();
    ASSERT_NE(loading, nullptr);
    const double start = host.now();

    // The play button is reachable once it has risen: about 8.7 s after set-up.
    ASSERT_TRUE(host.runUntil(
        [&] {
            // Both halves are needed: a button that hasn't started to rise may have no running
            // action, and one passing 100 is still on its way to 136.
            return loading->playButton->getPositionY() > 100 && loading->playButton->getNumberOfRunningActions() == 0;
        },
        12));
    EXPECT_NEAR(host.now() - start, 8.65, 0.1);
    EXPECT_FLOAT_EQ(loading->playButton->getPositionY(), 136);
    EXPECT_FLOAT_EQ(loading->fillPercent, 100);
    host.sdk().clearCalls();
    host.audio().clearCalls();
    host.tap(host.centreOnScreen(loading->playButton));
    EXPECT_EQ(host.audio().effectsPlayed(), (std::vector<std::string>{"fix_success.mp3"}));
    EXPECT_EQ(host.sdk().methodsCalled().front(), "ShowAlertAD");
    host.frames(1);

    main_screen* title = host.shownLayer<main_screen>();
    ASSERT_NE(title, nullptr);
    // Gives the title pictures time to fill before the button is tapped.
    host.advance(3.0f);
    EXPECT_FLOAT_EQ(title->titlePictures[0]->getPercentage(), 100);
    // Two quick taps open the level select once.
    host.audio().clearCalls();
    host.tap(host.centreOnScreen(title->playButton));
    host.tap(host.centreOnScreen(title->playButton));
    // No frame runs between the taps, so the second still reaches the title. A single sound shows
    // that it was ignored.
    EXPECT_EQ(host.audio().effectsPlayed(), (std::vector<std::string>{"Button_Drop_Sound.mp3"}));
    host.frames(1);

    Level_Scene* levels = host.shownLayer<Level_Scene>();
    ASSERT_NE(levels, nullptr);
    // The level select registers itself as the reward listener. The cast names the base class,
    // whose address inside the object can differ from the object's own.
    EXPECT_EQ(vantiroRewardListener, static_cast<VantiroRewardListener*>(levels));
    for (int level = 1; level <= 9; ++level) {
        // With the locks hidden, a tap on a level goes straight in; a visible lock would open the
        // reward pop-up instead.
        EXPECT_FALSE(Lock1[level]->isVisible());
    }
    host.audio().clearCalls();
    // The buttons count from 0 and the levels from 1, so index 1 is level 2.
    host.tap(host.centreOnScreen(levels->levelButtons[1]));
    host.tap(host.centreOnScreen(levels->levelButtons[1]));
    EXPECT_EQ(host.audio().effectsPlayed(), (std::vector<std::string>{"bring2.mp3"}));
    EXPECT_EQ(LEVELNO, 2);
    EXPECT_EQ(levels->levelButtons[1]->getOpacity(), 253);
    host.frames(1);
    // The level is on show after one frame: this road has no ad break between the level select and
    // the level.
    ASSERT_NE(host.shownLayer<GirlDressupView>(), nullptr);
    // The level's set-up cleared the listener.
    EXPECT_EQ(vantiroRewardListener, nullptr);
}

TEST(Road, LevelThreeTakesTapsThroughItsBoxUnderTheBackground) {
    gametest::GameHost host;
    host.show([] { return Level_Scene::createScene(); });
    Level_Scene* levels = host.shownLayer<Level_Scene>();
    host.tap(host.centreOnScreen(levels->levelButtons[2]));
    // LEVELNO is written by the tap itself, before the frame that brings the scene.
    EXPECT_EQ(LEVELNO, 3);
    host.frames(1);
    EXPECT_NE(host.shownLayer<Restaurant_View>(), nullptr);
}

TEST(Road, AnyKeyOnTheTitleEndsTheDirectorAndOnTheLevelSelectGoesBack) {
    {
        gametest::GameHost host;
        host.show([] { return main_screen::createScene(); });
        // Menu here and Back below: the title ends the director without needing the Back key.
        host.keyRelease(engine::KeyCode::Menu);
        host.frames(1);
        EXPECT_TRUE(host.director().isEnded());
    }
    {
        gametest::GameHost host;
        host.show([] { return Level_Scene::createScene(); });
        host.keyRelease(engine::KeyCode::Back);
        host.frames(1);
        EXPECT_NE(host.shownLayer<main_screen>(), nullptr);
        // The level select returns to the title directly, without opening the exit pop-up.
        EXPECT_EQ(open_check, 0);
    }
}

TEST(Road, TheLoadingScreenIgnoresKeysAndItsButtonsWorkWhileSliding) {
    gametest::GameHost host;
    host.launch();
    loading_screen* loading = host.shownLayer<loading_screen>();
    host.keyRelease(engine::KeyCode::Back);
    host.frames(1);
    EXPECT_EQ(host.shownLayer<loading_screen>(), loading);
    // Catches the button part of the way up, between 40 and its resting height of 136. The next
    // check makes sure it is still moving when tapped.
    ASSERT_TRUE(host.runUntil([&] { return loading->playButton->getPositionY() > 40; }, 12));
    EXPECT_TRUE(loading->playButton->getNumberOfRunningActions() > 0);
    host.tap(host.centreOnScreen(loading->playButton));
    host.frames(1);
    EXPECT_NE(host.shownLayer<main_screen>(), nullptr);
}

TEST(Road, TheTitleStoresItsIconPointOnlyWhenTheAdShows) {
    {
        gametest::GameHost host;
        host.launch();
        // Marker values unlike any real icon point, written after the launch so that only the
        // title could change them. StoreiconadX staying 1 shows that nothing was stored.
        StoreiconadX = 1;
        StoreiconadY = 2;
        host.show([] { return main_screen::createScene(); });
        EXPECT_FLOAT_EQ(StoreiconadX, 1);
        EXPECT_EQ(host.shownLayer<main_screen>()->iconFrame->getPosition(), engine::Vec2(115, 115));
    }
    {
        gametest::GameOptions options;
        options.iconLoaded = "YES";
        options.bannerHeight = "50";
        gametest::GameHost host(options);
        host.show([] { return main_screen::createScene(); });
        // With the ad loaded the title does store a point, and its y of 125 differs from the
        // frame's 115 in the case above.
        EXPECT_FLOAT_EQ(StoreiconadX, 115);
        EXPECT_FLOAT_EQ(StoreiconadY, 125);
    }
}

TEST(Road, ARewardWithoutALevelChangesNothing) {
    gametest::GameHost host;
    host.show([] { return Level_Scene::createScene(); });
    // Zero stands for no level chosen, so the reward must leave every entry alone.
    Which_Level_Rev = 0;
    host.shownLayer<Level_Scene>()->onUserEarnedReward();
    for (int i = 0; i < kLockerManageVarSize; ++i) {
        EXPECT_EQ(LockerManageVar[i], 0);
    }
    // The same call with a level chosen does raise its entry, which shows that the zeros above
    // come from the missing level and not from a call without effect.
    Which_Level_Rev = 4;
    host.shownLayer<Level_Scene>()->onUserEarnedReward();
    EXPECT_EQ(LockerManageVar[4], 1);
}

}  // namespace
