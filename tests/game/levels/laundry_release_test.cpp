// The laundry's early release as one table: for every held value, letting go
// puts the step back to its ready value, plays the return sound once, flies
// the tool home, hides it there or leaves it in view, brings its thumbnail or
// basket cloth back after 0.5 s, and restarts the hint where the phase does.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/nodes/Sprite.h"
#include "laundry_fixture.h"

namespace {

using laundry_test::eng::Vec2;
using CW = Cloth_Washing;

struct Case {
    int held;
    std::function<CW::Sprite*(CW&)> tool;
    std::function<CW::Sprite*(CW&)> comesBack;  // the thumbnail or basket cloth shown again, or none
    bool hidesAtHome;
    bool hint;
};

TEST(LaundryRelease, EveryHeldToolGoesHomeAndItsStepGoesBack) {
    const auto none = std::function<CW::Sprite*(CW&)>();
    const Case cases[] = {
        {4, [](CW& v) { return v.liquidBottles[1]; }, [](CW& v) { return v.liquidThumb; }, true, true},
        {16, [](CW& v) { return v.liquidBottles[1]; }, [](CW& v) { return v.liquidThumb; }, true, true},
        {7, [](CW& v) { return v.brush; }, [](CW& v) { return v.brushThumb; }, true, true},
        {19, [](CW& v) { return v.brush; }, [](CW& v) { return v.brushThumb; }, true, true},
        {24, [](CW& v) { return v.drumCloths[10]; }, none, false, true},
        {69, [](CW& v) { return v.drumCloths[1]; }, none, false, true},
        {78, [](CW& v) { return v.colourBottles[1]; }, [](CW& v) { return v.colourBottleThumb; }, true, true},
        {81, [](CW& v) { return v.whiteBottles[1]; }, [](CW& v) { return v.whiteBottleThumb; }, true, true},
        {86, [](CW& v) { return v.spoon; }, none, false, false},
        {100, [](CW& v) { return v.hangCloths[1]; }, [](CW& v) { return v.whitePiles[1]; }, true, false},
        {127, [](CW& v) { return v.hangCloths[10]; }, [](CW& v) { return v.colourPiles[5]; }, true, false},
        {130, [](CW& v) { return v.dryer; }, [](CW& v) { return v.dryerThumb; }, true, false},
        {135, [](CW& v) { return v.iron; }, none, false, false},
        {155, [](CW& v) { return v.iron; }, none, false, false},
    };
    gametest::GameHost host(gametest::tabletUnderBanner(5));
    host.launch();
    LEVELNO = 5;
    for (const Case& c : cases) {
        auto* view = host.showLayer<CW>();
        ASSERT_NE(view, nullptr);
        view->stopAllActions();  // no intro: the step is set by hand
        view->step = c.held;
        view->toolHome = {300, 200};
        CW::Sprite* tool = c.tool(*view);
        tool->setVisible(true);
        tool->setPosition({600, 500});
        if (c.comesBack) {
            c.comesBack(*view)->setVisible(false);
        }
        host.audio().clearCalls();
        const Vec2 blank = view->convertToWorldSpace(Vec2{512, 20});
        host.press(blank);
        host.release(blank);
        EXPECT_EQ(view->step, c.held - 1) << "held " << c.held;
        EXPECT_EQ(host.audio().effectsPlayed(), std::vector<std::string>{"general_tools_back_to_place.mp3"})
            << "held " << c.held;
        host.advance(0.55f);
        EXPECT_NEAR(tool->getPosition().x, 300, 0.01f) << "held " << c.held;
        EXPECT_NEAR(tool->getPosition().y, 200, 0.01f) << "held " << c.held;
        EXPECT_EQ(tool->isVisible(), !c.hidesAtHome) << "held " << c.held;
        if (c.comesBack) {
            EXPECT_TRUE(c.comesBack(*view)->isVisible()) << "held " << c.held;
        }
        EXPECT_EQ(view->hintHand->isVisible(), c.hint) << "held " << c.held;
    }
}

}  // namespace

namespace {

// An object of a flag-driven job let go away from its target flies back to its
// place; taken again on the way and let go once more, it goes to that same
// place, not to the point where the finger caught it.
TEST(LaundryRelease, AFlagJobsObjectTakenAgainInFlightKeepsItsPlace) {
    struct FlagCase {
        const char* name;
        int ready;
        std::function<CW::Sprite*(CW&)> object;
        std::function<bool(CW&)> held;
    };
    const FlagCase cases[] = {
        {"floor cloth", 1, [](CW& v) { return v.floorCloths[1]; }, [](CW& v) { return v.floorClothState[1] == 1; }},
        {"dry cloth", 132, [](CW& v) { return v.hangCloths[1]; }, [](CW& v) { return v.takeDownState[1] == 1; }},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        gametest::GameHost host(gametest::tabletUnderBanner(laundry_test::kLaundrySeed));
        CW* view = laundry_test::playTo(host, c.ready);
        ASSERT_NE(view, nullptr);
        CW::Sprite* object = c.object(*view);
        const Vec2 place = object->getPosition();
        const auto dragTo = [&](Vec2 to) {
            const Vec2 from = host.centreOnScreen(object);
            host.press(from);
            ASSERT_TRUE(c.held(*view));
            for (int i = 1; i <= 3; ++i) {
                host.move(from + (view->convertToWorldSpace(to) - from) * (static_cast<float>(i) / 3.0f));
                host.frames(1);
            }
            host.release(view->convertToWorldSpace(to));
        };
        dragTo(place + Vec2{0, 250});
        host.advance(0.2f);
        dragTo(place + Vec2{150, 200});
        host.advance(0.6f);
        EXPECT_NEAR(object->getPosition().x, place.x, 0.5f);
        EXPECT_NEAR(object->getPosition().y, place.y, 0.5f);
    }
}

}  // namespace
