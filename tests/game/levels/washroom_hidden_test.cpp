// The hidden-object hunt: when picks open, which object a touch takes, what a
// let-go does, deliveries only onto a fully grown item, the ending only after
// the fourteenth, and the four orders the bubble asks in. Each test enters the
// level until it draws the hunt.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "bots/WashroomHiddenBot.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/washroom/Door_View.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

struct HiddenTest : ::testing::Test {
    gametest::GameHost host;
    Door_View* view = nullptr;

    void SetUp() override { enter(); }
    void enter() {
        Problem_Var = 0;
        for (int entry = 0; entry < 60 && Problem_Var != 4; ++entry) {
            view = host.showLayer<Door_View>();
        }
        ASSERT_EQ(Problem_Var, 4);
    }
    bots::WashroomHiddenBot bot() { return bots::WashroomHiddenBot(host); }
    eng::Sprite* object(size_t k) const { return view->hiddenObjects[k]; }
    void press(eng::Vec2 layerPoint, int finger = 0) {
        host.press(view->convertToWorldSpace(layerPoint), finger);
        host.frames(1);
    }
    void moveTo(eng::Vec2 layerPoint, int finger = 0) {
        host.move(view->convertToWorldSpace(layerPoint), finger);
        host.frames(1);
    }
    void release(int finger = 0) {
        host.release({0, 0}, finger);
        host.frames(1);
    }
};

// The guests are shared with the laundry, where they stand tall behind a
// counter; here, at scale 0.55, each must still stand under its thought bubble.
TEST_F(HiddenTest, EveryGuestStandsUnderTheThoughtBubble) {
    const float bubbleBottom = view->thoughtBubble->getBoundingBox().getMinY();
    for (size_t k = 1; k <= 5; ++k) {
        EXPECT_LT(view->guestSkeletons[k]->getBoundingBox().getMaxY(), bubbleBottom) << "guest " << k;
    }
}

TEST_F(HiddenTest, PicksOpenAtSixSecondsAndTakeTheLowestNumberedObjectUnderTheFinger) {
    host.advance(5.9f);
    EXPECT_EQ(view->problemStep[4], 5);
    EXPECT_GT(bot().drawnSet(), 0u);  // the first item is asked from 4 s
    press(object(3)->getPosition());
    EXPECT_EQ(view->objectState[3], 0);
    release();

    host.advance(0.2f);
    ASSERT_EQ(view->problemStep[4], 6);
    object(5)->setPosition(object(4)->getPosition());
    press(object(4)->getPosition());
    EXPECT_EQ(view->objectState[4], 1);
    EXPECT_EQ(view->objectState[5], 0);
    EXPECT_EQ(object(4)->getLocalZOrder(), 20);
    EXPECT_EQ(object(5)->getLocalZOrder(), 16);
    EXPECT_FALSE(view->hintHand->isVisible());

    // A second finger's pick takes the one home point: both objects fly back to it.
    const eng::Vec2 secondHome = object(9)->getPosition();
    press(secondHome, 1);
    EXPECT_EQ(view->objectState[9], 1);
    moveTo({300, 300});
    EXPECT_EQ(object(4)->getPosition(), object(9)->getPosition());
    host.audio().clearCalls();
    release();
    EXPECT_EQ(view->objectState[4], 0);
    EXPECT_EQ(view->objectState[9], 0);
    EXPECT_EQ(host.audio().effectsPlayed(),
              (std::vector<std::string>{"general_tools_back_to_place.mp3", "general_tools_back_to_place.mp3"}));
    host.advance(0.6f);
    EXPECT_EQ(object(4)->getPosition(), secondHome);
    EXPECT_EQ(object(9)->getPosition(), secondHome);
    release(1);
}

TEST_F(HiddenTest, AnObjectHeldOverAGrowingItemIsDeliveredOnlyAtTheFirstMoveAfterItHasGrown) {
    auto hunt = bot();
    ASSERT_EQ(hunt.deliverUntil(1), "");
    const size_t set = hunt.drawnSet();
    // The next item starts to grow 2 s after the delivery; take its object to the bubble meanwhile.
    host.advance(2.3f);
    size_t next = 0;
    for (size_t k = 1; k < view->thinkItems[set].size(); ++k) {
        const float scale = view->thinkItems[set][k]->getScale();
        if (scale > 0 && scale < 1) {
            next = k;
        }
    }
    ASSERT_NE(next, 0u);
    const eng::Vec2 bubble = view->thinkItems[set][next]->getPosition();
    press(object(next)->getPosition());
    moveTo(bubble);
    EXPECT_EQ(view->objectState[next], 1);
    EXPECT_EQ(object(next)->getPosition(), bubble);
    host.advance(1);
    EXPECT_FLOAT_EQ(view->thinkItems[set][next]->getScale(), 1);
    EXPECT_EQ(view->objectState[next], 1);
    moveTo(bubble + eng::Vec2(1, 0));
    EXPECT_EQ(view->objectState[next], 2);
    EXPECT_EQ(view->foundCount, 2);
    release();
}

TEST_F(HiddenTest, TheEndingComesOnlyAfterTheFourteenthDelivery) {
    auto hunt = bot();
    ASSERT_EQ(hunt.deliverUntil(13), "");
    host.advance(4);
    EXPECT_LT(view->nextButton->getPosition().x, 0);
    EXPECT_TRUE(view->thoughtBubble->isVisible());
    EXPECT_NE(hunt.askedObject(), 0u);  // the last object is still asked for
    host.audio().clearCalls();
    ASSERT_EQ(hunt.deliverUntil(14), "");
    host.advance(1.05f);
    EXPECT_EQ(host.audio().effectsPlayed().back(), "Thankyou.mp3");
    host.advance(3.5f);
    EXPECT_FALSE(view->thoughtBubble->isVisible());
    EXPECT_GT(view->guestSkeletons[1]->getPosition().x, 1000);
    EXPECT_GT(view->nextButton->getPosition().x, 0);
    EXPECT_EQ(view->problemStep[4], 6);
}

// The four orders, as the guest asks for them, over visits until each set is drawn.
TEST_F(HiddenTest, EachOfTheFourSetsAsksForAllFourteenObjectsInItsOwnOrder) {
    const std::array<std::array<size_t, 14>, 5> kOrders = {{{},
                                                            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
                                                            {7, 13, 3, 1, 5, 10, 14, 4, 9, 2, 11, 6, 12, 8},
                                                            {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                                                            {9, 4, 10, 2, 13, 6, 11, 7, 1, 12, 3, 8, 5, 14}}};
    std::set<size_t> played;
    for (int visit = 0; visit < 40 && played.size() < 4; ++visit) {
        if (visit > 0) {
            enter();
        }
        auto hunt = bot();
        host.advance(4.1f);
        const size_t set = hunt.drawnSet();
        ASSERT_NE(set, 0u);
        if (played.count(set) != 0) {
            continue;
        }
        played.insert(set);
        std::array<size_t, 14> asked{};
        for (int found = 0; found < 14; ++found) {
            ASSERT_TRUE(host.runUntil([&hunt] { return hunt.askedObject() != 0; }, 5)) << "set " << set;
            asked[static_cast<size_t>(found)] = hunt.askedObject();
            ASSERT_EQ(hunt.deliverUntil(found + 1), "") << "set " << set;
        }
        EXPECT_EQ(asked, kOrders[set]) << "set " << set;
        // The other sets never grow.
        for (size_t other = 1; other <= 4; ++other) {
            for (size_t k = 1; other != set && k <= 14; ++k) {
                EXPECT_EQ(view->thinkItems[other][k]->getScale(), 0) << "set " << other << " item " << k;
            }
        }
    }
    EXPECT_EQ(played.size(), 4u);
}

}  // namespace
