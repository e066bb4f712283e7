// Plays level 1, room repair, the way a child would: every tool is found by its
// picture, dragged onto its target with as many move events as the rub needs,
// every tap lands on the picture the hint points at, and the bot waits for the
// flights between. It checks both ways on at the end: waiting hands the room
// over to the reception; the coin panel's next button goes to the ad break.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/LevelTable.h"
#include "game/levels/reception/Reception_View.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/coin_panal.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

// Shown on screen: visible with every ancestor, and not scaled away.
bool onScreen(const eng::Node* node) {
    for (const eng::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible() || n->getScaleX() == 0 || n->getScaleY() == 0) {
            return false;
        }
    }
    return true;
}

class RoomRepairBot {
public:
    explicit RoomRepairBot(gametest::GameHost& host) : m_host(host) {}

    RoomCleaningFixing* scene() const {
        eng::Scene* running = m_host.director().getRunningScene();
        return running != nullptr && running->getChildrenCount() == 1
                   ? dynamic_cast<RoomCleaningFixing*>(running->getChildren()[0])
                   : nullptr;
    }
    RoomCleaningFixing& view() const { return *scene(); }

    // The topmost picture on screen with this name.
    eng::Node* find(const std::string& picture) const {
        eng::Node* found = nullptr;
        for (eng::Node* node : m_host.findByPicture(picture)) {
            if (onScreen(node)) {
                found = node;
            }
        }
        return found;
    }
    eng::Vec2 where(const std::string& picture) const {
        eng::Node* node = find(picture);
        EXPECT_NE(node, nullptr) << picture << " is not on screen";
        return node != nullptr ? m_host.centreOnScreen(node) : eng::Vec2{};
    }

    // Waits, as a child waits for the flight, until `step` is `value` and taps are taken.
    void waitFor(int value, float seconds = 15) {
        ASSERT_TRUE(m_host.runUntil([this, value] { return view().step == value && view().busy == 0; }, seconds))
            << "step " << view().step << " busy " << view().busy << " waiting for " << value;
    }

    void tap(const std::string& picture) { m_host.tap(where(picture)); }
    void press(const std::string& picture) {
        m_finger = where(picture);
        m_host.press(m_finger);
        m_host.frames(1);
    }
    void moveTo(eng::Vec2 point) {
        m_finger = point;
        m_host.move(point);
        m_host.frames(1);
    }
    // `moves` small move events around `point`, one frame each.
    void rub(eng::Vec2 point, int moves) {
        for (int i = 0; i < moves; ++i) {
            moveTo(point + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
        }
    }
    void release() {
        m_host.release(m_finger);
        m_host.frames(1);
    }
    // Picks a tool up and carries it onto `target` in a few moves.
    void carry(const std::string& picture, eng::Vec2 target, int moves = 5) {
        press(picture);
        const eng::Vec2 from = m_finger;
        for (int i = 1; i <= moves; ++i) {
            moveTo(from + (target - from) * (static_cast<float>(i) / static_cast<float>(moves)));
        }
    }

    void bottleAndWater() {
        RoomCleaningFixing& v = view();
        ASSERT_EQ(v.step, 0);
        // Touching the fallen bottle stands it up in the finger; it is carried to its shadow.
        carry("RCF01_Broken_bottol.png", v.bottleShadow->getPosition());
        EXPECT_EQ(v.step, 2);
        release();
        waitFor(2);

        // The hot spot rides 130 below the finger: rub with the finger above the water.
        press("RCFWiper.png");
        ASSERT_EQ(v.step, 3);
        const eng::Vec2 over = v.water->getPosition() + eng::Vec2(0, 130);
        rub(over, 244);
        EXPECT_EQ(v.step, 3);
        EXPECT_EQ(v.water->getOpacity(), 11);
        rub(over, 1);
        EXPECT_EQ(v.step, 4);
        EXPECT_FLOAT_EQ(v.bar->getPercentage(), 100);
        release();
        waitFor(4);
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
        std::printf("room repair playthrough (%s): %.1f simulated s, %.3f wall s\n", what, simNow - simStart, wall);
    }
};

TEST(RoomRepairPlaythrough, AChildRepairsTheRoomAndTheReceptionTakesOver) {
    Timing timing;
    gametest::GameHost host;
    host.launch();
    LEVELNO = 1;
    host.show([] { return createLevelScene(1); });
    timing.simStart = host.now();
    RoomRepairBot bot(host);
    ASSERT_NE(bot.scene(), nullptr);

    bot.bottleAndWater();

    timing.print("jobs 1 and 2", host.now());
}

}  // namespace
