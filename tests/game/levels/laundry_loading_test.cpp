// The laundry's loading phase: the doors open in either order and the phase
// moves on at the release, the wrong machine refuses a garment with its own
// busy value, a garment let go over the table, the drawing order of the pile,
// the checklist's change of slots, and the doors shut.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "laundry_fixture.h"

namespace {

namespace eng = engine;
using Sprite = engine::Sprite;

struct LaundryLoadingTest : laundry_test::LaundryFixture {
    void SetUp() override { reach(21); }
    void openDoors() {
        host.tap(screenOf(view->doors[1]));
        host.tap(screenOf(view->doors[2]));
        ASSERT_TRUE(waitFor(23, 3));
    }
    /// Carries garment `c` onto machine `machine`'s door, finger left down.
    void carry(size_t c, size_t machine) {
        drag(screenOf(view->drumCloths[c]), screenOf(view->machineTargets[machine]));
    }
    /// Loads turn `turn`'s garment into its machine and ticks its icon off.
    void load(int turn) {
        const auto c = static_cast<size_t>(10 - turn);
        carry(c, c % 2 == 0 ? 2 : 1);
        host.release(screenOf(view->machineTargets[c % 2 == 0 ? 2 : 1]));
        ASSERT_TRUE(waitFor(26 + 5 * turn));
        host.tap(screenOf(view->loadCloths[c]));
        ASSERT_TRUE(waitFor(28 + 5 * turn));
    }
};

TEST_F(LaundryLoadingTest, TheDoorsOpenInEitherOrderAndThePhaseGoesOnAtTheRelease) {
    host.tap(screenOf(view->doors[2]));
    EXPECT_EQ(view->doorOpenState[2], 1);
    EXPECT_TRUE(view->openDoors[2]->isVisible());
    host.press(screenOf(view->doors[1]));
    EXPECT_EQ(view->doorOpenState[1], 1);
    EXPECT_EQ(view->step, 21) << "not yet: the release moves the phase on";
    host.release(screenOf(view->doors[1]));
    EXPECT_EQ(view->step, 22);
    EXPECT_TRUE(waitFor(23, 1.2f));
}

TEST_F(LaundryLoadingTest, TheWrongMachineRefusesAGarmentForOneSecond) {
    openDoors();
    const eng::Vec2 pile = view->drumCloths[10]->getPosition();
    host.audio().clearCalls();
    carry(10, 1);
    EXPECT_EQ(view->step, 666);
    EXPECT_EQ(host.audio().effectsPlayed().back(), "no.mp3");
    host.release(screenOf(view->machineTargets[1]));
    host.tap(screenOf(view->drumCloths[10]));
    EXPECT_EQ(view->step, 666) << "nothing is taken while refused";
    host.advance(1.05f);
    EXPECT_NEAR(view->drumCloths[10]->getPosition().x, pile.x, 0.01f) << "back on the pile after 1 s";
    EXPECT_TRUE(waitFor(23, 0.2f));

    // The later turns have busy values of their own, 66656 for garment 5 among them.
    for (int turn = 0; turn < 5; ++turn) {
        load(turn);
    }
    carry(5, 2);
    EXPECT_EQ(view->step, 66656);
}

TEST_F(LaundryLoadingTest, AGarmentLetGoOverTheTableComesBackAndThePileKeepsItsOrder) {
    openDoors();
    load(0);
    EXPECT_EQ(view->drumCloths[10]->getLocalZOrder(), 10) << "the first garment keeps its place";
    const eng::Vec2 pile = view->drumCloths[9]->getPosition();
    host.press(screenOf(view->drumCloths[9]));
    EXPECT_EQ(view->drumCloths[9]->getLocalZOrder(), 11);
    host.move(screenOf(eng::Vec2{500, 250}));
    host.frames(1);
    host.release(screenOf(eng::Vec2{500, 250}));
    EXPECT_EQ(view->step, 28);
    host.advance(0.55f);
    EXPECT_NEAR(view->drumCloths[9]->getPosition().x, pile.x, 0.01f);
    EXPECT_TRUE(view->drumCloths[9]->isVisible());
    EXPECT_TRUE(view->hintHand->isVisible()) << "the hint comes back half a second after the release";

    load(1);
    host.press(screenOf(view->drumCloths[8]));
    EXPECT_EQ(view->drumCloths[8]->getLocalZOrder(), 11);
    EXPECT_EQ(view->drumCloths[9]->getLocalZOrder(), 10) << "the garment loaded before goes back to 10";
}

// Two quick taps on the pile let the garment go twice within half a second:
// the hint comes back once, and slides between its two points only.
TEST_F(LaundryLoadingTest, AGarmentLetGoTwiceQuicklyRestartsOneHint) {
    openDoors();
    host.tap(screenOf(view->drumCloths[10]));
    host.advance(0.2f);
    host.tap(screenOf(view->drumCloths[10]));
    EXPECT_EQ(view->step, 23);
    float lowest = 1e9f;
    for (int frame = 0; frame < 180; ++frame) {
        host.frames(1);
        lowest = std::min(lowest, view->hintHand->getPosition().y);
    }
    EXPECT_TRUE(view->hintHand->isVisible());
    EXPECT_EQ(view->hintHand->getNumberOfRunningActions(), 1u) << "one slide";
    EXPECT_GE(lowest, std::min(view->hintFrom.y, view->hintTo.y) - 0.5f) << "the hand stays on its way";
}

// Taken again while it flies back to the pile, the garment stops in the hand,
// and a second let-go sends it to its place on the pile, not where it was caught.
TEST_F(LaundryLoadingTest, AGarmentTakenAgainWhileItFliesHomeStopsAndKeepsItsPlace) {
    openDoors();
    Sprite* garment = view->drumCloths[10];
    const eng::Vec2 pile = garment->getPosition();
    drag(screenOf(garment), screenOf(eng::Vec2{500, 250}), 2);
    host.release(screenOf(eng::Vec2{500, 250}));
    host.advance(0.2f);
    drag(screenOf(garment), screenOf(eng::Vec2{400, 300}), 2);
    EXPECT_EQ(view->step, 24);
    EXPECT_EQ(garment->getNumberOfRunningActions(), 0u) << "its flight home is stopped";
    host.release(screenOf(eng::Vec2{400, 300}));
    host.advance(0.6f);
    EXPECT_NEAR(garment->getPosition().x, pile.x, 0.01f);
    EXPECT_NEAR(garment->getPosition().y, pile.y, 0.01f);
}

TEST_F(LaundryLoadingTest, TheChecklistChangesSlotsAfterTheFifthAndTheDoorsShutAfterTheTenth) {
    openDoors();
    for (int turn = 0; turn < 5; ++turn) {
        load(turn);
    }
    host.advance(1);
    EXPECT_GT(view->panelCloths[1]->getPosition().x, 1024) << "the first five slots have left";
    EXPECT_NEAR(view->panelCloths[6]->getPosition().x, 953.7f, 0.1f) << "the next five stand in their places";
    EXPECT_EQ(view->panelCloths[5]->getOpacity(), 100) << "a ticked-off slot is dimmed";
    for (int turn = 5; turn < 10; ++turn) {
        load(turn);
    }
    EXPECT_EQ(view->step, 73);
    EXPECT_TRUE(view->openDoorArrows[1]->isVisible());
    EXPECT_FALSE(view->hintHand->isVisible()) << "the arrows are the hint";
    host.tap(screenOf(view->openDoors[1]));
    host.tap(screenOf(view->openDoors[2]));
    EXPECT_EQ(view->step, 74);
    EXPECT_EQ(view->doors[1]->getLocalZOrder(), 12) << "the shut door covers its drum";
    EXPECT_TRUE(waitFor(75, 1.2f));
    EXPECT_TRUE(view->drawerArrows[1]->isVisible());
}

}  // namespace
