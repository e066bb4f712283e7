// The guest room's early let-go, one row per tool kind: the tool flies home in
// 0.5 s with the return sound, its thumbnail comes back with the tool hint,
// its companion is parked (and stopped where it emits), the dirt and the bar
// keep what was done, touches are taken again 0.5 s later, and the next pick
// goes on from there.
#include <functional>

#include "bots/Finger.h"
#include "engine/core/Director.h"
#include "engine/input/KeyCode.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "guest_room_fixture.h"

namespace {

using guest_room_test::GuestRoomTouchTest;
namespace eng = engine;

TEST_F(GuestRoomTouchTest, AToolLetGoEarlyFliesHomeAndKeepsWhatItDid) {
    struct Case {
        int tool;
        std::function<eng::Sprite*(RoomCleaning&)> spot;  // rubbed before the let-go, or null
        eng::Vec2 finger;                                 // where the moves go (from the spot, if any)
        std::function<eng::ParticleSystem*(RoomCleaning&)> companion;
        bool companionStops;
    };
    const eng::Vec2 below{0, -100};
    const Case cases[] = {
        {1, [](RoomCleaning& v) { return v.spongeDirt[1]; }, below, [](RoomCleaning& v) { return v.bubbleParticle; },
         false},
        {4, [](RoomCleaning& v) { return v.dustCleanerDirt[4]; }, below, [](RoomCleaning& v) { return v.dustParticle; },
         true},
        {7,
         [](RoomCleaning& v) { return v.waterBroomDirt[2]; },
         {0, 50},
         [](RoomCleaning& v) { return v.waterParticle; },
         true},
        {8,
         [](RoomCleaning& v) { return v.dustBroomDirt[1]; },
         {0, 50},
         [](RoomCleaning& v) { return v.dustParticle; },
         true},
        {13, [](RoomCleaning& v) { return v.fridgeDirt[3]; }, below, [](RoomCleaning& v) { return v.bubbleParticle; },
         false},
        {17, nullptr, {512, 300}, [](RoomCleaning& v) { return v.sprayMist; }, false},
        {2, nullptr, {512, 300}, nullptr, false},
        {9, nullptr, {512, 300}, nullptr, false},
    };
    constexpr int kMoves = 20;
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE("tool " + std::to_string(c.tool));
        readyTool(c.tool);
        const eng::Vec2 home = slot(c.tool)->getPosition();
        pick(c.tool);
        eng::Sprite* spot = c.spot ? c.spot(*view) : nullptr;
        const eng::Vec2 at = spot != nullptr ? spot->getPosition() + c.finger : c.finger;
        for (int i = 0; i < kMoves; ++i) {
            rubOnce(at);
        }
        const int opacity = spot != nullptr ? spot->getOpacity() : 0;
        const float bar = view->bar->getPercentage();
        if (spot != nullptr) {
            EXPECT_LT(opacity, 255);
        }
        release();
        EXPECT_EQ(plays("return_tool.mp3"), 1);
        EXPECT_EQ(slot(c.tool)->getTag(), 0);
        if (c.companion) {
            eng::ParticleSystem* companion = c.companion(*view);
            EXPECT_EQ(companion->getPosition(), eng::Vec2(2000, 2000));
            if (c.companionStops) {
                EXPECT_FALSE(companion->isActive());
            }
        }
        host->advance(0.45f);
        EXPECT_EQ(view->touchLock, 1);
        EXPECT_FALSE(view->toolThumb[static_cast<size_t>(c.tool)]->isVisible());
        host->advance(0.1f);
        EXPECT_EQ(view->heldTool->getPosition(), home);
        EXPECT_FALSE(view->heldTool->isVisible());
        EXPECT_TRUE(view->toolThumb[static_cast<size_t>(c.tool)]->isVisible());
        EXPECT_EQ(view->touchLock, 0);
        // The tool hint is back over the tool's slot.
        EXPECT_EQ(arrow(c.tool)->getPosition().x, home.x);
        if (spot != nullptr) {
            EXPECT_EQ(spot->getOpacity(), opacity);
        }
        // The next pick goes on from the same bar.
        pick(c.tool);
        EXPECT_EQ(view->bar->getPercentage(), bar);
    }
}

}  // namespace

namespace {

// A drag cut off by the system or by the exit pop-up lets go as a lift of the
// finger would: the tool flies home and the room takes touches again. The
// room's lock keeps to the finger that began the step, so a second finger's
// drag cut off (no later touch has its id) would leave the room locked.
TEST_F(GuestRoomTouchTest, ADragCutOffLetsGoAsALiftWouldEvenForASecondFinger) {
    enum class Cut { SystemCancelsFinger1, ExitPopUpCutsFinger0 };
    for (Cut cut : {Cut::SystemCancelsFinger1, Cut::ExitPopUpCutsFinger0}) {
        SetUp();
        SCOPED_TRACE(cut == Cut::SystemCancelsFinger1 ? "system cancel" : "exit pop-up");
        readyTool(1);
        const eng::Vec2 home = slot(1)->getPosition();
        const eng::Vec2 away{512, 300};
        const int cutFinger = cut == Cut::SystemCancelsFinger1 ? 1 : 0;
        host->press(home, cutFinger);
        host->frames(1);
        ASSERT_EQ(view->currentTool, 1);
        host->move(away, cutFinger);
        host->frames(1);
        if (cut == Cut::SystemCancelsFinger1) {
            host->director().handleTouchCancelled(cutFinger, host->director().convertToUI(away));
        } else {
            host->keyRelease(eng::KeyCode::Back);
            ASSERT_EQ(open_check, 1);
            host->frames(2);
            const eng::Node* no = bots::topmostOnScreen(*host, "Exit_PopUp_NO.png");
            ASSERT_NE(no, nullptr);
            host->tap(host->centreOnScreen(no));
            host->release(away, cutFinger);
        }
        host->advance(1.1f);
        EXPECT_EQ(view->touchLock, 0);
        EXPECT_NE(slot(1)->getTag(), 1) << "the tool is no longer in the hand";
        EXPECT_EQ(view->heldTool->isVisible(), false);
        pick(1);
    }
}

}  // namespace

namespace {

// The dust cleaner's two pictures take turns every 0.2 s while it is in the
// hand. A let-go ends that animation, so after three let-goes and re-picks one
// animation runs, not four out of step that make the picture flicker.
TEST_F(GuestRoomTouchTest, TheDustCleanersPictureTurnsAtItsOwnPaceAfterLetGoesAndRePicks) {
    readyTool(4);
    for (int round = 0; round < 3; ++round) {
        pick(4);
        host->advance(0.3f);
        release();
        host->advance(0.55f);
        EXPECT_EQ(view->heldTool->getNumberOfRunningActions(), 0) << "round " << round;
    }
    pick(4);
    int changes = 0;
    std::string picture = view->heldTool->pictureName();
    for (int frame = 0; frame < 60; ++frame) {
        host->frames(1);
        if (view->heldTool->pictureName() != picture) {
            ++changes;
            picture = view->heldTool->pictureName();
        }
    }
    EXPECT_EQ(changes, 5) << "one change every 0.2 s over a second";
}

}  // namespace
