// Room repair's tool pick-up, as a table: a press on the touched sprite at a
// waiting value hides the hint hand, plays the press sound, shows the tool
// (hiding a thumbnail, keeping the thread), remembers the tool's place as its
// home, locks taps and sets the in-use value. Each case puts the scene
// straight into its waiting value with the touched sprite at (500, 400).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;
using Pick = std::function<eng::Sprite*(RoomCleaningFixing&)>;

constexpr eng::Vec2 kTouchAt{500, 400};

struct PickUpCase {
    int waiting;
    int inUse;
    Pick touched;
    Pick tool;  // null: the touched sprite is the tool
    bool touchedStays = false;
};

// clang-format off
const PickUpCase kCases[] = {
    {0,  1,  [](auto& v) { return v.fallenBottle; },  [](auto& v) { return v.bottle; }},
    {2,  3,  [](auto& v) { return v.wiper; },         nullptr},
    {5,  6,  [](auto& v) { return v.detergent; },     nullptr},
    {7,  8,  [](auto& v) { return v.sponge; },        nullptr},
    {9,  10, [](auto& v) { return v.sponge; },        nullptr},
    {11, 12, [](auto& v) { return v.spray; },         nullptr},
    {13, 14, [](auto& v) { return v.napkin; },        nullptr},
    {29, 30, [](auto& v) { return v.thread; },        [](auto& v) { return v.needle; }, true},
    {33, 34, [](auto& v) { return v.vacuumThumb; },   [](auto& v) { return v.vacuum; }},
    {41, 42, [](auto& v) { return v.popupGlass; },    [](auto& v) { return v.roomGlass; }},
    {43, 44, [](auto& v) { return v.popupBulb; },     [](auto& v) { return v.roomBulb; }},
    {45, 46, [](auto& v) { return v.lampThumb; },     [](auto& v) { return v.roomLamp; }},
    {49, 50, [](auto& v) { return v.lumps[2]; },      [](auto& v) { return v.roomLumps[2]; }},
    {52, 53, [](auto& v) { return v.popupPillow; },   [](auto& v) { return v.roomPillow; }},
    {54, 55, [](auto& v) { return v.materialThumb; }, [](auto& v) { return v.material; }},
    {57, 58, [](auto& v) { return v.scissorsThumb; }, [](auto& v) { return v.scissors; }},
    {59, 60, [](auto& v) { return v.thread; },        [](auto& v) { return v.needle; }, true},
    {64, 65, [](auto& v) { return v.thread; },        [](auto& v) { return v.needle; }, true},
};
// clang-format on

TEST(RoomRepairPickUp, EveryToolIsTakenUpTheSameWay) {
    for (const PickUpCase& c : kCases) {
        SCOPED_TRACE("waiting " + std::to_string(c.waiting));
        gametest::GameHost host;
        RoomCleaningFixing* view = host.showLayer<RoomCleaningFixing>();
        ASSERT_NE(view, nullptr);
        view->step = c.waiting;
        view->busy = 0;
        eng::Sprite* touched = c.touched(*view);
        eng::Sprite* tool = c.tool ? c.tool(*view) : touched;
        touched->setPosition(kTouchAt);
        touched->setVisible(true);
        if (tool != touched) {
            tool->setVisible(false);
        }
        // A press beside the sprite takes nothing.
        host.press({kTouchAt.x, kTouchAt.y + touched->getBoundingBox().size.height});
        host.release({kTouchAt.x, kTouchAt.y + touched->getBoundingBox().size.height});
        ASSERT_EQ(view->step, c.waiting);
        host.audio().clearCalls();

        host.press(kTouchAt);
        EXPECT_EQ(view->step, c.inUse);
        EXPECT_EQ(view->busy, 1);
        EXPECT_EQ(view->toolHome, tool->getPosition());
        EXPECT_TRUE(tool->isVisible());
        if (tool != touched) {
            EXPECT_EQ(touched->isVisible(), c.touchedStays);
        }
        const auto effects = host.audio().effectsPlayed();
        EXPECT_NE(std::find(effects.begin(), effects.end(), "button_touch123.mp3"), effects.end());
        EXPECT_EQ(Hand_RoomCleaningFixing_View->hand->getPosition(), design::kParked);
    }
}

}  // namespace
