// Plays level 9, the parking area, the way a child would, from its set-up to
// its end: taps the five cars away in turn, drags the extinguisher over each
// fire, drags the four pieces of litter into the bin, repairs the wall pipe in
// its close-up with tools 3 to 6, turns the valve wheel twice, and washes the
// fire places and the car with tools 7 to 12, joins the three cables of the
// light board, treats the injured guest with tools 13 to 18, watches the
// ending and leaves through the exit pop-up. Every touch lands on the picture it means,
// found on screen, and goes through the banner squeeze.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/LevelTable.h"
#include "game/levels/parking/Parking_View.h"
#include "game/shell/Level_Scene.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

// Shown on screen: visible with every ancestor, not scaled away, and standing
// inside the screen, where a finger can reach it.
bool onScreen(const eng::Node* node, eng::Vec2 centre) {
    for (const eng::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible() || n->getScaleX() == 0 || n->getScaleY() == 0) {
            return false;
        }
    }
    return centre.x >= 0 && centre.x <= 1024 && centre.y >= 0 && centre.y <= 768;
}

class ParkingBot {
public:
    explicit ParkingBot(gametest::GameHost& host) : m_host(host) {}

    Parking_View* scene() const {
        eng::Scene* running = m_host.director().getRunningScene();
        return running != nullptr && running->getChildrenCount() == 1
                   ? dynamic_cast<Parking_View*>(running->getChildren()[0])
                   : nullptr;
    }
    Parking_View& view() const { return *scene(); }

    // The topmost picture on screen with this name.
    eng::Node* find(const std::string& picture) const {
        eng::Node* found = nullptr;
        for (eng::Node* node : m_host.findByPicture(picture)) {
            if (onScreen(node, m_host.centreOnScreen(node))) {
                found = node;
            }
        }
        return found;
    }
    // Where the picture is, once it is on screen and has stopped moving.
    // Pictures that pulse for ever (the litter) are taken as they are.
    eng::Vec2 where(const std::string& picture, bool waitToLand = true) const {
        const bool landed = m_host.runUntil(
            [this, &picture, waitToLand] {
                eng::Node* node = find(picture);
                return node != nullptr && (!waitToLand || node->getNumberOfRunningActions() == 0);
            },
            5);
        EXPECT_TRUE(landed) << picture << " is not on screen";
        eng::Node* node = find(picture);
        return node != nullptr ? m_host.centreOnScreen(node) : eng::Vec2{};
    }

    // Waits, as a child waits for the scene to settle, until `armed` holds
    // tag -1, nothing is held and the busy lock is off.
    void waitFor(const eng::Node* armed, const char* what, float seconds = 10) {
        ASSERT_TRUE(m_host.runUntil(
            [this, armed] {
                return armed->getTag() == -1 && !view().isDragging &&
                       view().background->getNumberOfRunningActions() == 0;
            },
            seconds))
            << "waiting for " << what;
    }

    // Where a point of the parking area is drawn on the screen, which the
    // banner squeeze lowers.
    eng::Vec2 screenOf(eng::Vec2 roomPoint) const { return view().convertToWorldSpace(roomPoint); }

    void tap(eng::Vec2 point) {
        m_host.tap(point);
        m_host.frames(1);
    }
    void press(eng::Vec2 point) {
        m_finger = point;
        m_host.press(point);
        m_host.frames(1);
    }
    // Carries what is held to `target` in a few moves, one a frame.
    void carryTo(eng::Vec2 target, int moves = 4) {
        const eng::Vec2 from = m_finger;
        for (int i = 1; i <= moves; ++i) {
            m_finger = from + (target - from) * (static_cast<float>(i) / static_cast<float>(moves));
            m_host.move(m_finger);
            m_host.frames(1);
        }
    }
    void release() {
        m_host.release(m_finger);
        m_host.frames(1);
    }

    void cars() {
        Parking_View& v = view();
        for (int k = 1; k <= 5; ++k) {
            waitFor(v.car[static_cast<size_t>(k)], "a car");
            tap(where("PV_Car_Extra_" + std::to_string(k) + ".png"));
            ASSERT_EQ(v.tappedCar, k);
            EXPECT_EQ(v.carIndex, k + 1);
        }
    }

    // The extinguisher's contact point rides 100 left of and 180 above the
    // finger: the finger goes below and right of each fire.
    void fires() {
        Parking_View& v = view();
        for (int put = 1; put <= 4; ++put) {
            waitFor(v.toolThumb[2], "the extinguisher");
            press(where("PV_Thumb_Tool_2.png"));
            ASSERT_TRUE(v.isDragging);
            ASSERT_EQ(v.currentTool, 2);
            int fire = 1;
            while (v.fireSpot[static_cast<size_t>(fire)]->getTag() != -1) {
                ++fire;
            }
            const eng::Vec2 spot = v.fireSpot[static_cast<size_t>(fire)]->getPosition();
            carryTo(screenOf(spot + eng::Vec2(100, -180)));
            EXPECT_EQ(v.fireSpot[static_cast<size_t>(fire)]->getTag(), 10) << "fire " << fire;
            EXPECT_FALSE(v.isDragging);
            release();
        }
        EXPECT_TRUE(m_host.runUntil([&v] { return v.litter[1]->getTag() == -1; }, 10)) << "the bin never came";
        EXPECT_EQ(m_host.audio().effectState(v.fireSoundId), eng::AudioRecorder::EffectState::Stopped);
    }

    // A carried item rides 110 above the finger; the bin's mouth is at (58..168, 108..158).
    void litter() {
        Parking_View& v = view();
        for (int i = 1; i <= 4; ++i) {
            eng::Sprite* item = v.litter[static_cast<size_t>(i)];
            waitFor(item, "a piece of litter");
            press(where("PV_Tool_1_Dirt_" + std::to_string(i) + ".png", false));
            ASSERT_EQ(v.heldLitter, i);
            carryTo(screenOf({113, 23}));
            EXPECT_EQ(item->getTag(), 10) << "litter " << i;
            release();
        }
        EXPECT_TRUE(m_host.runUntil([&v] { return v.wallPipe->getTag() == -1; }, 5)) << "the pipe was never armed";
        // Once every fall has ended, the bin is gone and the arrow still hops on the pipe.
        m_host.advance(1);
        EXPECT_FLOAT_EQ(v.toolUse[1]->getScale(), 0);
        EXPECT_TRUE(Hand_Parking_View->singleArrow->isVisible());
        EXPECT_NEAR(Hand_Parking_View->singleArrow->getPosition().x, v.wallPipe->getPosition().x, 0.01f);
    }

    void wallPipe() {
        Parking_View& v = view();
        tap(where("PV_Water_Pipe.png"));
        EXPECT_EQ(v.wallPipe->getTag(), 20);
        EXPECT_FALSE(Hand_Parking_View->singleArrow->isVisible());
    }

    // Rubs on the spot with moves alternating by one pixel, so every move counts.
    void rub(eng::Vec2 target, int moves) {
        for (int i = 0; i < moves && view().isDragging; ++i) {
            m_finger = target + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0);
            m_host.move(m_finger);
            m_host.frames(1);
        }
    }
    // Picks tool `tool` up from its thumbnail once it is armed.
    void pickUp(int tool) {
        Parking_View& v = view();
        waitFor(v.toolThumb[static_cast<size_t>(tool)], ("tool " + std::to_string(tool)).c_str());
        press(where(v.thumbFile[static_cast<size_t>(tool)]));
        ASSERT_TRUE(v.isDragging) << "tool " << tool;
        ASSERT_EQ(v.currentTool, tool);
    }

    // In the close-up: the cloth (carried 120 above the finger) rubs the dirt
    // off, the drill (contact 140 right of and 25 above the finger) and the
    // new part meet the old part, and the glue (contact 65 left of and 100
    // above) meets the fitted part.
    void pipeRepair() {
        Parking_View& v = view();
        pickUp(3);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const eng::Vec2 dirt = v.pipeDirtShadow->getPosition();
        carryTo(screenOf(dirt - eng::Vec2(0, 120)));
        rub(screenOf(dirt - eng::Vec2(0, 120)), 400);
        EXPECT_FALSE(v.isDragging) << "the dirt is still on";
        EXPECT_EQ(v.pipePopupDirt->getOpacity(), 0);
        release();

        const eng::Vec2 oldPart =
            v.convertToNodeSpace(v.pipePopup->convertToWorldSpace(v.pipePopupPart->getPosition()));
        pickUp(4);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        carryTo(screenOf(oldPart - eng::Vec2(140, 25)));
        EXPECT_FALSE(v.isDragging) << "the drill missed the old part";
        release();

        pickUp(5);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        carryTo(screenOf(oldPart - eng::Vec2(0, 120)));
        EXPECT_FALSE(v.isDragging) << "the new part missed its place";
        release();

        pickUp(6);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        carryTo(screenOf(v.toolUse[5]->getPosition() - eng::Vec2(-65, 100)));
        EXPECT_FALSE(v.isDragging) << "the glue missed the fitted part";
        release();
    }

    // The valve spot is invisible: the child taps where the arrow hops, then
    // the cap twice.
    void wheel() {
        Parking_View& v = view();
        waitFor(v.wheelSpot, "the valve spot");
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_FLOAT_EQ(v.pipePopup->getScale(), 0);
        EXPECT_FALSE(v.wallPipe->isVisible() && v.wallPipe->getOpacity() > 0);
        tap(screenOf(Hand_Parking_View->singleArrow->getPosition()));
        EXPECT_EQ(v.wheelSpot->getTag(), 20);
        for (int turn = 1; turn <= 2; ++turn) {
            waitFor(v.wheelCap, "the cap");
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            tap(where("PV_Top_Rounder.png"));
            EXPECT_EQ(v.wheelCap->getTag(), 10) << "turn " << turn;
        }
        EXPECT_TRUE(m_host.runUntil(
            [&v] {
                return v.toolThumb[7]->getNumberOfRunningActions() == 0 &&
                       v.toolThumb[7]->getPosition() == v.toolPos[7];
            },
            8))
            << "the hose never came";
        EXPECT_EQ(v.wheelPopup->getScale(), 0);
    }

    // Rubs the held tool's contact point over `target` until `done` says so
    // or the tool is no longer held. Where the contact point rides from the
    // finger is read off the first move.
    template <typename Done>
    void work(const eng::Node* target, Done done, int moves = 400) {
        Parking_View& v = view();
        const eng::Vec2 offset = v.hotSpot->getPosition() - v.convertToNodeSpace(m_finger);
        const eng::Vec2 aim = screenOf(target->getPosition() - offset);
        carryTo(aim, 2);
        for (int i = 0; i < moves && v.isDragging && !done(); ++i) {
            m_finger = aim + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0);
            m_host.move(m_finger);
            m_host.frames(1);
        }
    }
    // Picks the hose up where the hand hint starts: its thumbnail stands
    // mostly off screen.
    void pickUpHose(int tool) {
        Parking_View& v = view();
        waitFor(v.toolThumb[static_cast<size_t>(tool)], "the hose");
        ASSERT_TRUE(m_host.runUntil(
            [&v, tool] { return v.toolThumb[static_cast<size_t>(tool)]->getNumberOfRunningActions() == 0; }, 5));
        press(screenOf(layout::at({72.11f, 280.8f})));
        ASSERT_TRUE(v.isDragging) << "hose " << tool;
        ASSERT_EQ(v.currentTool, tool);
        carryTo(m_finger + eng::Vec2(2, 0), 1);
    }
    // Works each target of a family in turn, as the arrow shows them.
    template <typename Ready>
    void workAll(std::vector<eng::Sprite*>& family, Ready ready) {
        for (size_t i = 1; i < family.size() && view().isDragging; ++i) {
            eng::Sprite* target = family[i];
            if (ready(target)) {
                work(target, [&] { return !ready(target); });
            }
        }
    }

    void carWash() {
        Parking_View& v = view();
        auto notClear = [](const eng::Sprite* s) { return s->getOpacity() != 0; };
        pickUpHose(7);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        workAll(v.fireSpot, notClear);
        EXPECT_FALSE(v.isDragging) << "the fire places are not washed";
        release();

        pickUp(8);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        carryTo(m_finger + eng::Vec2(2, 0), 1);
        workAll(v.bubble, [](const eng::Sprite* b) { return b->getTag() == -1; });
        EXPECT_FALSE(v.isDragging) << "the car is not soaped";
        release();

        pickUpHose(9);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        workAll(v.bubble, [](const eng::Sprite* b) { return b->getTag() == 100; });
        EXPECT_FALSE(v.isDragging) << "the bubbles are not rinsed";
        release();

        pickUp(10);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        carryTo(m_finger + eng::Vec2(2, 0), 1);
        work(v.towelDirt, [&v] { return v.towelDirt->getOpacity() == 0; });
        EXPECT_FALSE(v.isDragging) << "the towel's dirt is still on";
        release();

        pickUp(11);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        carryTo(m_finger + eng::Vec2(2, 0), 1);
        workAll(v.sprayDirt, notClear);
        EXPECT_FALSE(v.isDragging) << "the spray spots are still on";
        release();

        pickUp(12);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        carryTo(m_finger + eng::Vec2(2, 0), 1);
        work(v.burnSpot[1], [&v] { return v.burnSpot[1]->getOpacity() == 0; });
        EXPECT_FALSE(v.isDragging) << "the last mark is still on";
        release();
        EXPECT_TRUE(m_host.runUntil([&v] { return v.lightSwitch->getTag() == -1; }, 6))
            << "the light switch was never armed";
    }

    // The switch is invisible: the child taps where the arrow hops. Each
    // cable is held at its loose end and joined by a short wiggle there.
    void lightBoard() {
        Parking_View& v = view();
        waitFor(v.lightSwitch, "the light switch");
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        tap(screenOf(Hand_Parking_View->singleArrow->getPosition()));
        EXPECT_EQ(v.lightSwitch->getTag(), 100);
        for (int k = 1; k <= 3; ++k) {
            eng::Sprite* end = v.cableEnd[static_cast<size_t>(k)];
            waitFor(end, "a loose cable");
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            press(screenOf(end->getPosition()));
            ASSERT_TRUE(v.isDragging) << "cable " << k;
            carryTo(m_finger + eng::Vec2(1, 0), 1);
            EXPECT_EQ(end->getTag(), 10) << "cable " << k;
            release();
        }
        EXPECT_TRUE(m_host.runUntil([&v] { return v.lightPopup->getPosition() == eng::Vec2(10000, 10000); }, 3))
            << "the light board never closed";
        EXPECT_EQ(m_host.audio().effectState(v.toolSoundId), eng::AudioRecorder::EffectState::Stopped);
    }

    // Carries the held tool until the tool itself covers `target` (the heart
    // check and the drink are placed, not rubbed).
    void place(eng::Vec2 target) {
        Parking_View& v = view();
        carryTo(m_finger + eng::Vec2(1, 0), 1);
        const int tool = v.currentTool;
        const eng::Vec2 offset = v.toolUse[static_cast<size_t>(tool)]->getPosition() - v.convertToNodeSpace(m_finger);
        carryTo(screenOf(target - offset), 3);
        EXPECT_FALSE(v.isDragging) << "tool " << tool << " was not placed";
        release();
    }

    void injuries() {
        Parking_View& v = view();
        pickUp(13);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        place(layout::at({820.28f, 463.2f}));
        pickUp(14);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        place(v.mouthSpot);
        pickUp(15);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        carryTo(m_finger + eng::Vec2(2, 0), 1);
        workAll(v.injurySpot, [](const eng::Sprite* s) { return s->getOpacity() != 0; });
        EXPECT_FALSE(v.isDragging) << "the injuries are still there";
        release();
        for (int tool = 16; tool <= 18; ++tool) {
            pickUp(tool);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            carryTo(m_finger + eng::Vec2(2, 0), 1);
            work(
                v.injurySpot[1], [] { return false; }, 3);
            EXPECT_FALSE(v.isDragging) << "tool " << tool << " missed the face";
            release();
        }
    }

    // The ending: the treatment slots shown, the injuries hidden, "happy"
    // queued, the guest at its end place; then out through the exit pop-up.
    void ending() {
        Parking_View& v = view();
        ASSERT_TRUE(m_host.runUntil([&v] { return v.character->getPosition() == v.characterEndPos; }, 5))
            << "the guest never stepped forward";
        for (const char* slot : {"Face_Cream_Drop", "Patto_Use", "Tap_Use"}) {
            EXPECT_FLOAT_EQ(v.character->findSlot(slot)->color.a, 1) << slot;
        }
        for (const char* slot : {"Face_injari", "left_hand_Dust", "Right_hand_Dust"}) {
            EXPECT_FLOAT_EQ(v.character->findSlot(slot)->color.a, 0) << slot;
        }
        m_host.advance(3);
        ASSERT_NE(v.character->getCurrent(0), nullptr);
        EXPECT_EQ(v.character->getCurrent(0)->getAnimationName(), "happy");
    }

private:
    gametest::GameHost& m_host;
    eng::Vec2 m_finger;
};

struct Timing {
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    double simStart = 0;
    void print(const char* what, double simNow) const {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("parking playthrough (%s): %.1f simulated s, %.3f wall s\n", what, simNow - simStart, wall);
    }
};

// On a tablet with a 90-pixel banner, so every touch goes through the squeeze.
TEST(ParkingPlaythrough, AChildPlaysTheWholeLevelAndLeavesByTheExitPopUp) {
    constexpr uint32_t kSeed = 9;
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    Timing timing;
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.host.seed = kSeed;
    options.bannerHeight = "90";
    gametest::GameHost host(options);
    host.launch();
    LEVELNO = 9;
    host.show([] { return createLevelScene(9); });
    timing.simStart = host.now();
    ParkingBot bot(host);
    ASSERT_NE(bot.scene(), nullptr);

    bot.cars();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    bot.fires();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    bot.litter();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    bot.wallPipe();
    bot.pipeRepair();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    bot.wheel();
    ASSERT_FALSE(HasFatalFailure());
    bot.carWash();
    ASSERT_FALSE(HasFatalFailure());
    bot.lightBoard();
    ASSERT_FALSE(HasFatalFailure());
    bot.injuries();
    ASSERT_FALSE(HasFatalFailure());
    bot.ending();
    ASSERT_FALSE(HasFatalFailure());
    // No next button: the child leaves by the back key and the pop-up's yes.
    host.keyRelease(eng::KeyCode::Back);
    host.frames(30);
    const std::vector<eng::Node*> yes = host.findByPicture("Exit_PopUp_YES.png");
    ASSERT_EQ(yes.size(), 1u) << "no exit pop-up";
    host.tap(host.centreOnScreen(yes[0]));
    host.frames(2);
    eng::Scene* running = host.director().getRunningScene();
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Level_Scene*>(running->getChildren()[0]), nullptr);
    timing.print("the whole level", host.now());
}

}  // namespace
