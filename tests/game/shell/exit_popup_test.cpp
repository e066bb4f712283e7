// The exit pop-up: opening it pauses everything and swaps the banners; yes,
// no and more do their calls in order; its background swallows every touch;
// the pause it holds ends with it, however it goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/media/AudioRecorder.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureCache.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/app/Globals.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/shell/Level_Scene.h"
#include "support/GameHost.h"

namespace {

// Drives the pop-up through a simulated host: the fixture shows a layer that counts touches, each
// test opens the pop-up over it or tries to, and then taps, presses or changes the scene. Results
// are read back from the recorded audio and ad calls, the open_check global and the director's
// pause. Both logs are emptied at the end of set-up, and again before a closing is checked, so
// whole lists can be compared in order.
std::vector<std::string> methodsOf(const engine::AudioRecorder& audio) {
    std::vector<std::string> methods;
    for (const auto& call : audio.calls()) {
        methods.push_back(call.file.empty() ? call.method : call.method + " " + call.file);
    }
    return methods;
}

// A level-like scene: one layer with a listener that counts the touches it gets.
struct ExitPopUpTest : ::testing::Test {
    // The options must be filled before the host is constructed, hence the lambda that is called
    // on the spot. The frame is twice the 1024 x 768 design area in each direction, which matters
    // for the icon ad's pixel position.
    gametest::GameHost host{[] {
        gametest::GameOptions options;
        options.bannerHeight = "90";
        options.iconLoaded = "YES";
        options.host.frameSize = {2048, 1536};
        return options;
    }()};
    // Null until SetUp has run. The scene holds the layer, so the pointer is of use only while
    // that scene lives.
    engine::Layer* layer = nullptr;
    int touchesBeneath = 0;
    int endsBeneath = 0;

    // Also called by hand to give a test a second fresh scene. The two counters are not reset
    // here, so they add up over the whole test.
    void SetUp() override {
        host.show([this] {
            engine::Scene* scene = engine::Scene::create();
            layer = engine::Layer::create();
            scene->addChild(layer);
            auto* listener = engine::EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
                ++touchesBeneath;
                // Returning true claims the touch. Without it the end handler would not run for
                // that touch, and a check that endsBeneath is 0 would prove nothing.
                return true;
            };
            listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { ++endsBeneath; };
            layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
            return scene;
        });
        // A known point for the icon ad that "no" requests again. It is set after the scene is
        // shown, so the scene's set-up can't overwrite it.
        StoreiconadX = 115;
        StoreiconadY = 125;
        host.sdk().clearCalls();
        host.audio().clearCalls();
    }

    // Gives null when a pop-up is already shown or a scene change is pending, so tests check the
    // result before using it.
    Exit_PopUp_Ad_View* open() { return Exit_PopUp_Ad_View::open(layer, Exit_PopUp_Ad_View::Placement::Z100); }
    // Matches the whole text from methodsOf, so a call that carries a file is counted only if the
    // file is given too, as in "playEffect tapbutton.mp3".
    size_t audioCalls(const std::string& method) {
        const auto methods = methodsOf(host.audio());
        return static_cast<size_t>(std::count(methods.begin(), methods.end(), method));
    }
};

TEST_F(ExitPopUpTest, OpeningPausesTheGameAndSwapsTheBanners) {
    Exit_PopUp_Ad_View* popUp = open();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(open_check, 1);
    EXPECT_TRUE(host.director().isPaused());
    EXPECT_EQ(methodsOf(host.audio()), (std::vector<std::string>{"pauseAllEffects", "pauseBackgroundMusic"}));
    EXPECT_EQ(host.sdk().methodsCalled(),
              (std::vector<std::string>{"showIconAd", "hideBanner", "showRectangleBanner"}));
    EXPECT_EQ(popUp->getLocalZOrder(), 100);
    // A second opening while it is shown does nothing.
    EXPECT_EQ(open(), nullptr);
    // The one child is the first pop-up: the refused opening must not leave a second node behind.
    EXPECT_EQ(layer->getChildrenCount(), 1u);
}

TEST_F(ExitPopUpTest, TheBackgroundSwallowsTouchesOutsideTheButtons) {
    open();
    host.tap({60, 60});
    host.tap({300, 700});
    EXPECT_EQ(touchesBeneath, 0);
    // Still 1, so a tap beside the buttons doesn't close the pop-up either.
    EXPECT_EQ(open_check, 1);
}

TEST_F(ExitPopUpTest, ASecondFingerBesideTheButtonsIsSwallowedToo) {
    Exit_PopUp_Ad_View* popUp = open();
    // The first finger rests on the background, away from the buttons.
    host.press({60, 60}, 0);
    // Finger 1 comes and goes while finger 0 is still held, then finger 2 lands at the same spot.
    // Each press has to be claimed separately; a background that followed just one finger would
    // let these through to the layer.
    host.press({300, 700}, 1);
    host.release({300, 700}, 1);
    host.press({300, 700}, 2);
    EXPECT_EQ(touchesBeneath, 0);
    host.release({60, 60}, 0);
    host.release({300, 700}, 2);
    EXPECT_EQ(touchesBeneath, 0);
    EXPECT_TRUE(popUp->isShown());
}

TEST_F(ExitPopUpTest, TouchesDownBeforeItOpensEndQuietly) {
    host.press({60, 60}, 0);
    host.press({300, 700}, 1);
    // Makes sure the layer really owned both touches; otherwise the count of ends below would be 0
    // for the wrong reason.
    ASSERT_EQ(touchesBeneath, 2);
    open();
    host.move({70, 70}, 0);
    host.release({70, 70}, 0);
    host.release({300, 700}, 1);
    // Opening cuts the layer off from touches it had already claimed: neither release arrives as
    // an end. Nor do they act on the pop-up, which stays open.
    EXPECT_EQ(endsBeneath, 0);
    EXPECT_EQ(open_check, 1);
}

TEST_F(ExitPopUpTest, ADamagedBackgroundPictureStillCoversTheWholeScreen) {
    // Damaged in every folder: a damaged override alone falls back to the
    // generated picture, so the cache is handed the placeholder that a picture
    // no folder can give ends up as.
    host.director().getTextureCache()->removeTextureForKey("exit_screen_bg.png");
    // Stored under the picture's own name, so the pop-up picks the placeholder up from the cache
    // when it builds its background.
    host.director().getTextureCache()->addTexture(engine::Texture::createPlaceholder("exit_screen_bg.png"));

    Exit_PopUp_Ad_View* popUp = open();
    // Without this guard the test could pass with the ordinary picture and say nothing about the
    // placeholder.
    ASSERT_TRUE(popUp->background->getShownTexture()->isPlaceholder());
    // Four points one unit inside the corners of the 1024 x 768 design area and one further in. A
    // background left at a smaller size would miss the corners.
    for (engine::Vec2 corner : {engine::Vec2(1, 1), engine::Vec2(1023, 1), engine::Vec2(1, 767),
                                engine::Vec2(1023, 767), engine::Vec2(300, 400)}) {
        host.tap(corner);
    }
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(ExitPopUpTest, ItsSceneGoingAwayResumesTheGameOnce) {
    struct Case {
        const char* name;
        bool push;
    };
    for (const Case c : {Case{"replaced from beneath", false}, Case{"pushed over from beneath", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one host, so each needs its own scene and layer. The first case
        // therefore runs the set-up twice.
        SetUp();
        Exit_PopUp_Ad_View* popUp = open();
        ASSERT_NE(popUp, nullptr);
        host.audio().clearCalls();
        engine::Scene* next = engine::Scene::create();
        if (c.push) {
            host.director().pushScene(next);
        } else {
            host.director().replaceScene(next);
        }
        // The director makes the change on the next frame; until then the old scene is still the
        // running one.
        host.frames(1);
        ASSERT_EQ(host.director().getRunningScene(), next);
        EXPECT_FALSE(host.director().isPaused());
        EXPECT_EQ(open_check, 0);
        // An exact count, since a second resume would be as wrong as none.
        EXPECT_EQ(audioCalls("resumeAllEffects"), 1u);
        EXPECT_EQ(audioCalls("resumeBackgroundMusic"), 1u);
        if (c.push) {
            // Popping brings back the scene that still holds the old pop-up. It must return parked
            // and hidden, not reopen or pause again.
            host.director().popScene();
            host.frames(1);
            EXPECT_FALSE(popUp->isShown());
            EXPECT_EQ(popUp->background->getPosition(), engine::Vec2(10000, 10000));
            host.tap({60, 60});
            // No earlier step of either case touches the layer, so the 1 is this tap alone.
            EXPECT_EQ(touchesBeneath, 1) << "the pop-up that went is no longer in the way";
            host.director().popScene();
            host.frames(1);
        }
    }
}

TEST_F(ExitPopUpTest, ItDoesNotOpenWhileASceneChangeIsOnItsWay) {
    host.director().replaceScene(engine::Scene::create());
    // No frame has run since the request, so the old layer is still on show when the opening is
    // refused. The refusal must come before any side effect: flag, pause and audio are all
    // untouched.
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(open_check, 0);
    EXPECT_FALSE(host.director().isPaused());
    EXPECT_TRUE(host.audio().calls().empty());
}

TEST_F(ExitPopUpTest, NoResumesTheGameShowsTheIconAdAgainAndParksTheWidgets) {
    Exit_PopUp_Ad_View* popUp = open();
    host.sdk().clearCalls();
    host.audio().clearCalls();
    host.tap(popUp->no->getPosition());
    EXPECT_EQ(host.sdk().methodsCalled(),
              (std::vector<std::string>{"rectangleBannerHide", "bannerAdTop", "isIconLoaded", "bannerHeight",
                                        "bannerHeight", "showIconAd", "rectangleBannerHide", "bannerAdTop"}));
    // The stored point (115, 125) with a 90-pixel banner on a 1536-pixel device.
    const auto& show = host.sdk().calls()[5];
    // The left edge in device pixels: 50 design units left of the stored x, then doubled for the
    // 2048-pixel frame, (115 - 50) * 2 = 130. Index 5 is showIconAd in the list checked above.
    EXPECT_EQ(show.arguments[0], 130);
    EXPECT_EQ(open_check, 0);
    EXPECT_FALSE(host.director().isPaused());
    EXPECT_EQ(methodsOf(host.audio()),
              (std::vector<std::string>{"resumeAllEffects", "resumeBackgroundMusic", "playEffect tapbutton.mp3"}));
    // The widgets have different types, so the casts give the braced list the single element type
    // it needs.
    for (engine::Node* widget : {static_cast<engine::Node*>(popUp->background), static_cast<engine::Node*>(popUp->yes),
                                 static_cast<engine::Node*>(popUp->no), static_cast<engine::Node*>(popUp->more),
                                 static_cast<engine::Node*>(popUp->panel)}) {
        EXPECT_EQ(widget->getPosition(), engine::Vec2(10000, 10000));
    }
    // The parked pop-up takes no touches; a fresh one opens and works.
    host.tap({60, 60});
    EXPECT_EQ(touchesBeneath, 1);
    Exit_PopUp_Ad_View* second = open();
    ASSERT_NE(second, nullptr);
    host.tap(second->no->getPosition());
    EXPECT_EQ(open_check, 0);
}

TEST_F(ExitPopUpTest, YesStopsEffectsResumesAndOpensTheLevelSelect) {
    Exit_PopUp_Ad_View* popUp = open();
    host.sdk().clearCalls();
    host.audio().clearCalls();
    host.tap(popUp->yes->getPosition());
    // The level select's own set-up follows in the same handler.
    const auto methods = host.sdk().methodsCalled();
    // Stops the test before begin() + 4 could run past the end of a shorter list.
    ASSERT_GE(methods.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(methods.begin(), methods.begin() + 4),
              (std::vector<std::string>{"rectangleBannerHide", "bannerAdTop", "showIconAd", "interstitialAd"}));
    // Unlike "no", this stops the effects before resuming, so those paused by the opening don't
    // start up again on the way out.
    EXPECT_EQ(methodsOf(host.audio()), (std::vector<std::string>{"stopAllEffects", "resumeAllEffects",
                                                                 "resumeBackgroundMusic", "playEffect tapbutton.mp3"}));
    EXPECT_EQ(open_check, 0);
    EXPECT_FALSE(host.director().isPaused());
    host.frames(1);
    engine::Scene* running = host.director().getRunningScene();
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Level_Scene*>(running->getChildren()[0]), nullptr);
}

TEST_F(ExitPopUpTest, MoreOpensTheMoreAppsPageAndStaysPaused) {
    Exit_PopUp_Ad_View* popUp = open();
    host.sdk().clearCalls();
    host.tap(popUp->more->getPosition());
    EXPECT_EQ(host.sdk().methodsCalled(), (std::vector<std::string>{"moreApps"}));
    EXPECT_TRUE(host.director().isPaused());
    EXPECT_EQ(open_check, 1);
}

TEST_F(ExitPopUpTest, GlobalOrderPlacementDrawsAboveEverything) {
    Exit_PopUp_Ad_View* popUp = Exit_PopUp_Ad_View::open(layer, Exit_PopUp_Ad_View::Placement::GlobalOrder1000);
    ASSERT_NE(popUp, nullptr);
    // This placement leaves the local order at 0 and relies on the global order alone, where Z100
    // uses local order 100.
    EXPECT_EQ(popUp->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(popUp->getGlobalZOrder(), 1000);
}

}  // namespace
