// The guest room's garbage and clothes drops: the two zones (a touching box
// counts), a carried piece landing once, the tenth piece and the fourth cloth,
// the let-go rule of both kinds as one table, and a piece number left over
// from another step that does not fit the family in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/widgets/vimor_Hand_Indication.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

struct GuestRoomDropsTest : ::testing::Test {
    std::unique_ptr<gametest::GameHost> host = std::make_unique<gametest::GameHost>();
    RoomCleaning* view = nullptr;

    void SetUp() override {
        view = host->showLayer<RoomCleaning>();
        ASSERT_NE(view, nullptr);
        host->advance(2.5f);
    }
    // The first group's exit, as finishing tool 4 schedules it: the dustbin comes in.
    void toGarbage() {
        view->toolCounter = 0;
        view->touchLock = 1;
        view->schedule(&RoomCleaning::ToolOut, 0.2f, 3, 2.0f);
        ASSERT_TRUE(host->runUntil([this] { return view->dustbin->getTag() == 1 && view->touchLock == 0; }, 5));
    }
    // The basket in place and taking clothes, as the curtain's done tap leaves it.
    void toClothes() {
        view->basket->setPosition({886, 76});
        view->basketFront->setPosition({886, 76});
        view->basket->setTag(1);
        view->touchLock = 0;
    }
    // Carries `piece` with the finger so that it rides onto `target`.
    void dragOnto(const eng::Sprite* piece, eng::Vec2 target, float rideAbove) {
        host->press(piece->getPosition());
        host->frames(1);
        host->move(target - eng::Vec2(0, rideAbove));
        host->frames(1);
    }
    void dropGarbage(int i) {
        ASSERT_TRUE(host->runUntil([this] { return view->touchLock == 0; }, 3));
        dragOnto(view->garbage[static_cast<size_t>(i)], {980, 170}, 100);
        host->release({980, 70});
        host->frames(1);
    }
    // The tenth piece dropped, with the finger still down: `pieceNo` is 10.
    void holdTheTenthPiece() {
        toGarbage();
        for (int i = 1; i <= 9; ++i) {
            dropGarbage(i);
        }
        ASSERT_TRUE(host->runUntil([this] { return view->touchLock == 0; }, 3));
        dragOnto(view->garbage[10], {980, 170}, 100);
        ASSERT_EQ(view->pieceNo, 10);
    }
    void dropCloth(int i) {
        ASSERT_TRUE(host->runUntil([this] { return view->touchLock == 0; }, 3));
        dragOnto(view->cloth[static_cast<size_t>(i)], {930, 140}, 50);
        host->release({930, 90});
        host->frames(1);
    }
};

TEST_F(GuestRoomDropsTest, APieceCountsWhenItsBoxTouchesTheZone) {
    // Garbage pictures are 50 x 40, clothes 80 x 50; the zones are 130 x 40.
    struct Case {
        bool garbage;
        eng::Vec2 centre;
        bool lands;
    };
    const Case cases[] = {
        {true, {921, 170}, true},                              // right edge on the zone's left edge
        {true, {920, 170}, false},                             // a point short
        {true, {1000, 211}, true},                             // bottom edge on the zone's top
        {true, {1000, 212}, false},                            // a point above
        {true, {1101, 131}, true},                             // corner to corner
        {false, {843, 140}, true},                             // the basket's zone: left edge
        {false, {842, 140}, false}, {false, {950, 97}, true},  // top edge on the zone's bottom
        {false, {950, 96}, false},
    };
    for (const Case& c : cases) {
        view->dustbin->setTag(1);
        view->basket->setTag(1);
        view->doneCount = 0;
        eng::Sprite* piece = c.garbage ? view->garbage[1] : view->cloth[1];
        piece->setTag(1);
        piece->setPosition(c.centre);
        view->pieceNo = 1;
        c.garbage ? view->Tool1_Action() : view->Tool2_Action();
        EXPECT_EQ(piece->getTag(), c.lands ? 10 : 1)
            << (c.garbage ? "garbage" : "cloth") << " at " << c.centre.x << ", " << c.centre.y;
        EXPECT_EQ(view->doneCount, c.lands ? 1 : 0);
        piece->stopAllActions();
    }
}

TEST_F(GuestRoomDropsTest, ADroppedPieceLandsOnceAndTheNextIsHinted) {
    toGarbage();
    dragOnto(view->garbage[1], {980, 170}, 100);
    EXPECT_EQ(view->garbage[1]->getTag(), 10);
    EXPECT_EQ(view->doneCount, 1);
    // More moves over the zone do not count it again.
    host->move({985, 70});
    host->frames(1);
    EXPECT_EQ(view->doneCount, 1);
    host->release({985, 70});
    host->advance(0.75f);
    EXPECT_FALSE(view->garbage[1]->isVisible());
    EXPECT_EQ(view->garbage[1]->getPosition(), eng::Vec2(945, 145));
    EXPECT_EQ(view->garbage[1]->getLocalZOrder(), 3);
    host->advance(0.5f);
    EXPECT_EQ(view->touchLock, 0);
    // The hint moves from the next piece to the dustbin's opening.
    host->advance(0.6f);
    EXPECT_NEAR(Hand_Vilmo_Kes_View->hand->getPosition().x, view->garbage[2]->getPosition().x, 600);
    EXPECT_GT(Hand_Vilmo_Kes_View->hand->getOpacity(), 0);
}

// The fall into the bin or the basket turns to 720 degrees in 0.5 s: the piece
// spins twice on its way down, half of that half-way.
TEST_F(GuestRoomDropsTest, APieceSpinsTwiceAsItFallsIntoTheBinOrTheBasket) {
    for (const bool garbage : {true, false}) {
        SCOPED_TRACE(garbage ? "garbage" : "cloth");
        host.reset();
        host = std::make_unique<gametest::GameHost>();
        SetUp();
        eng::Sprite* piece = nullptr;
        if (garbage) {
            toGarbage();
            piece = view->garbage[1];
            dragOnto(piece, {980, 170}, 100);
        } else {
            toClothes();
            piece = view->cloth[1];
            dragOnto(piece, {930, 140}, 50);
        }
        ASSERT_EQ(piece->getTag(), 10);
        host->advance(0.2f + 0.25f);
        EXPECT_NEAR(piece->getRotation(), 360, 30);
        host->advance(0.3f);
        EXPECT_FLOAT_EQ(piece->getRotation(), 720);
        host->release({980, 70});
        host->frames(1);
    }
}

TEST_F(GuestRoomDropsTest, TheTenthPieceSendsTheDustbinAwayAndBringsTheDrawerPanel) {
    toGarbage();
    for (int i = 1; i <= 10; ++i) {
        dropGarbage(i);
        ASSERT_EQ(view->garbage[static_cast<size_t>(i)]->getTag(), 10) << "piece " << i;
    }
    // The last flight takes 0.7 s.
    host->advance(0.75f);
    EXPECT_EQ(view->dustbin->getTag(), 2);
    EXPECT_EQ(view->doneCount, 0);
    host->advance(1.0f);
    EXPECT_TRUE(view->guestHappy->isVisible());
    EXPECT_EQ(view->touchLock, 1);
    // The drawer panel starts 2.8 s after the landing and takes 1 s; the lock opens as it stands.
    host->advance(2.85f);
    EXPECT_EQ(view->dustbin->getPosition(), eng::Vec2(1445, 88));
    EXPECT_EQ(view->drawerPanel->getPosition(), eng::Vec2(955, 326));
    EXPECT_EQ(view->drawerPanel->getTag(), 1);
    EXPECT_EQ(view->touchLock, 0);
    // No reminder after the last piece.
    host->advance(1.0f);
    EXPECT_FALSE(view->guestSad->isVisible());
}

TEST_F(GuestRoomDropsTest, ClothesFillTheBasketInDropOrderAndTheWashingMachineIsPushed) {
    toClothes();
    const int order[] = {3, 1, 4, 2};
    for (int i : order) {
        dropCloth(i);
        ASSERT_EQ(view->cloth[static_cast<size_t>(i)]->getTag(), 10) << "cloth " << i;
    }
    host->advance(0.75f);
    // The k-th cloth dropped lies on the k-th spot, whichever cloth it is.
    EXPECT_EQ(view->cloth[3]->getPosition(), view->basketSpot[1]);
    EXPECT_EQ(view->cloth[2]->getPosition(), view->basketSpot[4]);
    EXPECT_TRUE(view->cloth[2]->isVisible());
    eng::Scene* room = host->director().getRunningScene();
    host->advance(2.0f);
    EXPECT_EQ(host->director().getRunningScene(), room);
    host->advance(0.4f);
    eng::Scene* top = host->director().getRunningScene();
    ASSERT_NE(top, room);
    EXPECT_NE(dynamic_cast<ClothWashView*>(top->getChildren()[0]), nullptr);
    // The room waits locked underneath until the hand-over.
    EXPECT_EQ(view->touchLock, 1);
    WashingViewChange = 1;
    host->director().popScene();
    host->advance(0.6f);
    EXPECT_EQ(WashingViewChange, 2);
    EXPECT_EQ(view->touchLock, 0);
    EXPECT_EQ(view->painting[1]->getTag(), 1);
}

// A piece let go short of its target flies home unchanged in speed; the row
// of its kind says what else happens.
TEST_F(GuestRoomDropsTest, APieceLetGoShortOfTheTargetGoesHomeByItsKindsRule) {
    struct Case {
        bool garbage;
        int hint;           // the hand's next target is this kind's first piece in the room
        bool hidesArrow;    // the arrow over the bin goes at the let-go
        bool remindsAgain;  // the guest is sad again 4 s later
    };
    for (const Case& c : {Case{true, 1, false, true}, Case{false, 8, true, false}}) {
        SetUp();
        if (c.garbage) {
            toGarbage();
        } else {
            toClothes();
        }
        eng::Sprite* piece = c.garbage ? view->garbage[2] : view->cloth[2];
        const eng::Vec2 home = piece->getPosition();
        dragOnto(piece, {500, 500}, c.garbage ? 100 : 50);
        EXPECT_EQ(piece->getTag(), 1);
        EXPECT_EQ(piece->getLocalZOrder(), 10);
        EXPECT_EQ(Hand_Vilmo_Kes_View->arrow(1)->getOpacity(), 255);
        host->release({500, 450});
        host->frames(1);
        EXPECT_EQ(piece->getTag(), 0);
        EXPECT_EQ(Hand_Vilmo_Kes_View->arrow(1)->getOpacity(), c.hidesArrow ? 0 : 255);
        host->advance(0.5f);
        EXPECT_EQ(piece->getPosition(), home);
        EXPECT_EQ(piece->getLocalZOrder(), 1);
        EXPECT_EQ(view->touchLock, 0);
        host->advance(3.6f);
        EXPECT_EQ(view->guestSad->isVisible(), c.remindsAgain) << (c.garbage ? "garbage" : "cloth");
    }
}

// Every touch is claimed; only the finger that picked the piece up carries it
// and lets it go. A second finger's tap leaves the piece in the first hand.
TEST_F(GuestRoomDropsTest, ASecondFingerNeitherCarriesNorDropsThePiece) {
    toGarbage();
    eng::Sprite* piece = view->garbage[2];
    dragOnto(piece, {500, 500}, 100);
    host->press({700, 600}, 1);
    host->move({710, 600}, 1);
    host->release({710, 600}, 1);
    host->frames(1);
    EXPECT_EQ(piece->getTag(), 1);
    EXPECT_EQ(piece->getPosition(), eng::Vec2(500, 500));
    host->move({980, 70});
    host->frames(1);
    EXPECT_EQ(piece->getTag(), 10);
}

// The piece number is not cleared when a step ends. With the finger still down
// from the tenth garbage piece and the next drop already running, number 10
// must not reach past the four clothes: nothing is in the hand.
TEST_F(GuestRoomDropsTest, ANumberLeftFromTheTenthGarbagePieceIsNothingInTheHand) {
    holdTheTenthPiece();
    ASSERT_EQ(view->touchLock, 1);
    toClothes();
    view->touchLock = 1;
    std::vector<eng::Vec2> homes;
    for (size_t i = 1; i < view->cloth.size(); ++i) {
        homes.push_back(view->cloth[i]->getPosition());
    }
    host->move({930, 90});
    host->frames(1);
    host->release({930, 90});
    host->frames(1);
    for (size_t i = 1; i < view->cloth.size(); ++i) {
        EXPECT_EQ(view->cloth[i]->getPosition(), homes[i - 1]) << "cloth " << i;
        EXPECT_EQ(view->cloth[i]->getTag(), 0);
    }
    // Only the garbage counted.
    EXPECT_EQ(view->doneCount, 10);
}

}  // namespace

namespace {

// The same left-over number in the drawer's two stages: five room things and
// five close-up places, so number 10 is nothing in the hand there either, and
// the let-go sends nothing home.
TEST_F(GuestRoomDropsTest, ANumberLeftFromTheTenthGarbagePieceIsNothingInTheDrawersHand) {
    for (int stage : {1, 3}) {
        SetUp();
        holdTheTenthPiece();
        view->drawerPanel->setTag(stage);
        view->drawerZoom->setScale(1);
        view->touchLock = 1;
        std::vector<eng::Vec2> homes;
        for (size_t i = 1; i < view->drawerObject.size(); ++i) {
            homes.push_back(view->drawerObject[i]->getPosition());
            homes.push_back(view->zoomObject[i]->getPosition());
        }
        host->move({951, 400});
        host->frames(1);
        host->release({951, 400});
        host->frames(1);
        for (size_t i = 1; i < view->drawerObject.size(); ++i) {
            EXPECT_EQ(view->drawerObject[i]->getPosition(), homes[2 * (i - 1)]) << "stage " << stage;
            EXPECT_EQ(view->zoomObject[i]->getPosition(), homes[2 * (i - 1) + 1]) << "stage " << stage;
            EXPECT_EQ(view->zoomShadow[i]->getTag(), 0);
        }
        const auto& played = host->audio().effectsPlayed();
        EXPECT_EQ(std::count(played.begin(), played.end(), "return_tool.mp3"), 0) << "stage " << stage;
        EXPECT_EQ(view->doneCount, 10);
    }
}

}  // namespace
