// The guest room's set-up: the widgets and their buttons, the guest by
// character, the locked start, the icon ad, the back key during the lock, and
// the hint arrows that double as drop targets.
#include <gtest/gtest.h>

#include <memory>

#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/AdSdkStandIn.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/coin_panal.h"
#include "game/widgets/vimor_Hand_Indication.h"
#include "level_fixture.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

using GuestRoomTest = leveltest::LevelTest<RoomCleaning>;

TEST_F(GuestRoomTest, SetUpBuildsTheMessyRoomLockedWithNoToolOnScreen) {
    EXPECT_EQ(view->touchLock, 1);
    EXPECT_EQ(Hand_Vilmo_Kes_View->getParent(), view);
    EXPECT_EQ(Hand_Vilmo_Kes_View->getLocalZOrder(), 21);
    EXPECT_EQ(coin_Vilmo_Kes_View->getLocalZOrder(), 20);
    EXPECT_EQ(coin_Vilmo_Kes_View->levelButton->getPosition(), eng::Vec2(960, 693));
    EXPECT_EQ(coin_Vilmo_Kes_View->moreGamesButton->getPosition(), eng::Vec2(856, 693));
    // The next button is parked off the screen until the level's end.
    EXPECT_LT(coin_Vilmo_Kes_View->nextButton->getPosition().y, 0);

    ASSERT_EQ(view->toolSlot.size(), 18u);
    for (int i = 1; i <= 17; ++i) {
        const eng::Sprite* slot = view->toolSlot[static_cast<size_t>(i)];
        const bool right = i >= 9 && i <= 14;
        EXPECT_FLOAT_EQ(slot->getPosition().x, right ? 1449 : -427) << "slot " << i;
        EXPECT_EQ(slot->isVisible(), !right) << "slot " << i;
        EXPECT_EQ(slot->getTag(), 0);
        const bool open = i == 1 || i == 5 || i == 9 || i == 13 || i == 15;
        EXPECT_EQ(view->toolLock[static_cast<size_t>(i)]->isVisible(), !open) << "lock " << i;
        EXPECT_EQ(view->toolThumb[static_cast<size_t>(i)]->getParent(), slot);
        EXPECT_FALSE(view->toolTick[static_cast<size_t>(i)]->isVisible());
    }
    EXPECT_EQ(view->thumbName[5], "KZMU_spray_thume.png");
    EXPECT_TRUE(view->thumbName[0].empty());
    EXPECT_TRUE(view->thumbName[18].empty());

    // The close-ups are layers at scale 0; the parked pieces wait right of the screen.
    for (eng::Layer* zoom : {view->drawerZoom, view->curtainZoom, view->blanketZoom, view->fridgeZoom}) {
        EXPECT_FLOAT_EQ(zoom->getScale(), 0);
        EXPECT_EQ(zoom->getLocalZOrder(), 3);
    }
    EXPECT_EQ(view->dustbin->getPosition(), eng::Vec2(1445, 88));
    EXPECT_EQ(view->basket->getPosition(), eng::Vec2(1386, 76));
    EXPECT_EQ(view->garbage.size(), 11u);
    EXPECT_EQ(view->cloth.size(), 5u);
    EXPECT_EQ(view->flower.size(), 31u);
    EXPECT_EQ(view->flower[30]->getPosition(), eng::Vec2(5300, 50));
    EXPECT_EQ(view->basketSpot[4], eng::Vec2(883, 127));
    // Hole 2 is closed to the drill until hole 1 is drilled; piece 2 waits for piece 1.
    EXPECT_FLOAT_EQ(view->drillHole[2]->getRotation(), 1);
    EXPECT_EQ(view->brokenPiece[2]->getOpacity(), 254);
    EXPECT_EQ(view->drawerShadow[3]->getOpacity(), 200);
    EXPECT_EQ(view->pillow[2]->getLocalZOrder(), 1);
}

TEST_F(GuestRoomTest, TheGuestStandsAndFacesByCharacter) {
    struct Case {
        int character;
        float x;
        bool mirrored;
    };
    for (const Case& c :
         {Case{1, 213, true}, Case{2, 248, true}, Case{3, 248, true}, Case{4, 213, false}, Case{5, 213, false}}) {
        whichCharacter = c.character;
        view = host->showLayer<RoomCleaning>();
        ASSERT_NE(view, nullptr);
        for (eng::Skeleton* guest : {view->guestNormal, view->guestHappy, view->guestSad}) {
            EXPECT_EQ(guest->getPosition(), eng::Vec2(c.x, 286)) << c.character;
            EXPECT_FLOAT_EQ(guest->getScaleX(), c.mirrored ? -1 : 1) << c.character;
            EXPECT_FLOAT_EQ(guest->getTimeScale(), 0.3f);
            EXPECT_FLOAT_EQ(guest->findSlot("Patto_Use")->color.a, 0);
        }
        EXPECT_TRUE(view->guestNormal->isVisible());
        EXPECT_FALSE(view->guestHappy->isVisible());
        EXPECT_FALSE(view->guestSad->isVisible());
        EXPECT_EQ(view->guestSad->getCurrentAnimationName(0), "sad");
    }
}

TEST_F(GuestRoomTest, TheIconAdFrameMovesInOnlyOverALoadedAdAndATallEnoughBanner) {
    struct Case {
        const char* loaded;
        const char* banner;
        bool shown;
    };
    for (const Case& c : {Case{"YES", "50", true}, Case{"NO", "50", false}, Case{"YES", "20", false}}) {
        options = {};
        options.iconLoaded = c.loaded;
        options.bannerHeight = c.banner;
        start();
        EXPECT_EQ(view->iconAdFrame->getPosition(), c.shown ? eng::Vec2(78, 656) : eng::Vec2(2078, 656))
            << c.loaded << " " << c.banner;
        EXPECT_EQ(view->iconAdFrame->getLocalZOrder(), 100);
        int shows = 0;
        for (const auto& call : host->sdk().calls()) {
            shows += call.method == "showIconAd" && call.arguments.size() == 4 && call.arguments[2] == 100 ? 1 : 0;
        }
        EXPECT_EQ(shows, c.shown ? 1 : 0);
        EXPECT_FLOAT_EQ(StoreiconadX, 78);
        EXPECT_FLOAT_EQ(StoreiconadY, 666);
    }
}

TEST_F(GuestRoomTest, AnyKeyDuringTheLockedStartOpensOnePopUp) {
    host->keyRelease(eng::KeyCode::Enter);
    EXPECT_EQ(open_check, 1);
    EXPECT_TRUE(host->director().isPaused());
    host->keyRelease(eng::KeyCode::Back);
    int popUps = 0;
    for (eng::Node* child : view->getChildren()) {
        popUps += dynamic_cast<Exit_PopUp_Ad_View*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(popUps, 1);
}

// The arrows that point at the drill's, screws' and other tools' targets are
// the targets' boxes, so where the hints put them and how big they are is a
// rule of the game.
TEST_F(GuestRoomTest, ArrowHintsStandOverTheirTargetsAndAreTheTargetBoxes) {
    view->ArrowHand(9);
    const eng::Sprite* first = Hand_Vilmo_Kes_View->arrow(1);
    EXPECT_EQ(first->getPosition(), view->drillHole[1]->getPosition() + eng::Vec2(0, 30));
    EXPECT_FLOAT_EQ(first->getScale(), 0.5f);
    EXPECT_TRUE(first->isFlippedY());
    EXPECT_EQ(first->getOpacity(), 255);
    // The picture is 70 x 90, so the box at scale 0.5 is 35 x 45.
    EXPECT_FLOAT_EQ(first->getBoundingBox().size.width, 35);
    EXPECT_FLOAT_EQ(first->getBoundingBox().size.height, 45);
    // Hole 2 starts as done: only hole 1 gets an arrow until it is drilled.
    EXPECT_EQ(Hand_Vilmo_Kes_View->arrow(2)->getPosition(), design::kParked);

    // Each-type hints mark every spot left, each on its own arrow.
    view->waterBroomDirt[1]->setRotation(1);
    view->waterBroomDirt[2]->setRotation(1);
    view->ArrowHand(7);
    EXPECT_EQ(Hand_Vilmo_Kes_View->arrow(3)->getPosition(), view->waterBroomDirt[3]->getPosition() + eng::Vec2(0, 60));
    EXPECT_EQ(Hand_Vilmo_Kes_View->arrow(2)->getPosition(), design::kParked);

    // No unfinished slot, no arrow.
    for (size_t i = 1; i < view->toolSlot.size(); ++i) {
        view->toolSlot[i]->setOpacity(254);
    }
    Hand_Vilmo_Kes_View->HideArrow2(1);
    view->ArrowHand(1);
    EXPECT_EQ(Hand_Vilmo_Kes_View->arrow(1)->getPosition(), design::kParked);
}

TEST_F(GuestRoomTest, TheGarbageHintFollowsTheFirstPieceLeftAndStopsWithTheLast) {
    view->OneWayHand(1);
    host->advance(0.55f);
    EXPECT_EQ(Hand_Vilmo_Kes_View->hand->getOpacity(), 255);
    Hand_Vilmo_Kes_View->HideHand();
    for (size_t i = 1; i < view->garbage.size(); ++i) {
        view->garbage[i]->setTag(i == 7 ? 0 : 10);
    }
    view->OneWayHand(1);
    EXPECT_EQ(Hand_Vilmo_Kes_View->hand->getPosition(), view->garbage[7]->getPosition());
    Hand_Vilmo_Kes_View->HideHand();
    view->garbage[7]->setTag(1);
    view->OneWayHand(1);
    host->advance(1);
    EXPECT_EQ(Hand_Vilmo_Kes_View->hand->getPosition(), design::kParked);
}

}  // namespace
