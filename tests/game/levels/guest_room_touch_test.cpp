// The guest room's touch-began blocks and object drags: the curtain's pieces
// in order and a design chosen twice, the paintings and pillows in their
// turns with pillow 2 carried onto the arrow over its place, the flowers the
// seeded draw grew read back from the scene, and the drawer's things that
// land only on their own place, in the close-up by their centre alone.
#include "engine/nodes/Layer.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/coin_panal.h"
#include "guest_room_fixture.h"

namespace {

using guest_room_test::GuestRoomTouchTest;
namespace eng = engine;

TEST_F(GuestRoomTouchTest, TheCurtainsPiecesComeAwayInOrderAndADesignCanBeChosenAgain) {
    view->curtainWindow->setTag(1);
    tap(view->curtainWindow->getPosition());
    EXPECT_EQ(view->curtainWindow->getTag(), 2);
    host->advance(0.7f);
    ASSERT_EQ(view->touchLock, 0);

    // Piece 2 does not react before piece 1 is gone.
    tap(view->brokenPiece[2]->getPosition());
    EXPECT_EQ(view->doneCount, 0);
    EXPECT_EQ(view->touchLock, 0);
    tap(view->brokenPiece[1]->getPosition());
    EXPECT_EQ(view->doneCount, 1);
    EXPECT_EQ(view->brokenPiece[2]->getOpacity(), 255);
    host->advance(1.0f);
    tap(view->brokenPiece[2]->getPosition());
    EXPECT_EQ(view->curtainWindow->getTag(), 3);
    EXPECT_EQ(view->doneCount, 0);
    // The third group comes in and its last slot opens the lock.
    ASSERT_TRUE(host->runUntil([this] { return view->touchLock == 0; }, 4));
    EXPECT_EQ(view->toolCounter, 12);

    // As the third group's exit leaves it: the rod may be tapped.
    view->curtainWindow->setTag(4);
    tap(view->curtainRod->getPosition());
    EXPECT_EQ(view->curtainWindow->getTag(), 5);
    host->advance(0.8f);
    EXPECT_EQ(view->curtainRod->getRotation(), 0);
    for (int design : {2, 4}) {
        ASSERT_EQ(view->touchLock, 0);
        tap(view->designThumb[static_cast<size_t>(design)]->getPosition());
        EXPECT_EQ(view->curtainDesign, design);
        host->advance(0.75f);
        EXPECT_EQ(view->roomCurtain->getPictureName(), layout::numbered("KZMU_bg_Curtain_%d.png", design));
        EXPECT_TRUE(view->doneButton->isVisible());
    }
    tap(view->doneButton->getPosition());
    EXPECT_EQ(view->curtainWindow->getTag(), 10);
    EXPECT_FALSE(view->doneButton->isVisible());
    host->advance(1.25f);
    EXPECT_EQ(view->basket->getTag(), 1);
    EXPECT_EQ(view->touchLock, 0);
}

TEST_F(GuestRoomTouchTest, PaintingsAndPillowsReactOnlyInTurnAndPillowTwoLandsByItsCentre) {
    view->painting[1]->setTag(1);
    tap(view->painting[3]->getPosition());
    EXPECT_FALSE(view->paintingStraight[3]->isVisible()) << "out of turn";
    for (size_t i = 1; i <= 3; ++i) {
        ASSERT_TRUE(host->runUntil([this] { return view->touchLock == 0; }, 1));
        tap(view->painting[i]->getPosition());
        EXPECT_TRUE(view->paintingStraight[i]->isVisible()) << "painting " << i;
    }
    ASSERT_TRUE(host->runUntil([this] { return view->touchLock == 0; }, 1));
    EXPECT_EQ(view->messyPillow[1]->getTag(), 1);

    // The pillows go 1, then 3; pillow 2 is then carried.
    tap(view->messyPillow[3]->getPosition());
    EXPECT_FALSE(view->pillow[3]->isVisible()) << "out of turn";
    for (size_t i : {1, 3}) {
        ASSERT_TRUE(host->runUntil([this] { return view->touchLock == 0; }, 1));
        tap(view->messyPillow[i]->getPosition());
        EXPECT_TRUE(view->pillow[i]->isVisible()) << "pillow " << i;
    }
    ASSERT_TRUE(host->runUntil([this] { return view->touchLock == 0; }, 1));
    EXPECT_EQ(view->messyPillow[2]->getTag(), 1);

    eng::Sprite* second = view->messyPillow[2];
    const eng::Vec2 home = second->getPosition();
    press(home);
    EXPECT_EQ(second->getOpacity(), 254);
    // The pillow's centre a few points short of the arrow over its place: it
    // stays in the hand, and a let-go sends it home, to be picked again.
    const eng::Rect target = arrow(1)->getBoundingBox();
    move({target.getMinX() - 4, target.getMidY()});
    EXPECT_EQ(second->getTag(), 1);
    release();
    EXPECT_EQ(plays("return_tool.mp3"), 1);
    host->advance(0.55f);
    EXPECT_EQ(second->getPosition(), home);
    ASSERT_EQ(view->touchLock, 0);
    press(home);
    move(centreOf(arrow(1)));
    EXPECT_EQ(second->getTag(), 3);
    EXPECT_EQ(view->messyBlanket->getTag(), 1);
    release();
    host->advance(0.75f);
    EXPECT_TRUE(view->pillow[2]->isVisible());
    EXPECT_EQ(view->touchLock, 0);
}

// The flowers that grow are drawn at random; which they are is read back from
// the scene. Only a grown flower counts, each once, and the eighth tap ends
// the level a second later.
TEST_F(GuestRoomTouchTest, OnlyGrownFlowersCountOnceAndTheEighthTapEndsTheLevelASecondLater) {
    for (uint32_t seed : {3u, 11u}) {
        gametest::GameOptions options;
        options.host.seed = seed;
        SetUp(options);
        SCOPED_TRACE("seed " + std::to_string(seed));
        view->touchLock = 1;
        view->schedule(&RoomCleaning::FlowerGernrate, 0.2f);
        ASSERT_TRUE(host->runUntil([this] { return view->touchLock == 0; }, 30));
        std::vector<eng::Sprite*> grown;
        eng::Sprite* growing = nullptr;
        eng::Sprite* bare = nullptr;
        for (size_t i = 1; i <= 11; ++i) {
            eng::Sprite* f = view->flower[i];
            if (f->getOpacity() == 254) {
                grown.push_back(f);
                growing = f->getScale() < 1 ? f : growing;
            } else {
                bare = f;
            }
        }
        ASSERT_EQ(grown.size(), 8u);
        // The eighth starts growing as input opens; a flower not drawn never grows.
        ASSERT_NE(growing, nullptr);
        tap(growing->getPosition());
        tap(bare->getPosition());
        EXPECT_EQ(view->doneCount, 0);
        host->advance(0.25f);
        tap(grown[0]->getPosition());
        tap(grown[0]->getPosition());
        EXPECT_EQ(view->doneCount, 1) << "a tapped flower is gone";
        for (size_t k = 1; k < grown.size(); ++k) {
            tap(grown[k]->getPosition());
        }
        EXPECT_EQ(view->doneCount, 0);
        EXPECT_FALSE(view->dimmer->isVisible());
        host->advance(0.95f);
        EXPECT_LT(coin_Vilmo_Kes_View->nextButton->getPosition().y, 0);
        host->advance(0.1f);
        EXPECT_EQ(coin_Vilmo_Kes_View->nextButton->getPosition(), eng::Vec2(756, 693));
    }
}

TEST_F(GuestRoomTouchTest, ADrawerThingLandsOnItsOwnPlaceOnlyAndInTheCloseUpByItsCentre) {
    // As the drawer panel's entry leaves it.
    view->drawerPanel->setTag(1);
    for (size_t m = 1; m < view->drawerShadow.size(); ++m) {
        view->drawerShadow[m]->setPosition(view->drawerShadow[m]->getPosition() - eng::Vec2(500, 0));
    }
    eng::Sprite* thing = view->drawerObject[1];
    press(thing->getPosition());
    // It rides 60 above the finger; over the place of thing 2 it does not land.
    move(view->drawerShadow[2]->getPosition() - eng::Vec2(0, 60));
    EXPECT_EQ(thing->getTag(), 1);
    move(view->drawerShadow[1]->getPosition() - eng::Vec2(0, 60));
    EXPECT_EQ(thing->getTag(), 10);
    EXPECT_EQ(view->doneCount, 1);
    release();
    ASSERT_TRUE(host->runUntil([this] { return view->touchLock == 0; }, 1));

    // As the drawer's tap leaves it: the close-up open.
    view->drawerPanel->setTag(3);
    view->drawerZoom->setScale(1);
    view->doneCount = 0;
    eng::Sprite* inZoom = view->zoomObject[1];
    const eng::Sprite* place = view->zoomShadow[1];
    const eng::Vec2 home = inZoom->getPosition();
    // It rides 30 above the finger at full size, far wider than its place:
    // with its centre 2 points left of the place it overlaps but does not land.
    const eng::Vec2 edge{place->getBoundingBox().getMinX(), place->getPosition().y};
    press(home);
    move(edge - eng::Vec2(2, 30));
    EXPECT_TRUE(inZoom->getBoundingBox().intersectsRect(place->getBoundingBox()));
    EXPECT_EQ(place->getTag(), 1);
    // Let go, it shrinks back into the side column while it flies home.
    release();
    host->advance(0.55f);
    EXPECT_EQ(inZoom->getPosition(), home);
    EXPECT_FLOAT_EQ(inZoom->getScale(), 0.3f);
    EXPECT_EQ(place->getTag(), 0);
    ASSERT_EQ(view->touchLock, 0);
    press(home);
    move(edge - eng::Vec2(0, 30));
    EXPECT_EQ(place->getTag(), 10);
    EXPECT_EQ(view->doneCount, 1);
}

}  // namespace
