// The parking area's injury panel: the drink replaces whatever the guest was
// playing with one "eating" and queues "normal" after it, and the towel works
// the injuries in order, skipping one already clean.
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "parking_fixture.h"

namespace {

namespace eng = engine;

TEST_F(ParkingTest, TheDrinkClearsTheTracksPlaysEatingOnceThenNormal) {
    view->character->setAnimation(1, "Waiting", true);
    view->currentTool = 14;
    view->toolThumb[14]->setTag(-1);
    view->toolUse[14]->setPosition(view->mouthSpot);
    view->Tool14_Action();
    ASSERT_NE(view->character->getCurrent(0), nullptr);
    EXPECT_EQ(view->character->getCurrent(0)->getAnimationName(), "eating");
    EXPECT_FALSE(view->character->getCurrent(0)->getLoop());
    EXPECT_EQ(view->character->getCurrent(1), nullptr);
    EXPECT_FALSE(view->isDragging);
    EXPECT_EQ(view->toolThumb[14]->getTag(), 100);
    // "eating" lasts 1 s at the guest's time scale of 0.2: 5 s.
    host->advance(5.2f);
    ASSERT_NE(view->character->getCurrent(0), nullptr);
    EXPECT_EQ(view->character->getCurrent(0)->getAnimationName(), "normal");
    EXPECT_TRUE(view->character->getCurrent(0)->getLoop());
}

TEST_F(ParkingTest, TheTowelSkipsACleanSpotAndMovesOnToTheNextItOverlaps) {
    view->currentTool = 15;
    view->isDragging = true;
    view->injurySpot[2]->setPosition(view->injurySpot[1]->getPosition());
    view->injurySpot[1]->setOpacity(0);
    view->hotSpot->setPosition(view->injurySpot[1]->getPosition());
    view->Tool15_Action();
    EXPECT_EQ(view->injurySpot[1]->getOpacity(), 0);
    EXPECT_EQ(view->injurySpot[2]->getOpacity(), 245);
    EXPECT_EQ(view->injurySpot[3]->getOpacity(), 255);
}

}  // namespace
