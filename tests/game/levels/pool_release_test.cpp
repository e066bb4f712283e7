// The pool's pick-up and early release, as one table: every tool taken at its
// ready value from its target's box (visible or not) and let go at once goes
// back to that value, flies home in 0.5 s and hides (the dust pan on a trip
// stays in sight), shows its thumb again after 0.5 s and stops its sound.
#include <string>

#include "engine/media/AudioRecorder.h"
#include "pool_fixture.h"

namespace {

namespace eng = engine;
using P = Pool_Cleaning_View;

const P::PickUp* pickUpFor(int held) {
    for (const P::PickUp& row : P::kPickUps) {
        if (row.held == held) {
            return &row;
        }
    }
    return nullptr;
}

TEST_F(PoolTest, EveryToolLetGoEarlyGoesHomeAndComesBackReady) {
    host->advance(2);
    for (const P::Release& rule : P::kReleases) {
        const P::PickUp* pick = pickUpFor(rule.held);
        ASSERT_NE(pick, nullptr) << rule.held;
        eng::Sprite* target = view->*pick->target;
        eng::Sprite* tool = rule.tool != nullptr ? view->*rule.tool : (view->*rule.toolFamily)[1];
        // Every target is tested by its box alone: hidden thumbs count too.
        target->setPosition({300, 300});
        target->setVisible(false);
        view->step = pick->ready;
        host->audio().clearCalls();
        pressOn(target);
        ASSERT_EQ(view->step, rule.held) << pick->ready;
        EXPECT_TRUE(tool->isVisible()) << rule.held;
        const eng::Vec2 home = view->toolHome;
        unsigned soundId = 0;
        if (pick->soundId != nullptr) {
            soundId = view->*pick->soundId;
            EXPECT_EQ(host->audio().effectState(soundId), pick->soundPlays ? eng::AudioRecorder::EffectState::Playing
                                                                           : eng::AudioRecorder::EffectState::Paused)
                << rule.held;
        }
        host->release(centre(target));
        host->frames(1);
        EXPECT_EQ(view->step, rule.ready) << rule.held;
        EXPECT_EQ(played("general_tools_back_to_place.mp3"), 1) << rule.held;
        host->advance(0.55f);
        EXPECT_TRUE(near(tool->getPosition(), home)) << rule.held;
        EXPECT_EQ(tool->isVisible(), rule.staysShown) << rule.held;
        if (rule.thumb != nullptr) {
            EXPECT_TRUE((view->*rule.thumb)->isVisible()) << rule.held;
        }
        if (soundId != 0) {
            EXPECT_EQ(host->audio().effectState(soundId), eng::AudioRecorder::EffectState::Stopped) << rule.held;
        }
        EXPECT_EQ(view->hintHand->isVisible(), rule.hint) << rule.held;
        view->hintHand->stopAllActions();
        view->hintHand->setVisible(false);
    }
}

TEST_F(PoolTest, AReleaseAtAnyOtherValueChangesNothing) {
    host->advance(2);
    for (int value : {1, 3, 4, 999, 9636, 33, 34, 62, 65}) {
        view->step = value;
        host->audio().clearCalls();
        host->tap(centre(view->swmming_pool_bg_bg));
        host->frames(1);
        EXPECT_EQ(view->step, value);
        EXPECT_EQ(played("general_tools_back_to_place.mp3"), 0) << value;
    }
}

// A tool taken again within 0.5 s of an early release stays in the finger:
// the return flight, its hide and the thumb's delayed show are stopped.
TEST_F(PoolTest, AToolTakenAgainRightAfterALetGoStaysInTheFinger) {
    host->advance(2);
    pressOn(view->garbeg_cleaner_thume);
    ASSERT_EQ(view->step, 2);
    host->release(centre(view->garbeg_cleaner_thume));
    host->frames(1);
    ASSERT_EQ(view->step, 1);
    host->advance(0.2f);
    pressOn(view->garbeg_cleaner_thume);
    ASSERT_EQ(view->step, 2);
    host->advance(1);
    EXPECT_TRUE(view->garbeg_cleaner->isVisible());
    EXPECT_TRUE(view->garbeg_cleaner_top->isVisible());
    EXPECT_FALSE(view->garbeg_cleaner_thume->isVisible());
    // The net then follows the finger, not the old flight home.
    moveTo({500, 500});
    host->advance(0.5f);
    EXPECT_TRUE(near(view->garbeg_cleaner->getPosition(), {500, 500}));
}

// The drag hint a let-go schedules for 0.5 s later is cancelled when the tool
// (or a food) is taken again before then: the hand never starts while the
// child holds it.
TEST_F(PoolTest, AToolOrFoodTakenAgainWithinHalfASecondGetsNoStaleHint) {
    host->advance(2);
    auto takeAgain = [&](eng::Sprite* target, int ready, const char* what) {
        target->setPosition({300, 300});
        view->step = ready;
        pressOn(target);
        host->release(centre(target));
        host->frames(1);
        host->advance(0.2f);
        pressOn(target);
        host->advance(0.5f);
        EXPECT_FALSE(view->hintHand->isVisible()) << what;
        EXPECT_EQ(view->hintHand->getNumberOfRunningActions(), 0) << what;
        host->release(centre(target));
        host->frames(1);
        host->advance(0.6f);
        // A let-go that is not taken back still hints.
        EXPECT_TRUE(view->hintHand->isVisible()) << what;
        view->hintHand->stopAllActions();
        view->hintHand->setVisible(false);
    };
    for (const P::Release& rule : P::kReleases) {
        if (!rule.hint) {
            continue;
        }
        const P::PickUp* pick = pickUpFor(rule.held);
        ASSERT_NE(pick, nullptr) << rule.held;
        takeAgain(view->*pick->target, pick->ready, std::to_string(rule.held).c_str());
        ASSERT_EQ(view->step, pick->ready) << rule.held;
    }
    takeAgain(view->burgar_plate, 63, "the burger");
    EXPECT_EQ(view->burgerState, 0);
}

// The handlers do not tell fingers apart: a second finger cannot take a
// second tool, and lifting it lets go of the one the first finger holds.
TEST_F(PoolTest, ASecondFingerTakesNothingAndItsLiftLetsTheToolGo) {
    host->advance(2);
    host->press(centre(view->garbeg_cleaner_thume), 0);
    host->frames(1);
    ASSERT_EQ(view->step, 2);
    host->press(centre(view->garbeg_cleaner_thume), 1);
    host->frames(1);
    EXPECT_EQ(view->step, 2);
    host->release(centre(view->garbeg_cleaner_thume), 1);
    host->frames(1);
    EXPECT_EQ(view->step, 1);
}

}  // namespace
