// The laundry under the exit pop-up: a finger holding a cloth, a tool or a
// package when the back key is pressed has its touch cut off. Whatever it held
// goes home as on a lift, its loop sound stops, and the next finger starts
// fresh instead of dragging it from where it was left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "bots/Finger.h"
#include "engine/input/KeyCode.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Sprite.h"
#include "laundry_fixture.h"

namespace {

using laundry_test::eng::Vec2;
using CW = Cloth_Washing;

struct Case {
    const char* name;
    int ready;                                // the step the bot plays to
    std::function<CW::Sprite*(CW&)> held;     // what the finger takes
    std::function<CW::Sprite*(CW&)> pressOn;  // where it takes it (a thumbnail, or the thing itself)
    std::function<Vec2(CW&)> over;            // where the finger moves it, in the layer's space
    std::function<unsigned(CW&)> loop;        // its loop sound's id, or none
    std::function<bool(CW&)> inHand;
};

TEST(LaundryCancel, WhatTheFingerHeldWhenThePopUpOpenedGoesHomeWithItsLoopStopped) {
    const Case cases[] = {
        {"floor cloth", 1, [](CW& v) { return v.floorCloths[1]; }, [](CW& v) { return v.floorCloths[1]; },
         [](CW&) {
             return Vec2{500, 450};
         },
         nullptr, [](CW& v) { return v.floorClothState[1] == 1; }},
        {"stain liquid", 3, [](CW& v) { return v.liquidBottles[1]; }, [](CW& v) { return v.liquidThumb; },
         [](CW&) {
             return Vec2{700, 200};
         },
         nullptr, [](CW& v) { return v.step == 4; }},
        {"dryer", 129, [](CW& v) { return v.dryer; }, [](CW& v) { return v.dryerThumb; },
         [](CW& v) {
             return v.hangShadows[1]->getPosition() + Vec2{140, -65};
         },
         [](CW& v) { return v.dryerSoundId; }, [](CW& v) { return v.step == 130; }},
        {"iron", 134, [](CW& v) { return v.iron; }, [](CW& v) { return v.iron; },
         [](CW& v) { return v.wrinkles[1]->getPosition(); }, [](CW& v) { return v.ironSoundId[1]; },
         [](CW& v) { return v.step == 135; }},
        {"package", 184, [](CW& v) { return v.packages[1]; }, [](CW& v) { return v.packages[1]; },
         [](CW&) {
             return Vec2{500, 300};
         },
         nullptr, [](CW& v) { return v.packageState[1] == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gametest::GameHost host(gametest::tabletUnderBanner(laundry_test::kLaundrySeed));
        CW* view = laundry_test::playTo(host, c.ready);
        ASSERT_NE(view, nullptr);
        const auto screenOf = [&](auto at) {
            if constexpr (std::is_same_v<decltype(at), Vec2>) {
                return view->convertToWorldSpace(at);
            } else {
                return host.centreOnScreen(at);
            }
        };
        CW::Sprite* held = c.held(*view);
        const Vec2 home = c.pressOn(*view)->getPosition();
        const Vec2 over = screenOf(c.over(*view));
        host.press(screenOf(c.pressOn(*view)));
        for (int i = 0; i < 3; ++i) {
            host.move(over + Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
            host.frames(1);
        }
        ASSERT_TRUE(c.inHand(*view));
        host.keyRelease(engine::KeyCode::Back);
        host.frames(2);
        const engine::Node* no = bots::topmostOnScreen(host, "Exit_PopUp_NO.png");
        ASSERT_NE(no, nullptr);
        host.tap(host.centreOnScreen(no));
        host.release(over);
        host.advance(1.1f);

        EXPECT_FALSE(c.inHand(*view));
        EXPECT_NEAR(held->getPosition().x, home.x, 0.01f);
        EXPECT_NEAR(held->getPosition().y, home.y, 0.01f);
        if (c.loop) {
            EXPECT_EQ(host.audio().effectState(c.loop(*view)), engine::AudioRecorder::EffectState::Stopped);
        }
        const Vec2 elsewhere = screenOf(home + Vec2{0, 200});
        host.press(elsewhere);
        host.move(elsewhere + Vec2{30, 0});
        host.frames(1);
        EXPECT_NEAR(held->getPosition().x, home.x, 0.01f) << "a new finger elsewhere leaves it";
        host.release(elsewhere + Vec2{30, 0});
    }
}

}  // namespace
