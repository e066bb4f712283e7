// The parking area's pick-up and early release, one table of cases over every
// tool: what shows while it is held, where it flies back, which effect stops,
// and the lock after it. Then the cables, held by their end or their socket,
// and a second finger while something is held.
#include <string>
#include <vector>

#include "engine/actions/DelayTime.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ParticleSystem.h"
#include "game/app/Globals.h"
#include "game/widgets/Hand_Indication.h"
#include "parking_fixture.h"

namespace {

namespace eng = engine;
using Effect = eng::AudioRecorder::EffectState;

// Arms tool `t` as if its turn had come: at a reachable spot, white, tag -1.
void armThumbnail(Parking_View* view, int t, eng::Vec2 at) {
    eng::Sprite* thumb = view->toolThumb[static_cast<size_t>(t)];
    thumb->stopAllActions();
    thumb->setPosition(at);
    thumb->setColor(eng::Color3B::WHITE);
    thumb->setTag(-1);
}

TEST_F(ParkingTest, EveryToolLetGoEarlyFliesHomeAndStopsWhatItStarted) {
    struct Case {
        int tool;
        eng::ParticleSystem* Parking_View::*effect;  // shown while held, stopped at release; or null
        const char* loop;                            // its looping sound; or null
    };
    const Case cases[] = {
        {2, &Parking_View::extinguisherSpray, "QW_fire_tool.mp3"},
        {3, nullptr, nullptr},
        {4, nullptr, "QM_ZJ_Drill_Machine.mp3"},
        {5, nullptr, nullptr},
        {6, nullptr, nullptr},
        {7, &Parking_View::hoseSpray, "QM_pipe_water.mp3"},
        {8, &Parking_View::soapBubbles, nullptr},
        {9, &Parking_View::hoseRinse, "QM_pipe_water.mp3"},
        {10, nullptr, nullptr},
        {11, &Parking_View::sprayMist, "cleaningSpray.mp3"},
        {12, nullptr, nullptr},
        {13, nullptr, nullptr},
        {14, nullptr, nullptr},
        {15, nullptr, nullptr},
        {16, nullptr, nullptr},
        {17, nullptr, nullptr},
        {18, nullptr, nullptr},
    };
    const eng::Vec2 spot{500, 600};
    for (const Case& c : cases) {
        SCOPED_TRACE("tool " + std::to_string(c.tool));
        start();
        const size_t t = static_cast<size_t>(c.tool);
        armThumbnail(view, c.tool, spot);
        host->press(spot);
        ASSERT_TRUE(view->isDragging);
        ASSERT_EQ(view->currentTool, c.tool);
        EXPECT_FALSE(idle());
        // Only the guest's towel keeps its thumbnail in view while it is out.
        EXPECT_EQ(view->toolThumb[t]->isVisible(), c.tool == 15);
        EXPECT_TRUE(view->toolUse[t]->isVisible());
        const bool hose = c.tool == 7 || c.tool == 9;
        EXPECT_EQ(view->toolUse[t]->getPosition(), hose ? spot + eng::Vec2(-500, -300) : spot);
        if (c.effect != nullptr) {
            EXPECT_TRUE((view->*c.effect)->isVisible());
            EXPECT_TRUE((view->*c.effect)->isActive());
        }
        const unsigned loop = view->toolSoundId;
        if (c.loop != nullptr) {
            EXPECT_EQ(host->audio().effectFile(loop), c.loop);
        }
        host->frames(1);
        host->move({520, 560});
        host->frames(1);
        host->audio().clearCalls();
        host->release({520, 560});
        EXPECT_FALSE(view->isDragging);
        EXPECT_EQ(host->audio().effectsPlayed(), std::vector<std::string>{"tool_back_to_place.mp3"});
        if (c.loop != nullptr) {
            EXPECT_EQ(host->audio().effectState(loop), Effect::Stopped);
        }
        if (c.effect != nullptr) {
            EXPECT_FALSE((view->*c.effect)->isVisible());
            EXPECT_FALSE((view->*c.effect)->isActive());
        }
        if (c.tool == 4) {
            EXPECT_EQ(view->drillBody->getNumberOfRunningActions(), 0u);
            EXPECT_FALSE(view->dustBurst->isVisible());
        }
        EXPECT_EQ(view->hotSpot->getPosition(), eng::Vec2(10000, 10000));
        // The hoses go back to where they were first put under the finger.
        host->advance(0.45f);
        EXPECT_FALSE(idle());
        host->advance(0.1f);
        EXPECT_TRUE(idle());
        EXPECT_EQ(view->toolUse[t]->getPosition(), hose ? view->hoseGrabPos : view->toolPos[t]);
        EXPECT_FALSE(view->toolUse[t]->isVisible());
        EXPECT_TRUE(view->toolThumb[t]->isVisible());
    }
}

TEST_F(ParkingTest, AThumbnailIsTakenOnlyArmedAtFullOpacityAndWhileTheSceneIsIdle) {
    armThumbnail(view, 13, {500, 600});
    view->toolThumb[13]->setOpacity(254);
    host->tap({500, 600});
    EXPECT_FALSE(view->isDragging);
    view->toolThumb[13]->setOpacity(255);
    view->background->runAction(eng::DelayTime::create(0.2f));
    host->tap({500, 600});
    EXPECT_FALSE(view->isDragging);
    host->advance(0.25f);
    host->press({500, 600});
    EXPECT_TRUE(view->isDragging);
}

struct ParkingCableTest : ParkingTest {
    void SetUp() override {
        ParkingTest::SetUp();
        view->currentTool = Parking_View::kCableTool;
        for (int i = 1; i <= 3; ++i) {
            view->cableEnd[static_cast<size_t>(i)]->setTag(-1);
            view->socket[static_cast<size_t>(i)]->setTag(-1);
        }
    }
    [[nodiscard]] std::vector<unsigned> sparks() const {
        std::vector<unsigned> ids;
        for (unsigned id : host->audio().playingEffects()) {
            if (host->audio().effectFile(id) == "electric.mp3") {
                ids.push_back(id);
            }
        }
        return ids;
    }
};

// One touch over the markers of two cables takes the first cable only: taking
// the second too would start a second loop whose id is lost at once.
TEST_F(ParkingCableTest, OneTouchOverTwoCablesTakesTheFirstAndStartsOneLoop) {
    view->socket[2]->setPosition(view->cableEnd[1]->getPosition());
    host->press(view->cableEnd[1]->getPosition());
    EXPECT_EQ(view->heldCable, 1);
    ASSERT_EQ(sparks().size(), 1u);
    EXPECT_EQ(sparks()[0], view->toolSoundId);
    host->move({300, 300});
    EXPECT_EQ(view->electricSpark->getPosition(), eng::Vec2(300, 300));
    host->release({300, 300});
    EXPECT_TRUE(sparks().empty());
    // The spark stays where the finger was, and the cable stays chosen.
    EXPECT_EQ(view->electricSpark->getPosition(), eng::Vec2(300, 300));
    EXPECT_EQ(view->heldCable, 1);
}

TEST_F(ParkingCableTest, ACableIsTakenByItsSocketToo) {
    host->press(view->socket[3]->getPosition());
    EXPECT_EQ(view->heldCable, 3);
    EXPECT_TRUE(view->isDragging);
    EXPECT_TRUE(view->electricSpark->isVisible());
}

// The handlers keep no touch identity: a second finger picks nothing up while
// something is held, drives what is held, and its release returns it.
TEST_F(ParkingTest, ASecondFingerWhileAToolIsHeldPicksNothingUpAndReturnsIt) {
    armThumbnail(view, 13, {500, 600});
    armThumbnail(view, 16, {700, 600});
    host->press({500, 600}, 0);
    host->advance(0.35f);
    host->press({700, 600}, 1);
    EXPECT_EQ(view->currentTool, 13);
    EXPECT_TRUE(view->toolThumb[16]->isVisible());
    host->move({600, 300}, 1);
    EXPECT_EQ(view->toolUse[13]->getPosition(), eng::Vec2(650, 400));
    host->release({600, 300}, 1);
    EXPECT_FALSE(view->isDragging);
    host->release({500, 600}, 0);
    host->advance(0.55f);
    EXPECT_EQ(view->toolUse[13]->getPosition(), view->toolPos[13]);
    EXPECT_TRUE(view->toolThumb[13]->isVisible());
}

}  // namespace
