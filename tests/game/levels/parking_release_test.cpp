// The parking area's pick-up and early release, one table of cases over every
// tool: what shows while it is held, where it flies back, which effect stops,
// and the lock after it. Then the cables, held by their end or their socket,
// a second finger while something is held, and a hold the exit pop-up cuts off.
#include <string>
#include <vector>

#include "bots/Finger.h"
#include "engine/actions/DelayTime.h"
#include "engine/input/KeyCode.h"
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

// The exit pop-up cuts off the finger: whatever it held is let go as on a
// lift. A tool flies home with its loop stopped for good (the pop-up's no
// resumes only what was paused), a litter item flies back to its place, a
// cable's spark goes silent where it was, and a new finger elsewhere moves
// nothing.
TEST_F(ParkingTest, WhatTheExitPopUpCutsOffGoesHomeSilentAndStaysThere) {
    enum class Held { Tool, Litter, Cable };
    struct Case {
        Held held;
        int tool;          // for a tool
        const char* loop;  // the loop sound the hold starts; or null
    };
    const Case cases[] = {
        {Held::Tool, 2, "QW_fire_tool.mp3"},
        {Held::Tool, 4, "QM_ZJ_Drill_Machine.mp3"},
        {Held::Tool, 7, "QM_pipe_water.mp3"},
        {Held::Tool, 11, "cleaningSpray.mp3"},
        {Held::Tool, 15, nullptr},
        {Held::Litter, 1, nullptr},
        {Held::Cable, 0, "electric.mp3"},
    };
    const eng::Vec2 spot{500, 600};
    const eng::Vec2 away{520, 560};
    for (const Case& c : cases) {
        SCOPED_TRACE("case tool " + std::to_string(c.tool) + " held " + std::to_string(static_cast<int>(c.held)));
        start();
        host->advance(1.6f);
        // The first car, armed at the start, stands over the hose's corner.
        view->car[1]->setTag(100);
        eng::Node* held = nullptr;
        eng::Vec2 home;
        eng::Vec2 grip = spot;
        if (c.held == Held::Tool) {
            // The hose's picture is larger than the screen: it waits at its own
            // home, in the bottom left corner, and is taken by its visible corner.
            const bool hose = c.tool == 7;
            const eng::Vec2 thumbAt = hose ? view->toolPos[7] : spot;
            grip = hose ? thumbAt + eng::Vec2(500, 400) : spot;
            armThumbnail(view, c.tool, thumbAt);
            held = view->toolUse[static_cast<size_t>(c.tool)];
            home = hose ? grip + eng::Vec2(-500, -300) : view->toolPos[static_cast<size_t>(c.tool)];
        } else if (c.held == Held::Litter) {
            held = view->litter[1];
            held->setTag(-1);
            home = held->getPosition();
        } else {
            view->currentTool = Parking_View::kCableTool;
            view->cableEnd[1]->setTag(-1);
            view->cableEnd[1]->setPosition(spot);
            held = view->electricSpark;
        }
        host->press(c.held == Held::Litter ? centre(held) : grip);
        ASSERT_TRUE(view->isDragging);
        const unsigned loop = view->toolSoundId;
        if (c.loop != nullptr) {
            ASSERT_EQ(host->audio().effectFile(loop), c.loop);
        }
        host->frames(1);
        host->move(away);
        host->frames(1);
        host->keyRelease(eng::KeyCode::Back);
        ASSERT_EQ(open_check, 1);
        EXPECT_FALSE(view->isDragging);
        host->frames(2);
        const eng::Node* no = bots::topmostOnScreen(*host, "Exit_PopUp_NO.png");
        ASSERT_NE(no, nullptr);
        host->tap(host->centreOnScreen(no));
        host->release(away);
        ASSERT_EQ(open_check, 0);
        host->advance(0.6f);
        if (c.loop != nullptr) {
            EXPECT_EQ(host->audio().effectState(loop), Effect::Stopped);
        }
        if (c.held == Held::Cable) {
            // A loose cable's spark stays where the finger left it.
            EXPECT_TRUE(near(view->electricSpark->getPosition(), away));
            home = away;
        } else {
            EXPECT_TRUE(near(held->getPosition(), home));
        }
        if (c.held == Held::Tool) {
            EXPECT_FALSE(held->isVisible());
            EXPECT_TRUE(view->toolThumb[static_cast<size_t>(c.tool)]->isVisible());
        }
        // A new finger 200 units away (and off the thumbnail, which a finger
        // may take afresh) finds nothing held.
        eng::Vec2 fresh = away + eng::Vec2(0, -200);
        if (c.held == Held::Tool) {
            const eng::Rect thumb = view->toolThumb[static_cast<size_t>(c.tool)]->getBoundingBox();
            const float right = thumb.getMaxX() + 200;
            fresh = {right < 1000 ? right : thumb.getMinX() - 200, away.y};
        }
        host->press(fresh);
        EXPECT_FALSE(view->isDragging);
        host->frames(1);
        host->move(fresh + eng::Vec2(60, -60));
        host->frames(1);
        EXPECT_TRUE(near(held->getPosition(), home));
        host->release(fresh + eng::Vec2(60, -60));
    }
}

}  // namespace
