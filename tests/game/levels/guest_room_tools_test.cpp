// The guest room's panel tools at work: how many contact moves a spot takes by
// the tool's step, the rub sound's guard, the bar each tool leaves, the spray
// that works at the first contact and holds the lock until it is home, the
// drill's two holes in order and a let-go that cancels its pause between
// them, the freshener's full bar, and the curtain tools' targets.
#include <functional>

#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "game/widgets/DesignSpace.h"
#include "guest_room_fixture.h"

namespace {

using guest_room_test::GuestRoomTouchTest;
namespace eng = engine;

using SpotOf = std::function<eng::Sprite*(RoomCleaning&)>;

// A spot goes from opacity 255 to below 30 in 226 contact moves with step 1
// and 113 with step 2; the next contact move counts it clean.
TEST_F(GuestRoomTouchTest, ASpotTakesItsToolsNumberOfContactMovesAndTheNextCleansIt) {
    struct Case {
        int tool;
        SpotOf spot;
        eng::Vec2 fingerFromSpot;
        int movesToClean;
        const char* rubSound;
        int rubSoundPlays;  // over the whole rubbing of the spot
    };
    const Case cases[] = {
        {1, [](RoomCleaning& v) { return v.spongeDirt[1]; }, {0, -100}, 227, "rubbing_soap.mp3", 1},
        {4, [](RoomCleaning& v) { return v.dustCleanerDirt[3]; }, {0, -100}, 114, "mechanical.mp3", 2},
        {7, [](RoomCleaning& v) { return v.waterBroomDirt[1]; }, {0, 50}, 227, nullptr, 0},
        {13, [](RoomCleaning& v) { return v.fridgeDirt[1]; }, {0, -100}, 114, nullptr, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        readyTool(c.tool);
        pick(c.tool);
        eng::Sprite* spot = c.spot(*view);
        const eng::Vec2 at = spot->getPosition() + c.fingerFromSpot;
        int moves = 0;
        int belowAt = 0;
        while (spot->getRotation() == 0 && moves < 400) {
            rubOnce(at);
            ++moves;
            if (belowAt == 0 && spot->getOpacity() < 30) {
                belowAt = moves;
            }
        }
        EXPECT_EQ(moves, c.movesToClean) << "tool " << c.tool;
        EXPECT_EQ(belowAt, c.movesToClean - 1) << "tool " << c.tool;
        EXPECT_EQ(spot->getOpacity(), 0);
        if (c.rubSound != nullptr) {
            EXPECT_EQ(plays(c.rubSound), c.rubSoundPlays) << "tool " << c.tool;
        }
    }
}

// Over all spots the increments fill the bar; the cloth of the fridge's second
// tool ends near half, and finishes all the same by its spot count. A tool
// inside its group opens the next; the group's last leaves the lock to the
// group's exit.
TEST_F(GuestRoomTouchTest, AFinishedToolFliesHomeTicksAndOpensTheNextOrSendsItsGroupOut) {
    struct Case {
        int tool;
        std::vector<eng::Sprite*> RoomCleaning::*spots;
        eng::Vec2 fingerFromSpot;
        float bar;
        bool endsGroup;
    };
    const Case cases[] = {
        {1, &RoomCleaning::spongeDirt, {0, -100}, 100, false},
        {14, &RoomCleaning::towelDirt, {0, -100}, 50.2f, true},
    };
    for (const Case& c : cases) {
        SetUp();
        readyTool(c.tool);
        pick(c.tool);
        const std::vector<eng::Sprite*>& spots = (*view).*c.spots;
        for (size_t k = 1; k < spots.size(); ++k) {
            for (int moves = 0; spots[k]->getRotation() == 0 && moves < 300; ++moves) {
                rubOnce(spots[k]->getPosition() + c.fingerFromSpot);
            }
        }
        EXPECT_EQ(slot(c.tool)->getTag(), 2);
        EXPECT_EQ(slot(c.tool)->getOpacity(), 254);
        EXPECT_NEAR(view->bar->getPercentage(), c.bar, 0.5f) << "tool " << c.tool;
        EXPECT_EQ(view->doneCount, 0);
        release();
        EXPECT_EQ(plays("return_tool.mp3"), 0) << "a finished tool is not sent back";
        host->advance(0.5f);
        EXPECT_EQ(view->heldTool->getPosition(), slot(c.tool)->getPosition());
        EXPECT_TRUE(view->toolLock[static_cast<size_t>(c.tool)]->isVisible());
        host->advance(1.1f);
        EXPECT_TRUE(view->toolTick[static_cast<size_t>(c.tool)]->isVisible());
        host->advance(1.0f);
        if (c.endsGroup) {
            EXPECT_EQ(view->touchLock, 1);
            EXPECT_EQ(plays("character give star.mp3"), 1);
            EXPECT_GT(view->toolCounter, 12) << "the group is leaving";
        } else {
            EXPECT_FALSE(view->toolLock[static_cast<size_t>(c.tool) + 1]->isVisible());
            EXPECT_EQ(view->touchLock, 0);
        }
    }
}

// The spray works at its first contact: later moves leave the stain as it is,
// a let-go sends nothing home, and every touch is ignored until the tool has
// flown home and the next one is open, 4.1 s later.
TEST_F(GuestRoomTouchTest, ASprayWorksAtTheFirstContactAndHoldsTheLockUntilItIsHome) {
    readyTool(2);
    pick(2);
    const eng::Vec2 onStain = view->wallStain->getPosition() - eng::Vec2(0, 100);
    move(onStain);
    EXPECT_EQ(slot(2)->getTag(), 2);
    EXPECT_EQ(plays("spray.mp3"), 1);
    EXPECT_TRUE(view->sprayParticle->isVisible());
    rubOnce(onStain);
    rubOnce(onStain);
    EXPECT_EQ(view->wallStain->getOpacity(), 255);
    release();
    EXPECT_EQ(plays("return_tool.mp3"), 0);
    host->advance(2.5f);
    EXPECT_EQ(view->heldTool->getPosition(), slot(2)->getPosition());
    EXPECT_FALSE(view->heldTool->isVisible());
    slot(3)->setPosition(guest_room::kTools[3].slot);
    host->advance(1.5f);
    tap(slot(3)->getPosition());
    EXPECT_EQ(view->currentTool, 2) << "a touch 4 s after the spray is ignored";
    host->advance(0.15f);
    EXPECT_EQ(view->touchLock, 0);
    EXPECT_FALSE(view->toolLock[3]->isVisible());
}

// The drill's first hole opens the second; between them the drill waits 1.96 s
// on the room's timer, which a let-go stops: the slot then keeps its "used"
// mark and no arrow comes back over it, but the drill is taken up again all
// the same and drills the second hole.
TEST_F(GuestRoomTouchTest, TheDrillsHolesGoInOrderAndALetGoBeforeItsPauseEndsDoesNotStopIt) {
    struct Case {
        float holdAfterFirstHole;
        int slotTagAfterPause;
        bool arrowOverTheDrill;
    };
    for (const Case& c : {Case{0, 2, false}, Case{2.0f, 0, true}}) {
        SetUp();
        readyTool(9);
        pick(9);
        // Hole 2 is closed to the drill until hole 1 is drilled: it gets no arrow.
        EXPECT_EQ(view->drillHole[2]->getRotation(), 1);
        EXPECT_EQ(arrow(2)->getPosition(), design::kParked);
        // The contact box rides 40 left of and 125 above the finger.
        move(centreOf(arrow(1)) + eng::Vec2(40, -125));
        ASSERT_EQ(view->drillHole[1]->getRotation(), 1);
        EXPECT_EQ(view->drillHole[2]->getRotation(), 0);
        EXPECT_EQ(slot(9)->getTag(), 2);
        host->advance(c.holdAfterFirstHole);
        release();
        host->advance(2.0f);
        EXPECT_EQ(slot(9)->getTag(), c.slotTagAfterPause) << "held " << c.holdAfterFirstHole;
        EXPECT_EQ(arrow(9)->getPosition() != design::kParked, c.arrowOverTheDrill);
        ASSERT_EQ(view->touchLock, 0);
        pick(9);
        move(centreOf(arrow(2)) + eng::Vec2(40, -125));
        EXPECT_EQ(view->drillHole[2]->getRotation(), 1);
        EXPECT_EQ(slot(9)->getOpacity(), 254);
        release();
        host->advance(3.6f);
        EXPECT_FALSE(view->toolLock[10]->isVisible()) << "the hook is open";
        EXPECT_EQ(view->touchLock, 0);
    }
}

// The screws go in one at a time: the first pick leaves the second screw's
// thumbnail in the panel. The screwdriver turns only a placed screw.
TEST_F(GuestRoomTouchTest, ScrewsArePlacedOneAPickAndTheScrewdriverTurnsOnlyPlacedOnes) {
    readyTool(11);
    pick(11);
    EXPECT_TRUE(view->toolThumb[11]->isVisible());
    move(centreOf(arrow(1)) - eng::Vec2(0, 100));
    EXPECT_EQ(view->screw[1]->getOpacity(), 254);
    release();
    ASSERT_TRUE(host->runUntil([this] { return view->touchLock == 0; }, 1));
    pick(11);
    EXPECT_FALSE(view->toolThumb[11]->isVisible()) << "the second screw is in the hand";
    move(centreOf(arrow(2)) - eng::Vec2(0, 100));
    EXPECT_EQ(view->screw[2]->getOpacity(), 254);
    release();
    ASSERT_TRUE(host->runUntil([this] { return view->touchLock == 0; }, 3));

    // The screwdriver's contact box, 135 left of and 50 above the finger, on
    // screw 1's arrow: an unplaced or a screwed-in screw does not turn.
    readyTool(12);
    pick(12);
    // The arrow hops up to 10 above its point.
    EXPECT_EQ(arrow(1)->getPosition().x, view->screw[1]->getPosition().x);
    EXPECT_NEAR(arrow(1)->getPosition().y, view->screw[1]->getPosition().y + 45, 5);
    Hand_Vilmo_Kes_View->HideArrow2(2);
    const eng::Vec2 onScrew1 = centreOf(arrow(1)) + eng::Vec2(135, -50);
    for (int opacity : {255, 253}) {
        view->screw[1]->setOpacity(static_cast<uint8_t>(opacity));
        rubOnce(onScrew1);
        EXPECT_EQ(view->screw[1]->getOpacity(), opacity);
        EXPECT_EQ(view->doneCount, 0);
    }
    view->screw[1]->setOpacity(254);
    rubOnce(onScrew1);
    EXPECT_EQ(view->screw[1]->getOpacity(), 253);
    EXPECT_EQ(plays("Vimor_Screw_Fitting.mp3"), 1);
}

// The freshener fills the bar a point a move over the room and finishes on the
// first move after the bar passes 99, with the bar at exactly 100.
TEST_F(GuestRoomTouchTest, TheFreshenerFinishesOnTheMoveAfterTheBarPasses99) {
    readyTool(17);
    pick(17);
    EXPECT_EQ(plays("spray.mp3"), 1);
    int moves = 0;
    while (slot(17)->getTag() == 1 && moves < 200) {
        rubOnce({512, 300});
        ++moves;
    }
    EXPECT_EQ(moves, 101);
    EXPECT_EQ(view->bar->getPercentage(), 100);
    EXPECT_EQ(view->sprayMist->getPosition(), eng::Vec2(2000, 2000));
    host->advance(2.0f);
    EXPECT_EQ(plays("character give star.mp3"), 1) << "at the end of the big tick's flight";
    EXPECT_EQ(view->touchLock, 1) << "the last group's exit starts the flowers";
}

}  // namespace
