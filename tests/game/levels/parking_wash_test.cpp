// The parking area's car wash: the soap and the rinse go by the bubbles'
// tags, one bubble a move, the first in order under the contact point.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Sprite.h"
#include "game/widgets/Layout.h"
#include "parking_fixture.h"

namespace {

namespace eng = engine;

struct ParkingWashTest : ParkingTest {
    // Brings tool `tool` in and holds it at `grab`, or on its landed thumbnail.
    void holdTool(int tool, std::optional<eng::Vec2> grab = std::nullopt) {
        view->Enter_Tool(tool, 0);
        ASSERT_TRUE(host->runUntil(
            [this, tool] { return view->toolThumb[static_cast<size_t>(tool)]->getNumberOfRunningActions() == 0; }, 2));
        host->advance(0.6f);
        host->press(grab ? *grab : centre(view->toolThumb[static_cast<size_t>(tool)]));
        host->frames(1);
        ASSERT_TRUE(view->isDragging);
        ASSERT_EQ(view->currentTool, tool);
    }
    // Moves the held tool so that its contact point, `offset` from the finger, lands on `point`.
    void contactAt(eng::Vec2 point, eng::Vec2 offset, float wiggle = 0) {
        host->move(point - offset + eng::Vec2(wiggle, 0));
        host->frames(1);
    }
    long plays(const std::string& file) {
        const auto& played = host->audio().effectsPlayed();
        return std::count(played.begin(), played.end(), file);
    }
};

TEST_F(ParkingWashTest, SoapAndRinseWorkOneBubbleAMoveByTag) {
    // Both hoses wait off screen in the game, but their big pictures would
    // cover the soap here: the first is done and the second not yet armed.
    view->toolThumb[7]->setTag(100);
    view->toolThumb[9]->setTag(100);
    // The first car, armed from the set-up, would take the touch instead.
    view->car[1]->setTag(100);
    const eng::Vec2 first = view->bubble[1]->getPosition();
    view->bubble[2]->setPosition(first);
    // The soap's contact point rides 120 above the finger.
    holdTool(8);
    ASSERT_FALSE(HasFatalFailure());
    const eng::Vec2 soap{0, 120};
    // The pick-up's 0.3 s lock would hold the soap sound back.
    host->advance(0.35f);
    contactAt(first, soap);
    EXPECT_EQ(view->bubble[1]->getTag(), 100);
    EXPECT_EQ(view->bubble[2]->getTag(), -1);
    EXPECT_EQ(view->bubble[1]->getOpacity(), 255);
    contactAt(first, soap, 1);
    EXPECT_EQ(view->bubble[2]->getTag(), 100);
    // Both soaped: the next move there does nothing, and the soap sound played once.
    contactAt(first, soap, -1);
    EXPECT_EQ(view->stepCounter, 2);
    EXPECT_EQ(plays("PV_soap_rubbing.mp3"), 1);
    host->release(first - soap);
    host->advance(1);

    // The rinsing hose's contact point rides 120 right of and 80 above the finger.
    view->currentTool = 0;
    view->stepCounter = 0;
    view->toolThumb[8]->setTag(200);
    view->toolThumb[9]->setTag(-1);
    holdTool(9, layout::at({72.11f, 280.8f}));
    ASSERT_FALSE(HasFatalFailure());
    const eng::Vec2 hose{120, 80};
    const int dirt = view->burnSpot[2]->getOpacity();
    // A clean bubble is not rinsed.
    contactAt(view->bubble[3]->getPosition(), hose);
    EXPECT_EQ(view->bubble[3]->getTag(), -1);
    EXPECT_EQ(view->stepCounter, 0);
    contactAt(first, hose);
    EXPECT_EQ(view->bubble[1]->getTag(), 200);
    EXPECT_FLOAT_EQ(view->bubble[1]->getScale(), 0);
    EXPECT_EQ(view->bubble[2]->getTag(), 100);
    EXPECT_EQ(view->burnSpot[2]->getOpacity(), std::max(0, dirt - 8));
    EXPECT_EQ(view->stepCounter, 1);
}

}  // namespace
