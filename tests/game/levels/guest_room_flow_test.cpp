// The guest room's panel and phase flow: the first group's entry and the lock
// it opens, the unlock chain inside each of the five groups, what each group's
// exit starts, the guest's mood, the flowers, the end and the hand-over poll.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/coin_panal.h"
#include "game/widgets/vimor_Hand_Indication.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

struct GuestRoomFlowTest : ::testing::Test {
    std::unique_ptr<gametest::GameHost> host = std::make_unique<gametest::GameHost>();
    RoomCleaning* view = nullptr;

    void SetUp() override {
        view = host->showLayer<RoomCleaning>();
        ASSERT_NE(view, nullptr);
    }
    eng::Sprite* slot(int i) const { return view->toolSlot[static_cast<size_t>(i)]; }
    // Runs a group's slides the way its callers do: the counter first, then a
    // call every 0.2 s, one per slot.
    void slide(void (RoomCleaning::*method)(float), int counter, int slots) {
        view->toolCounter = counter;
        view->schedule(method, 0.2f, static_cast<unsigned>(slots - 1), 0.2f);
        host->advance(0.2f * static_cast<float>(slots) + 1.1f);
    }
    int plays(const char* file) const {
        int count = 0;
        for (const std::string& played : host->audio().effectsPlayed()) {
            count += played == file ? 1 : 0;
        }
        return count;
    }
};

TEST_F(GuestRoomFlowTest, TheFirstGroupSlidesInAndOpensInputAfterItsLastSlot) {
    // Tools 1 to 4 start at 0.5 s, 0.2 s apart; the lock opens 1.3 s after the fourth starts.
    host->advance(2.35f);
    EXPECT_EQ(view->touchLock, 1);
    host->advance(0.1f);
    EXPECT_EQ(view->touchLock, 0);
    host->advance(1);
    EXPECT_EQ(view->toolCounter, 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(slot(i)->getPosition().x, 73) << "slot " << i;
    }
    EXPECT_FLOAT_EQ(slot(5)->getPosition().x, -427);
    // The arrow over the first open tool.
    // It hops on the spot, up to 10 above it.
    const eng::Vec2 arrow = Hand_Vilmo_Kes_View->arrow(1)->getPosition();
    EXPECT_FLOAT_EQ(arrow.x, 73);
    EXPECT_NEAR(arrow.y, 482 + 110 + 5, 5);
    EXPECT_EQ(plays("Pachhu_gayu.mp3"), 4);
}

TEST_F(GuestRoomFlowTest, EachGroupComesInItsWayAndUnlocksOnlyInsideItself) {
    struct Group {
        int first;
        int last;
    };
    for (const Group& g : {Group{1, 4}, Group{5, 8}, Group{9, 12}, Group{13, 14}, Group{15, 17}}) {
        if (g.first > 1) {
            slide(&RoomCleaning::ToolCome, g.first - 1, g.last - g.first + 1);
        } else {
            host->advance(2.5f);
        }
        const bool right = g.first == 9 || g.first == 13;
        for (int i = g.first; i <= g.last; ++i) {
            EXPECT_FLOAT_EQ(slot(i)->getPosition().x, right ? 949 : 73) << "slot " << i;
            EXPECT_TRUE(slot(i)->isVisible());
        }
        // The first tool is open from the start; each finished tool opens the next.
        EXPECT_FALSE(view->toolLock[static_cast<size_t>(g.first)]->isVisible());
        for (int i = g.first; i < g.last; ++i) {
            EXPECT_TRUE(view->toolLock[static_cast<size_t>(i + 1)]->isVisible()) << "lock " << i + 1;
            view->currentTool = i;
            view->UnLock(0);
            ASSERT_NE(view->unlockBurst, nullptr);
            EXPECT_EQ(view->unlockBurst->getPosition(), slot(i + 1)->getPosition());
            host->advance(0.55f);
            EXPECT_FALSE(view->toolLock[static_cast<size_t>(i + 1)]->isVisible()) << "lock " << i + 1;
        }
        // The next group's locks are untouched.
        if (g.last < 17) {
            EXPECT_EQ(view->toolLock[static_cast<size_t>(g.last + 2 <= 17 ? g.last + 2 : 17)]->isVisible(),
                      g.last + 2 <= 17);
        }
        slide(&RoomCleaning::ToolOut, g.first - 1, g.last - g.first + 1);
        for (int i = g.first; i <= g.last; ++i) {
            EXPECT_FLOAT_EQ(slot(i)->getPosition().x, right ? 1449 : -427) << "slot " << i << " left";
        }
    }
    EXPECT_EQ(plays("character give star.mp3"), 12);
    EXPECT_EQ(plays("starTouch 3.mp3"), 12);
}

TEST_F(GuestRoomFlowTest, TheFirstGroupsExitBringsTheDustbinAndASadGuestFourSecondsLater) {
    host->advance(2.5f);
    view->touchLock = 1;
    slide(&RoomCleaning::ToolOut, 0, 4);
    // The dustbin came in with the fourth slot's exit and takes garbage.
    EXPECT_EQ(view->dustbin->getPosition(), eng::Vec2(945, 88));
    EXPECT_EQ(view->dustbin->getTag(), 1);
    EXPECT_EQ(view->touchLock, 0);
    EXPECT_EQ(view->currentTool, 0);
    EXPECT_TRUE(view->guestNormal->isVisible());
    // The reminder comes 4 s after the fourth slot's exit.
    host->advance(2.8f);
    EXPECT_TRUE(view->guestNormal->isVisible());
    host->advance(0.2f);
    EXPECT_TRUE(view->guestSad->isVisible());
    EXPECT_FALSE(view->guestNormal->isVisible());
    EXPECT_EQ(view->guestCalm, 0);
    int glows = 0;
    for (eng::Node* child : view->getChildren()) {
        if (auto* system = dynamic_cast<eng::ParticleSystem*>(child)) {
            glows += system->getPosition() == view->garbage[1]->getPosition() ? 1 : 0;
        }
    }
    EXPECT_EQ(glows, 1);
}

TEST_F(GuestRoomFlowTest, TheLaterGroupsExitsOpenTheirNextStep) {
    host->advance(2.5f);
    slide(&RoomCleaning::ToolOut, 4, 4);
    EXPECT_EQ(view->curtainWindow->getTag(), 1);
    slide(&RoomCleaning::ToolOut, 8, 4);
    EXPECT_EQ(view->curtainWindow->getTag(), 4);
    view->fridgeZoom->setScale(1);
    slide(&RoomCleaning::ToolOut, 12, 2);
    host->advance(1.5f);
    EXPECT_FALSE(view->fridgeDust->isVisible());
    EXPECT_FLOAT_EQ(view->fridgeZoom->getScale(), 0);
    EXPECT_EQ(view->fridgeDoorOpen->getTag(), 1);
    EXPECT_EQ(view->touchLock, 0);
}

TEST_F(GuestRoomFlowTest, EightDistinctFlowersGrowHoweverManyDrawsThatTakes) {
    for (uint32_t seed : {1u, 7u, 42u}) {
        gametest::GameOptions options;
        options.host.seed = seed;
        view = nullptr;
        host.reset();
        host = std::make_unique<gametest::GameHost>(options);
        view = host->showLayer<RoomCleaning>();
        host->advance(2.5f);
        view->touchLock = 1;
        slide(&RoomCleaning::ToolOut, 14, 3);
        ASSERT_TRUE(host->runUntil([this] { return view->touchLock == 0; }, 30)) << "seed " << seed;
        int grown = 0;
        for (size_t i = 1; i <= 30; ++i) {
            grown += view->flower[i]->getOpacity() == 254 ? 1 : 0;
            if (i > 11) {
                EXPECT_NE(view->flower[i]->getOpacity(), 254) << "seed " << seed;
            }
        }
        EXPECT_EQ(grown, 8) << "seed " << seed;
        EXPECT_EQ(view->doneCount, 0);
        EXPECT_TRUE(view->dimmer->isVisible());
        EXPECT_EQ(plays("Button_Scale.mp3"), 8) << "seed " << seed;
        // The repetition has stopped: no ninth flower.
        host->advance(1);
        EXPECT_EQ(plays("Button_Scale.mp3"), 8) << "seed " << seed;
    }
}

TEST_F(GuestRoomFlowTest, OnlyAPendingHandOverGivesTheRoomBack) {
    host->advance(2.5f);
    view->touchLock = 1;
    view->scheduleUpdate();
    // A value of 2 from an earlier play is no hand-over.
    WashingViewChange = 2;
    host->advance(1);
    EXPECT_EQ(view->painting[1]->getTag(), 0);
    EXPECT_EQ(view->touchLock, 1);
    WashingViewChange = 1;
    host->frames(1);
    EXPECT_EQ(WashingViewChange, 2);
    EXPECT_EQ(view->painting[1]->getTag(), 1);
    host->advance(0.55f);
    EXPECT_EQ(view->touchLock, 0);
    EXPECT_EQ(Hand_Vilmo_Kes_View->hand->getPosition(), view->painting[1]->getPosition());
    // The poll is off: a later 1 is left alone.
    WashingViewChange = 1;
    host->frames(2);
    EXPECT_EQ(WashingViewChange, 1);
}

TEST_F(GuestRoomFlowTest, TheEndBringsTheNextButtonOnScreen) {
    view->ViewComplte(0);
    EXPECT_EQ(coin_Vilmo_Kes_View->nextButton->getPosition(), eng::Vec2(756, 693));
    EXPECT_EQ(plays("cheer.mp3"), 1);
}

}  // namespace
