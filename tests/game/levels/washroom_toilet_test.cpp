// The toilet clean-up: its start timeline, its flies, the pipe close-up's end,
// and its tool steps. Each test enters the level until it draws the toilet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bots/WashroomToiletBot.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/washroom/Door_View.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;
using Effect = eng::AudioRecorder::EffectState;

// Base of every fixture below. AirSprayTest, GarbageTest, LiquidTest and BroomTest form a chain:
// each SetUp runs its parent's and then plays one more job through real touches, so a break in an
// early job also fails the later fixtures. ToiletAtStep derives directly from here and lets a bot
// play up to the wanted step. Tests read the level's members straight through `view`, and `host`
// supplies clock, touches and recorded audio.
struct ToiletTest : ::testing::Test {
    gametest::GameHost host;
    Door_View* view = nullptr;

    void SetUp() override {
        // Each entry may draw another problem, so the level is entered again until Problem_Var is
        // 1. `view` is overwritten on every pass and therefore ends up pointing at the layer that
        // drew the toilet.
        for (int entry = 0; entry < 50 && Problem_Var != 1; ++entry) {
            view = host.showLayer<Door_View>();
        }
        // Stops here if 50 entries never drew the toilet. Otherwise the tests would read
        // problemStep[1] while another problem is being played.
        ASSERT_EQ(Problem_Var, 1);
    }
    // Slot 1 of problemStep is the toilet's own progress. Most tool jobs use neighbouring values:
    // ready, held, done, then the next job's ready value. The air spray, for example, goes 6, 7, 8
    // and then 9 when the garbage can be taken.
    int step() const { return view->problemStep[1]; }
    // Runs to `seconds` after the set-up.
    void runTo(double seconds) { host.advance(static_cast<float>(seconds - (host.now() - m_start))); }
    // Sets the zero that runTo counts from. Times given to runTo are absolute after this mark, so
    // they don't add up: runTo(0.45) followed by runTo(0.55) advances only about 0.1 s the second
    // time. Times must therefore rise within a test.
    void markStart() { m_start = host.now(); }

private:
    double m_start = 0;
};

TEST_F(ToiletTest, TheStartShowsTheRoomSlidesThePanelInAndReadiesTheAirSprayAt2point1Seconds) {
    markStart();
    EXPECT_EQ(step(), 0);
    // These two frames come after markStart, so they already count towards the times checked
    // below.
    host.frames(2);
    EXPECT_EQ(step(), 5);
    for (const eng::Sprite* shown : {view->toiletRoom, view->toilet, view->garbage[7], view->flies[1],
                                     view->dirtyDucks[2], view->toiletDusts[3], view->tubItems[1]}) {
        EXPECT_TRUE(shown->isVisible());
    }
    // Each fly is drawn by two sprites, fly n using flies[2n - 1] and flies[2n]. Index 2 is thus
    // the second frame of fly 1 and has to be hidden while index 1 shows.
    EXPECT_FALSE(view->flies[2]->isVisible());
    EXPECT_TRUE(view->roomSmell->isVisible());
    EXPECT_LT(view->airSprayIcon->getPosition().x, 0);

    // A tap before the air spray is ready changes nothing.
    host.tap(host.centreOnScreen(view->toiletRoom));
    // The checks at 0.45 s and 0.55 s bracket the start of the buzz: no loop id has been stored at
    // the first, and a playing loop is found at the second.
    runTo(0.45);
    EXPECT_EQ(view->flyLoopId, 0u);
    runTo(0.55);
    EXPECT_EQ(host.audio().effectFile(view->flyLoopId), "bee.mp3");
    EXPECT_EQ(host.audio().effectState(view->flyLoopId), Effect::Playing);
    runTo(1.05);
    EXPECT_EQ(host.audio().effectsPlayed().back(), "Pachhu_gayu.mp3");
    EXPECT_FALSE(view->hintHand->isVisible());

    // By 2.04 s the panel has arrived, the lock is gone and the hint shows, yet the step is still
    // 5. Only the check at 2.12 s sees 6, which pins the moment the spray becomes ready between
    // the two.
    runTo(2.04);
    EXPECT_EQ(step(), 5);
    for (const eng::Sprite* slot : {view->airSprayFrame, view->airSprayIcon, view->airSprayLock}) {
        EXPECT_FLOAT_EQ(slot->getPosition().x, 100);
    }
    EXPECT_FLOAT_EQ(view->toiletBarFrame->getPosition().x, 985.239624f);
    EXPECT_FALSE(view->airSprayLock->isVisible());
    ASSERT_NE(view->burstParticle, nullptr);
    EXPECT_EQ(view->burstParticle->getPlistName(), "success.plist");
    EXPECT_EQ(view->burstParticle->getPosition(), view->airSprayLock->getPosition());
    EXPECT_EQ(host.audio().effectsPlayed().back(), "starTouch 3.mp3");
    EXPECT_TRUE(view->hintHand->isVisible());

    runTo(2.12);
    EXPECT_EQ(step(), 6);
}

TEST_F(ToiletTest, AFlysTwoFramesNeverShowTogetherAndAFallenFlyNoLongerBlinks) {
    host.frames(2);
    for (int frame = 0; frame < 120; ++frame) {
        host.frames(1);
        // Walks the sprites pair by pair. The bound is on k + 1 because the body reads the partner
        // as well. ASSERT_NE demands that exactly one of the two is visible, so it fails both when
        // they overlap and when the fly vanishes for a frame.
        for (size_t k = 1; k + 1 < view->flies.size(); k += 2) {
            ASSERT_NE(view->flies[k]->isVisible(), view->flies[k + 1]->isVisible()) << "fly " << (k + 1) / 2;
        }
    }
    // Empties the record so that the list compared after the fall holds nothing from the start
    // timeline.
    host.audio().clearCalls();
    // The callback is called directly instead of playing up to the fly spray. Fly 4 is drawn by
    // sprites 7 and 8 (2 * 4 - 1 and 2 * 4), which is why those two are followed below.
    view->Bee4_Gone(0);
    EXPECT_EQ(host.audio().effectsPlayed(), std::vector<std::string>{"germs_out_2.mp3"});
    const eng::Sprite* frame1 = view->flies[7];
    const eng::Sprite* frame2 = view->flies[8];
    const float y = frame1->getPosition().y;
    // Frame 2 must stay hidden in every one of these frames. If the blink were still running, it
    // would show frame 2 again during the fall and the assertion would stop the test.
    for (int frame = 0; frame < 60; ++frame) {
        host.frames(1);
        ASSERT_TRUE(frame1->isVisible());
        ASSERT_FALSE(frame2->isVisible());
    }
    EXPECT_TRUE(frame1->isFlippedY());
    EXPECT_NEAR(frame1->getPosition().y, y - 1000, 1);
    host.advance(1.1f);
    EXPECT_EQ(frame1->getOpacity(), 0);
    EXPECT_FALSE(frame2->isVisible());
}

TEST_F(ToiletTest, ThePipeCloseUpClosesOnlyAfterTheFifthPieceAndTheToiletIsReadyAt3point6Seconds) {
    // Runs past the start timeline, which sets the step to 6 at about 2.1 s. Set earlier, the 41
    // written by hand below would be overwritten by it.
    host.advance(2.2f);
    // The start has already brought up a hint. It is cleared here so that the hint seen at the end
    // can only come from the pipe job's own completion.
    view->GenRightPointer_Method(100);
    view->problemStep[1] = 41;
    // With four pieces out, Pipe_Done must leave the step at 41. The same call with a count of 5
    // moves it to 42, so the count alone decides between the two outcomes.
    view->pipePieceCount = 4;
    view->Pipe_Done(0);
    EXPECT_EQ(step(), 41);

    // The close-up was never opened by play in this test, so it is given full size by hand.
    // Without that, the later checks could not tell a close-up that shrinks from one that was
    // never open.
    view->pipeCloseUp->setScale(1);
    view->pipePieceCount = 5;
    view->Pipe_Done(0);
    EXPECT_EQ(step(), 42);
    EXPECT_EQ(view->pipePieceState[3], 10);
    EXPECT_FALSE(view->toiletSmell->isVisible());
    host.advance(2.4f);
    EXPECT_FLOAT_EQ(view->pipeCloseUp->getScale(), 1);
    EXPECT_FALSE(view->hintHand->isVisible());
    // The advances add up to 2.4, 3.05 and 3.65 s after the fifth piece. The close-up is still
    // full at the first, gone at the second with the step at 42, and the toilet is ready at the
    // third.
    host.advance(0.65f);
    EXPECT_FLOAT_EQ(view->pipeCloseUp->getScale(), 0);
    EXPECT_EQ(step(), 42);
    host.advance(0.6f);
    EXPECT_EQ(step(), 43);
    EXPECT_TRUE(view->hintHand->isVisible());
}

// The air spray is picked up at its icon and scrubs with its hit box at +(85, 60).
struct AirSprayTest : ToiletTest {
    // Worked out: (420, 320) + (85, 60) = (505, 380), close to the centre (512, 384) of a 1024 by
    // 768 layer. The one-pixel swing in rub() keeps it there.
    const eng::Vec2 rubAt{420, 320};  // puts the hit box over the room's centre
    void SetUp() override {
        ToiletTest::SetUp();
        // The spray can be taken from about 2.1 s on, so the press has to wait until then. One
        // frame runs after it before the held value 7 is expected.
        host.advance(2.2f);
        ASSERT_EQ(step(), 6);
        host.press(screen(view->airSprayIcon->getPosition()));
        host.frames(1);
        ASSERT_EQ(step(), 7);
    }
    // Node positions are in the layer's coordinates while the host's touches are on the screen, so
    // every point taken from a node passes through here first.
    eng::Vec2 screen(eng::Vec2 layerPoint) const { return view->convertToWorldSpace(layerPoint); }
    // Swings one pixel to either side so that each event really changes the finger's position.
    // Every move is followed by a frame and counts as one hit, which lets the tests calculate with
    // the number of moves.
    void rub(int moves) {
        for (int i = 0; i < moves; ++i) {
            host.move(screen(rubAt + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0)));
            host.frames(1);
        }
    }
};

TEST_F(AirSprayTest, TheSmellIsGoneAfter238MovesAndTheGarbageIsReady4point6SecondsLater) {
    EXPECT_FALSE(view->airSprayIcon->isVisible());
    EXPECT_EQ(host.audio().effectState(view->sprayLoopId), Effect::Playing);
    // Each hit adds 100 / 245 to the bar, so 237 hits give 96.73, just short of the 97 at which
    // the job completes. The next one gives 97.14 and the bar jumps to 100.
    rub(237);
    EXPECT_EQ(step(), 7);
    EXPECT_EQ(view->smellArea->getOpacity(), 255 - 237);
    EXPECT_LT(view->smellBar->getPercentage(), 97);
    rub(1);
    EXPECT_EQ(step(), 8);
    EXPECT_FLOAT_EQ(view->smellBar->getPercentage(), 100);
    // Hit by hit the opacity would now be 255 - 238 = 17. The completion sets it to 0 instead of
    // leaving the last trace of smell.
    EXPECT_EQ(view->smellArea->getOpacity(), 0);
    EXPECT_EQ(host.audio().effectState(view->sprayLoopId), Effect::Stopped);
    // More moves and the release change nothing now.
    rub(3);
    host.release(screen(rubAt));
    host.frames(1);
    // A release at the done value must not set the step back to 6, otherwise a finished job could
    // be started again.
    EXPECT_EQ(step(), 8);

    host.advance(2.6f);
    EXPECT_TRUE(view->airSprayLock->isVisible());
    // A scale of 0.1 is the size a badge has once it has landed on its lock, so the badge's flight
    // is over by now.
    EXPECT_FLOAT_EQ(view->airSprayBadge->getScale(), 0.1f);
    host.advance(2);
    EXPECT_EQ(step(), 9);
    // The layer is 1024 wide: an x below that means the bin has come in from the right, and the
    // icon's negative x means its panel slot has left on the other side.
    EXPECT_LT(view->dustbinFront->getPosition().x, 1024);
    EXPECT_LT(view->airSprayIcon->getPosition().x, 0);
    EXPECT_GT(view->garbage[1]->getNumberOfRunningActions(), 0);  // pulsing
}

TEST_F(AirSprayTest, AnEarlyReleaseKeepsTheBarSendsTheSprayHomeAndBringsTheHintBackAfterHalfASecond) {
    rub(50);
    const float bar = view->smellBar->getPercentage();
    // 50 hits at 100 / 245 each are about 20.41. This value has to survive the release, as the
    // last part of the test continues from it.
    EXPECT_NEAR(bar, 50 * 100.0 / 245.0, 1e-3);
    host.release(screen(rubAt));
    host.frames(1);
    EXPECT_EQ(step(), 6);
    EXPECT_EQ(host.audio().effectState(view->sprayLoopId), Effect::Stopped);
    EXPECT_FALSE(view->hintHand->isVisible());
    host.advance(0.55f);
    EXPECT_TRUE(view->airSprayIcon->isVisible());
    EXPECT_TRUE(view->hintHand->isVisible());
    EXPECT_FALSE(view->airSprayTool[1]->isVisible());
    EXPECT_FALSE(view->airSprayTool[2]->isVisible());
    EXPECT_FLOAT_EQ(view->smellBar->getPercentage(), bar);

    // Picked up again, it goes on from where it was.
    host.press(screen(view->airSprayIcon->getPosition()));
    host.frames(1);
    // Only the remaining 188 moves are made. The job completes just because the first 50 still
    // count: 188 hits alone would bring the bar to about 76.7.
    rub(238 - 50);
    EXPECT_EQ(step(), 8);
}

// The garbage, from the moment the air spray is done and the bin has come in.
struct GarbageTest : AirSprayTest {
    void SetUp() override {
        AirSprayTest::SetUp();
        rub(238);
        host.release(screen(rubAt));
        // The garbage becomes ready about 4.6 s after the spray's last hit, so the limit of 5 s
        // leaves little slack. A slower sequence fails here, before the test body starts.
        ASSERT_TRUE(host.runUntil([this] { return step() == 9; }, 5));
    }
    eng::Vec2 bin() const { return screen(view->dustbinFront->getPosition() + eng::Vec2(0, 30)); }
    // Takes item k slightly left of its position, moves it over the bin and lets go, with a frame
    // after each touch. garbageState goes from 0 (lying) to 1 (in hand) to 2 (thrown); the seventh
    // throw ends at 3.
    void carry(int k) {
        host.press(screen(view->garbage[static_cast<size_t>(k)]->getPosition() + eng::Vec2(-30, 0)));
        host.frames(1);
        host.move(bin());
        host.frames(1);
        host.release(bin());
        host.frames(1);
    }
};

TEST_F(GarbageTest, OneTapTakesEveryItemUnderItAndALetGoItemFliesBackAndPulsesAgain) {
    eng::Sprite* first = view->garbage[1];
    eng::Sprite* second = view->garbage[2];
    // Puts both items on the same spot so that a single press lies over the two of them.
    second->setPosition(first->getPosition());
    const eng::Vec2 at = screen(first->getPosition() + eng::Vec2(-30, 0));
    host.press(at);
    host.frames(1);
    EXPECT_EQ(view->garbageState[1], 1);
    EXPECT_EQ(view->garbageState[2], 1);
    EXPECT_EQ(view->garbageState[3], 0);
    EXPECT_EQ(second->getLocalZOrder(), 5);  // the last one taken is on top
    EXPECT_EQ(first->getLocalZOrder(), 0);
    // Garbage has no held value of its own: the step stays 9 while items are in the hand, and
    // garbageState alone tells which ones are carried.
    EXPECT_EQ(step(), 9);

    host.move(screen({500, 400}));
    host.frames(1);
    EXPECT_EQ(first->getPosition(), second->getPosition());
    host.release(screen({500, 400}));
    host.frames(1);
    EXPECT_EQ(view->garbageState[1], 0);
    EXPECT_EQ(view->garbageState[2], 0);
    // Waits out the flight home. Only after it are the drawing order back at 0 and the pulse
    // running again.
    host.advance(0.6f);
    EXPECT_EQ(second->getLocalZOrder(), 0);
    EXPECT_GT(first->getNumberOfRunningActions(), 0);
}

TEST_F(GarbageTest, TheSeventhThrowClosesTheJobInTheSameMoveAndTheLiquidIsReady3point9SecondsLater) {
    for (int k = 1; k <= 6; ++k) {
        carry(k);
        EXPECT_EQ(view->garbageState[static_cast<size_t>(k)], 2) << "item " << k;
    }
    EXPECT_EQ(step(), 9);
    host.press(screen(view->garbage[7]->getPosition() + eng::Vec2(-30, 0)));
    host.frames(1);
    // No frame runs between this move and the checks, so the last throw and the end of the job
    // must both happen inside the move event. State 3 instead of 2 marks that the whole job has
    // closed.
    host.move(bin());
    EXPECT_EQ(view->garbageState[7], 3);
    EXPECT_EQ(step(), 10);
    host.release(bin());
    // At 3 s the liquid's slot is in place and unlocked while the broom is still locked. The step
    // that allows the bottle to be taken follows within the next second.
    host.advance(3.0f);
    EXPECT_FLOAT_EQ(view->liquidIcon->getPosition().x, 100);
    EXPECT_FALSE(view->liquidLock->isVisible());
    EXPECT_TRUE(view->broomLock->isVisible());
    host.advance(1);
    EXPECT_EQ(step(), 11);
    EXPECT_FLOAT_EQ(view->spongeLock->getPosition().x, 100);
    EXPECT_TRUE(view->liquidSpotMarkers[1]->isVisible());
    EXPECT_GT(view->dustbinFront->getPosition().x, 1024);
}

// The liquid bottle, from the moment the garbage is all in the bin.
struct LiquidTest : GarbageTest {
    void SetUp() override {
        GarbageTest::SetUp();
        for (int k = 1; k <= 7; ++k) {
            carry(k);
        }
        ASSERT_TRUE(host.runUntil([this] { return step() == 11; }, 5));
    }
    eng::Vec2 spot(int k) const { return screen(view->liquidSpotMarkers[static_cast<size_t>(k)]->getPosition()); }
    // Checks nothing itself, because one test also uses it for a press that must be refused.
    // Callers check the step afterwards.
    void pickUp() {
        host.press(screen(view->liquidIcon->getPosition()));
        host.frames(1);
    }
};

TEST_F(LiquidTest, EachSpotIsPouredOnceAndTheSecondPourClosesTheJobInTheSameMoveEvent) {
    pickUp();
    ASSERT_EQ(step(), 12);
    host.move(spot(1));
    EXPECT_EQ(step(), 13);
    EXPECT_EQ(view->liquidSpotState[1], 1);
    EXPECT_EQ(view->liquidSpotState[2], 0);
    host.release(spot(1));
    // 2.5 s and 0.65 s make 3.15 s, just past the 3.1 s at which a pour's callback makes the
    // bottle ready again. In between, patch 1 has begun to grow and patch 2 must still be at scale
    // 0.
    host.advance(2.5f);
    EXPECT_GT(view->liquidPatches[1]->getScale(), 0);
    EXPECT_FLOAT_EQ(view->liquidPatches[2]->getScale(), 0);
    host.advance(0.65f);
    ASSERT_EQ(step(), 11);

    // The move that pours the second spot closes the job: the finger lifts at once.
    pickUp();
    host.move(spot(2));
    EXPECT_EQ(step(), 14);
    // Closing the job raises both spots to 2, including the first one, which stood at 1 after its
    // own pour.
    EXPECT_EQ(view->liquidSpotState[1], 2);
    EXPECT_EQ(view->liquidSpotState[2], 2);
    host.release(spot(2));
    // The second spot's own callback sets 11 at 3.1 s, the completion's 14 at 3.15 s and 15 at 4.8 s.
    host.advance(3.11f);
    EXPECT_EQ(step(), 11);
    // In that moment the bottle is not taken: its job has no spot left.
    host.audio().clearCalls();
    pickUp();
    EXPECT_EQ(step(), 11);
    EXPECT_TRUE(view->liquidIcon->isVisible());
    EXPECT_FALSE(view->liquidBottleTool[1]->isVisible());
    host.release(screen(view->liquidIcon->getPosition()));
    // The frame inside pickUp and these two carry the clock from 3.11 s past 3.15 s, where the
    // completion puts 14 back over the short-lived 11.
    host.frames(2);
    EXPECT_EQ(step(), 14);
    host.advance(1.7f);
    EXPECT_EQ(step(), 15);
    EXPECT_FALSE(view->broomLock->isVisible());
    EXPECT_TRUE(view->liquidLock->isVisible());
    EXPECT_TRUE(view->floorDustMarkers[2]->isVisible());
    EXPECT_EQ(view->burstParticle->getPlistName(), "success.plist");
    EXPECT_EQ(view->burstParticle->getPosition(), view->broomLock->getPosition());
    const auto& played = host.audio().effectsPlayed();
    // Searches the whole record instead of looking at its last entry, so the check holds even if
    // another sound follows the chime.
    EXPECT_NE(std::find(played.begin(), played.end(), "starTouch 3.mp3"), played.end());
    // The bottle is home and hidden, and a drag where it was moves nothing.
    host.drag(spot(2), spot(2) + eng::Vec2(40, 0), 3);
    host.frames(2);
    EXPECT_FALSE(view->liquidBottleTool[1]->isVisible());
    EXPECT_EQ(view->liquidBottleTool[1]->getPosition(), view->liquidIcon->getPosition());
    EXPECT_EQ(step(), 15);
}

TEST_F(LiquidTest, AnEarlyReleaseSendsTheBottleHomeAndItsThumbnailBack) {
    pickUp();
    host.move(screen({500, 500}));
    host.release(screen({500, 500}));
    host.frames(1);
    EXPECT_EQ(step(), 11);
    host.advance(0.55f);
    EXPECT_TRUE(view->liquidIcon->isVisible());
    EXPECT_FALSE(view->liquidBottleTool[1]->isVisible());
    EXPECT_EQ(view->liquidBottleTool[1]->getPosition(), view->liquidIcon->getPosition());
}

// The broom, from the moment both spots are poured.
struct BroomTest : LiquidTest {
    void SetUp() override {
        LiquidTest::SetUp();
        for (int k = 1; k <= 2; ++k) {
            pickUp();
            host.move(spot(k));
            host.move(spot(k) + eng::Vec2(2, 0));
            host.release(spot(k));
            // The two waits need different targets. After the second pour the step passes through
            // 11 for a moment before the completion sets 14 and then 15, so waiting for 11 there
            // would go on too early. The limit of 6 s covers the 4.8 s this takes.
            ASSERT_TRUE(host.runUntil([this, k] { return step() == (k == 1 ? 11 : 15); }, 6));
        }
        host.press(screen(view->broomIcon->getPosition()));
        host.frames(1);
        ASSERT_EQ(step(), 16);
    }
    // The finger that puts the broom's hit box on patch k.
    eng::Vec2 over(int k) const {
        return screen(view->liquidPatches[static_cast<size_t>(k)]->getPosition() + eng::Vec2(0, 180));
    }
};

TEST_F(BroomTest, OneMoveOverBothPatchesScrubsBothAndTheirDust) {
    // Picking the broom up starts its loop paused. It is heard only once a move really scrubs
    // something, as the last check of this test shows.
    EXPECT_EQ(host.audio().effectState(view->broomLoopId), Effect::Paused);
    view->liquidPatches[2]->setPosition(view->liquidPatches[1]->getPosition());
    host.move(over(1));
    // The bar rises once per patch hit, not once per move: one move over two patches adds 2 * 100
    // / 245, about 0.82. Each patch and its dust lose 2 of their opacity, from 255 to 253.
    EXPECT_NEAR(view->floorDustBar->getPercentage(), 2 * 100.0 / 245.0, 1e-4);
    for (size_t k = 1; k <= 2; ++k) {
        EXPECT_EQ(view->liquidPatches[k]->getOpacity(), 253);
        EXPECT_EQ(view->floorDusts[k]->getOpacity(), 253);
    }
    EXPECT_EQ(host.audio().effectState(view->broomLoopId), Effect::Playing);
}

TEST_F(BroomTest, EachPatchIsFinishedOnceAndTheFloorIsCleanAfterBoth) {
    // 122 hits bring the patch to 255 - 244 = 11, which is not yet finished. The 123rd takes it to
    // 9, and finishing then parks it at 11. Its dust is not parked and keeps the 9, which proves
    // that all 123 hits landed.
    for (int i = 0; i < 123; ++i) {
        host.move(over(1) + eng::Vec2(i % 2, 0));
    }
    EXPECT_EQ(view->liquidPatches[1]->getOpacity(), 11);  // finished and parked
    EXPECT_FALSE(view->floorDustMarkers[1]->isVisible());
    EXPECT_EQ(view->floorDusts[1]->getOpacity(), 9);
    EXPECT_EQ(step(), 16);
    const eng::Vec2 second = over(2);
    // The bar counts both patches together: 123 + 115 = 238 hits make 97.14, enough to complete.
    // The loop's limit is therefore exact, and a single lost hit leaves the step at 16.
    for (int i = 0; i < 115 && step() == 16; ++i) {
        host.move(second + eng::Vec2(i % 2, 0));
    }
    EXPECT_EQ(step(), 17);
    EXPECT_FLOAT_EQ(view->floorDustBar->getPercentage(), 100);
    EXPECT_EQ(host.audio().effectState(view->broomLoopId), Effect::Stopped);
    host.release(second);
    host.advance(2.7f);
    EXPECT_EQ(step(), 18);
    EXPECT_TRUE(view->broomLock->isVisible());
    EXPECT_FALSE(view->netLock->isVisible());
    EXPECT_TRUE(view->netItemMarkers[1]->isVisible());
}

// From a step the toilet bot has played to, through touches like every step before it.
struct ToiletAtStep : ToiletTest {
    // Skips the earlier jobs by letting the bot play them by touch, so the level gets here with
    // the state that play leaves behind. The second assertion makes sure that the bot stopped
    // exactly at the ready value.
    void playTo(int ready) {
        bots::WashroomToiletBot bot(host);
        ASSERT_EQ(bot.play(ready), "");
        ASSERT_EQ(step(), ready);
    }
    eng::Vec2 screen(eng::Vec2 layerPoint) const { return view->convertToWorldSpace(layerPoint); }
    void press(const eng::Node* node) {
        host.press(host.centreOnScreen(node));
        host.frames(1);
    }
    void moveTo(eng::Vec2 layerPoint) {
        host.move(screen(layerPoint));
        host.frames(1);
    }
    void release() {
        // Lifts the finger in the corner instead of at the last move. What a let-go does in these
        // tests depends on the held step, not on where the finger leaves the screen.
        host.release({0, 0});
        host.frames(1);
    }
    // The finger that puts the net's hit box, 55 right and 80 up, on `target`.
    static eng::Vec2 netOn(const eng::Node* target) { return target->getPosition() - eng::Vec2(55, 80); }
    // `moves` move events around the layer point, alternating by a pixel.
    void rub(eng::Vec2 layerPoint, int moves) {
        for (int i = 0; i < moves; ++i) {
            moveTo(layerPoint + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
        }
    }
    void tap(const eng::Node* node) {
        host.tap(host.centreOnScreen(node));
        host.frames(1);
    }
};

TEST_F(ToiletAtStep, TheNetCatchesOneItemPerPickUpAndComesBackToRestFullBesideTheTub) {
    playTo(18);
    // The bin has left: the empty net held over where it stood catches nothing.
    press(view->netIcon);
    EXPECT_EQ(step(), 19);
    // While the first item is being caught, the second item's place must not react, so the step
    // stays 19. Only marker 1 leads on to 20.
    moveTo(netOn(view->netItemMarkers[2]));
    EXPECT_EQ(step(), 19);
    moveTo(netOn(view->netItemMarkers[1]));
    EXPECT_EQ(step(), 20);
    EXPECT_FALSE(view->netItemMarkers[1]->isVisible());
    release();
    host.advance(3.15f);
    ASSERT_EQ(step(), 21);
    EXPECT_TRUE(view->netItemMarkers[2]->isVisible());
    EXPECT_EQ(view->tubItems[1]->getOpacity(), 0);

    // Let go early with the catch in it: the net goes to its thumbnail, the catch to its own home.
    const eng::Vec2 catchHome = view->netCatch->getPosition();
    press(view->netIcon);
    EXPECT_EQ(step(), 22);
    EXPECT_TRUE(view->netCatch->isVisible());
    moveTo({600, 500});
    release();
    EXPECT_EQ(step(), 21);
    host.advance(0.6f);
    // Net and catch fly to different homes: the catch returns to where it lay before the pick-up,
    // the net to its thumbnail. Sending both to one place would misplace the catch at the next
    // pick-up.
    EXPECT_EQ(view->netCatch->getPosition(), catchHome);
    EXPECT_FALSE(view->netCatch->isVisible());
    EXPECT_EQ(view->netBack->getPosition(), view->netIcon->getPosition());
    EXPECT_TRUE(view->netIcon->isVisible());

    press(view->netIcon);
    moveTo(netOn(view->netItemMarkers[2]));
    EXPECT_EQ(step(), 23);
    release();
    host.advance(4.15f);
    ASSERT_EQ(step(), 24);
    // From here on the net has no thumbnail in the panel. The net itself lies in view with its
    // catch, so the next press goes to netBack and an early release must leave it visible.
    EXPECT_FALSE(view->netIcon->isVisible());
    EXPECT_TRUE(view->netBack->isVisible());
    EXPECT_TRUE(view->netCatch->isVisible());
    EXPECT_LT(view->dustbinFront->getPosition().x, 1024);

    // The full net is taken where it rests and, let go early, goes back there shown.
    const eng::Vec2 rest = view->netBack->getPosition();
    press(view->netBack);
    EXPECT_EQ(step(), 25);
    moveTo({600, 500});
    release();
    EXPECT_EQ(step(), 24);
    host.advance(0.6f);
    EXPECT_EQ(view->netBack->getPosition(), rest);
    EXPECT_TRUE(view->netBack->isVisible());
    EXPECT_TRUE(view->hintHand->isVisible());
}

TEST_F(ToiletAtStep, TheSprayBottleOverBothRingsSpraysBothSpotsAndClosesTheJobInThatMove) {
    playTo(27);
    // Laying one ring over the other lets a single move reach both spots, which checks that the
    // first spot found doesn't end the search.
    view->sprayMarkers[2]->setPosition(view->sprayMarkers[1]->getPosition());
    press(view->sprayIcon);
    ASSERT_EQ(step(), 28);
    moveTo(view->sprayMarkers[1]->getPosition());
    EXPECT_EQ(view->spraySpotState[1], 2);
    EXPECT_EQ(view->spraySpotState[2], 2);
    EXPECT_EQ(step(), 30);
    release();
    host.advance(2.05f);
    // Each spot's sparkle stands on its sprayed mark.
    ASSERT_NE(view->burstParticle, nullptr);
    EXPECT_EQ(view->burstParticle->getPosition(), view->sprayMarks[2]->getPosition());
    EXPECT_EQ(view->sprayMarks[1]->getOpacity(), 255);
    // Each spot's own callback sets 27 at 3.1 s, the completion's 30 at 3.15 s and 31 at 4.8 s.
    host.advance(1.03f);
    // 2.05 s and 1.03 s, plus the frames run by moveTo and release, land between 3.1 s and 3.15 s.
    // That is the short stretch in which the step is back at 27 before the completion sets 30
    // again.
    EXPECT_EQ(step(), 27);
    host.frames(3);
    EXPECT_EQ(step(), 30);
    host.advance(1.7f);
    EXPECT_EQ(step(), 31);
    EXPECT_TRUE(view->sprayLock->isVisible());
    EXPECT_FALSE(view->spongeLock->isVisible());
    EXPECT_TRUE(view->spongeMarkers[1]->isVisible());
}

TEST_F(ToiletAtStep, TheSpongeLowersBothSpotsAndAllThreeDustsByTwoAndASpotSparklesAtItsHundredAndTwentyThirdHit) {
    playTo(31);
    view->sprayMarks[2]->setPosition(view->sprayMarks[1]->getPosition());
    press(view->spongeIcon);
    ASSERT_EQ(step(), 32);
    EXPECT_EQ(host.audio().effectState(view->spongeLoopId), Effect::Paused);
    moveTo(view->sprayMarks[1]->getPosition());
    // The bar counts both spots, so it rises by two hits. The three dusts go down once per move
    // however many spots are under the sponge, which is why they lose 2 and not 4.
    EXPECT_NEAR(view->spongeBar->getPercentage(), 2 * 100.0 / 245.0, 1e-4);
    for (const eng::Sprite* lowered :
         {view->sprayMarks[1], view->sprayMarks[2], view->toiletDusts[1], view->toiletDusts[2], view->toiletDusts[3]}) {
        EXPECT_EQ(lowered->getOpacity(), 253);
    }
    EXPECT_EQ(host.audio().effectState(view->spongeLoopId), Effect::Playing);

    // Takes spot 2 out of the sponge's reach, so the following hits count for spot 1 alone.
    view->sprayMarks[2]->setPosition({700, 600});
    // One hit came before, so this makes 122, and 255 - 244 = 11. The finishing hit takes the spot
    // to 9 and parks it at 11 again. As the opacity reads the same before and after, the hidden
    // marker and the sparkle are what prove the finish.
    rub(view->sprayMarks[1]->getPosition(), 121);
    EXPECT_EQ(view->sprayMarks[1]->getOpacity(), 11);
    EXPECT_TRUE(view->spongeMarkers[1]->isVisible());
    moveTo(view->sprayMarks[1]->getPosition());
    EXPECT_EQ(view->sprayMarks[1]->getOpacity(), 11);  // finished: parked at 11
    EXPECT_FALSE(view->spongeMarkers[1]->isVisible());
    EXPECT_EQ(view->burstParticle->getPlistName(), "Gen_Par.plist");
    EXPECT_EQ(step(), 32);
}

TEST_F(ToiletAtStep, TheFlySprayOverBothSwarmsSpraysBothAndTheBuzzStopsThreeSecondsLater) {
    playTo(34);
    view->flyMarkers[2]->setPosition(view->flyMarkers[1]->getPosition());
    press(view->flySprayIcon);
    ASSERT_EQ(step(), 35);
    moveTo(view->flyMarkers[1]->getPosition());
    EXPECT_EQ(view->flyGroupState[1], 2);
    EXPECT_EQ(view->flyGroupState[2], 2);
    EXPECT_EQ(step(), 37);
    release();
    host.advance(2.9f);
    EXPECT_EQ(host.audio().effectState(view->flyLoopId), Effect::Playing);
    host.advance(0.2f);
    EXPECT_EQ(host.audio().effectState(view->flyLoopId), Effect::Stopped);
    // Odd indices are the first frames of the flies. A fallen fly is drawn upside down, so the
    // flip shows that both swarms together covered every fly.
    for (size_t fly = 1; fly < view->flies.size(); fly += 2) {
        EXPECT_TRUE(view->flies[fly]->isFlippedY()) << "fly " << (fly + 1) / 2 << " still flies";
    }
    // The swarm's own callback sets 34 at 4.1 s, the completion's 37 at 4.15 s and 38 at 6.8 s.
    host.advance(1.0f);
    EXPECT_EQ(step(), 34);
    host.frames(3);
    EXPECT_EQ(step(), 37);
    host.advance(2.7f);
    EXPECT_EQ(step(), 38);
}

TEST_F(ToiletAtStep, PipePiecesComeOutOneAtATimeAndTheFifthLeadsThroughFortyToTheToiletAgain) {
    playTo(40);
    // A tap over pieces 2 and 3 takes only piece 2; the others are held until 2.2 s later.
    view->pipePieces[3][1]->setPosition(view->pipePieces[2][1]->getPosition());
    tap(view->pipePieces[2][1]);
    EXPECT_EQ(step(), 41);
    EXPECT_EQ(view->pipePieceCount, 1);
    // The first pick sets every piece to 5, which blocks further taps; index 0 is not used by a
    // piece. 2.2 s later the rest return to 0, while the piece taken keeps its 5 and can't be
    // counted twice.
    EXPECT_EQ(view->pipePieceState, (std::array<int, 6>{0, 5, 5, 5, 5, 5}));
    tap(view->pipePieces[1][1]);
    EXPECT_EQ(view->pipePieceCount, 1);
    host.advance(2.2f);
    EXPECT_EQ(step(), 40);
    EXPECT_EQ(view->pipePieceState, (std::array<int, 6>{0, 0, 5, 0, 0, 0}));
    EXPECT_GT(view->pipePieces[2][1]->getPosition().x, 2000);

    for (size_t k : {1, 3, 4}) {
        tap(view->pipePieces[k][1]);
        // Piece 2 is already out, so the count after pieces 1, 3 and 4 is 2, 3 and 4: equal to k
        // except for the first.
        ASSERT_EQ(view->pipePieceCount, static_cast<int>(k == 1 ? 2 : k));
        host.advance(2.2f);
        ASSERT_EQ(step(), 40);
    }
    // Taps through the host directly, as the fixture's tap() would run a frame and hide the 41.
    // The step is 41 right after the touch and becomes 42 one frame later.
    host.tap(host.centreOnScreen(view->pipePieces[5][1]));
    EXPECT_EQ(step(), 41);
    host.frames(1);
    EXPECT_EQ(step(), 42);
    EXPECT_EQ(view->pipePieceState[1], 10);
    // In the short stay at 40 every piece is out of reach: a tap where one stood takes nothing.
    ASSERT_TRUE(host.runUntil([this] { return step() == 40; }, 2.3f));
    // The step is 40 again, the same value at which pieces can normally be taken. What prevents a
    // sixth pick is that nothing is left within reach, so the count has to stay at 5.
    host.tap(screen({279.436523f, 330}));
    EXPECT_EQ(view->pipePieceCount, 5);
    EXPECT_EQ(step(), 40);
    ASSERT_TRUE(host.runUntil([this] { return step() != 40; }, 0.2f));
    EXPECT_EQ(step(), 42);
    host.advance(1.4f);
    EXPECT_EQ(step(), 43);
    EXPECT_FLOAT_EQ(view->pipeCloseUp->getScale(), 0);
}

TEST_F(ToiletAtStep, AFoamSpotTakesEightyTwoHitsAndItsFoamIsThenFull) {
    playTo(45);
    press(view->foamIcon);
    ASSERT_EQ(step(), 46);
    // The foam's hit box is 110 right and 90 up from the finger.
    const eng::Vec2 over = view->foamSpots[1]->getPosition() - eng::Vec2(110, 90);
    // A foam spot loses 3 per hit: 81 hits give 255 - 243 = 12, and the next takes it to 9, where
    // it is finished and parked at 11. The bowl's foam gains 2 per hit, 162 so far, and jumps to
    // 255 when its spot is finished.
    rub(over, 81);
    EXPECT_EQ(view->foamSpots[1]->getOpacity(), 12);
    EXPECT_EQ(view->bowlFoams[1]->getOpacity(), 162);
    moveTo(over);
    EXPECT_EQ(view->foamSpots[1]->getOpacity(), 11);
    EXPECT_GT(view->foamSpots[1]->getPosition().x, 1024);
    EXPECT_EQ(view->bowlFoams[1]->getOpacity(), 255);
    EXPECT_FALSE(view->foamMarkers[1]->isVisible());
    EXPECT_NEAR(view->foamBar->getPercentage(), 82 * 100.0 / 245.0, 1e-3);
}

TEST_F(ToiletAtStep, TheBrushLetGoEarlyBringsTheHintBackAndFinishesWithTheBowlDirtAtSeventeen) {
    playTo(48);
    press(view->brushIcon);
    ASSERT_EQ(step(), 49);
    // The brush's hit box is 80 right and 45 down from the finger.
    const eng::Vec2 over = view->bowlArea->getPosition() - eng::Vec2(80, -45);
    rub(over, 100);
    release();
    EXPECT_EQ(step(), 48);
    EXPECT_EQ(host.audio().effectState(view->brushLoopId), Effect::Stopped);
    host.advance(0.55f);
    EXPECT_TRUE(view->hintHand->isVisible());
    EXPECT_FALSE(view->brushFoam->isVisible());
    EXPECT_EQ(view->brushFoam->getPosition(), view->toolHome3);

    press(view->brushIcon);
    // 100 hits before the let-go and 138 now make the 238 that complete the bar. The dirt has lost
    // 1 with each, leaving 255 - 238 = 17, and the completion doesn't touch it, whereas it sets
    // bowlArea to 0.
    rub(over, 138);
    EXPECT_EQ(step(), 50);
    EXPECT_EQ(view->bowlDirt->getOpacity(), 17);
    EXPECT_EQ(view->bowlArea->getOpacity(), 0);
}

TEST_F(ToiletAtStep, ACleanDuckLetGoGoesHomeBehindTheBasketFrontAndCanBeTakenAgain) {
    playTo(59);
    eng::Sprite* duck = view->cleanDucks[1];
    const eng::Vec2 home = duck->getPosition();
    press(view->basketBack);
    ASSERT_EQ(step(), 60);
    EXPECT_EQ(duck->getLocalZOrder(), 2);
    moveTo({600, 500});
    release();
    EXPECT_EQ(step(), 59);
    // At 0.45 s the duck is still flying and has to be drawn in front. Only after landing do the
    // layers change, the basket's front to 2 and the duck to 1, so it seems to sit inside.
    host.advance(0.45f);
    EXPECT_EQ(duck->getLocalZOrder(), 2);
    host.advance(0.1f);
    EXPECT_EQ(view->basketFront->getLocalZOrder(), 2);
    EXPECT_EQ(duck->getLocalZOrder(), 1);
    EXPECT_EQ(duck->getPosition(), home);
    EXPECT_TRUE(view->hintHand->isVisible());

    press(view->basketBack);
    EXPECT_EQ(step(), 60);
    moveTo(view->duckPlaces[1]->getPosition());
    EXPECT_EQ(step(), 61);
    EXPECT_FALSE(view->duckPlaces[1]->isVisible());
}

// A duck taken again while it still flies home from a let-go would keep flying
// while carried (moves add up) and drift from the finger; the pick-up stops it.
TEST_F(ToiletAtStep, ADirtyDuckTakenAgainWhileFlyingHomeStaysUnderTheFinger) {
    playTo(53);
    eng::Sprite* duck = view->dirtyDucks[1];
    press(duck);
    ASSERT_EQ(step(), 54);
    moveTo({600, 300});
    release();
    ASSERT_EQ(step(), 53);
    // Catches the duck in the middle of its flight home, while the move started by the release is
    // still running.
    host.advance(0.2f);
    press(duck);
    ASSERT_EQ(step(), 54);
    moveTo({500, 400});
    // Long enough for the old flight to have run to its end. The exact comparison below would show
    // even a small drift from the finger.
    host.advance(0.5f);
    EXPECT_EQ(duck->getPosition(), eng::Vec2(500, 400));
    moveTo(view->basketFront->getPosition() + eng::Vec2(0, 30));
    EXPECT_EQ(step(), 55);
}

// Every toilet step with a tool or an item in hand: a let-go sets the ready
// value back and plays the return sound; only some bring the hint back. A
// let-go at a done value changes nothing and plays nothing.
TEST_F(ToiletTest, ALetGoReturnsEachHeldStepToItsReadyValueAndOnlySomeBringTheHintBack) {
    struct Case {
        int held;
        int after;
        bool hint;
    };
    // Each row gives the held step, the step after the let-go and whether the hint returns: {7, 6,
    // true} is the air spray going back to ready. Rows with two equal numbers are done values,
    // where the release must change nothing.
    constexpr Case kCases[] = {
        {7, 6, true},    {12, 11, false}, {16, 15, false}, {19, 18, true},  {22, 21, true},  {25, 24, true},
        {28, 27, false}, {32, 31, false}, {35, 34, false}, {46, 45, false}, {49, 48, true},  {54, 53, true},
        {57, 56, true},  {60, 59, true},  {63, 62, true},  {8, 8, false},   {17, 17, false}, {33, 33, false},
        {47, 47, false}, {50, 50, false}, {64, 64, false},
    };
    host.advance(2.2f);
    for (const Case& c : kCases) {
        // Removes the hint that an earlier row may have brought back, so each row's last check
        // sees only its own release.
        view->GenRightPointer_Method(100);
        // Only the step is set; no tool is picked up. The rows therefore test the release rule
        // alone, and the press in the corner just provides a touch that can be lifted.
        view->problemStep[1] = c.held;
        host.press({5, 5});
        host.audio().clearCalls();
        host.release({5, 5});
        host.frames(1);
        EXPECT_EQ(step(), c.after) << "held " << c.held;
        const bool returned = c.after != c.held;
        // Compares two truth values, which covers both kinds of row at once: the return sound must
        // be the one sound played when the step went back, and must be missing when it did not.
        EXPECT_EQ(host.audio().effectsPlayed() == std::vector<std::string>{"general_tools_back_to_place.mp3"}, returned)
            << "held " << c.held;
        host.advance(0.55f);
        EXPECT_EQ(view->hintHand->isVisible(), c.hint) << "held " << c.held;
    }
}

}  // namespace
