// Plays level 7, the guest room, the way a child would, as far as the room's
// touch work is built: the tools slide in and input opens; the garbage pieces
// are found by their pictures and dragged into the dustbin; the clothes into
// the basket, until the washing machine is pushed; and the room comes back at
// the hand-over. Where a phase is still to be built (the panel tools' work, the
// drawer and the curtain), the bot does what finishing that phase schedules,
// and says so. Everything runs on a tablet under a 90-pixel banner, so every
// touch goes through the banner squeeze.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/LevelTable.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/widgets/Layout.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

constexpr uint32_t kSeed = 7;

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

class GuestRoomBot {
public:
    explicit GuestRoomBot(gametest::GameHost& host) : m_host(host) {}

    RoomCleaning* scene() const {
        eng::Scene* running = m_host.director().getRunningScene();
        return running != nullptr && running->getChildrenCount() == 1
                   ? dynamic_cast<RoomCleaning*>(running->getChildren()[0])
                   : nullptr;
    }
    RoomCleaning& view() const { return *m_room; }
    void remember() { m_room = scene(); }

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
    // Where the picture is once it is on screen and has stopped moving, as a
    // child waits for a thing to land before reaching for it.
    eng::Vec2 where(const std::string& picture) const {
        const bool landed = m_host.runUntil(
            [this, &picture] {
                eng::Node* node = find(picture);
                return node != nullptr && node->getNumberOfRunningActions() == 0;
            },
            5);
        EXPECT_TRUE(landed) << picture << " is not on screen (seed " << kSeed << ")";
        eng::Node* node = find(picture);
        return node != nullptr ? m_host.centreOnScreen(node) : eng::Vec2{};
    }
    // Waits, as a child waits for the flight, until the room takes touches.
    void waitForInput(float seconds = 10) {
        ASSERT_TRUE(m_host.runUntil([this] { return view().touchLock == 0; }, seconds))
            << "the room stays locked (seed " << kSeed << ")";
    }
    // Where a point of the room is drawn on the screen, which the banner squeeze lowers.
    eng::Vec2 screenOf(eng::Vec2 roomPoint) const { return view().convertToWorldSpace(roomPoint); }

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
    void release() {
        m_host.release(m_finger);
        m_host.frames(1);
    }
    // Picks a piece up and carries it, in a few moves, until the finger is at `target`.
    void carry(const std::string& picture, eng::Vec2 target, int moves = 6) {
        press(picture);
        const eng::Vec2 from = m_finger;
        for (int i = 1; i <= moves; ++i) {
            moveTo(from + (target - from) * (static_cast<float>(i) / static_cast<float>(moves)));
        }
    }

    void toolsArrive() {
        RoomCleaning& v = view();
        EXPECT_EQ(v.touchLock, 1);
        // A tap during the locked start does nothing.
        m_host.tap({512, 384});
        waitForInput();
        for (const char* thumb : {"KZMU_sponge_thume.png", "KZMU_spray_thume.png", "KZMU_wall_spong_thume.png",
                                  "KZMU_dust_clenar_thume.png"}) {
            EXPECT_NE(find(thumb), nullptr) << thumb;
        }
    }

    // Finishing tool 4 sends the first group out; the tools' own work comes
    // with the touch work still to be built, so the bot schedules that exit.
    void skipTheToolWork(int counter, int slots) {
        RoomCleaning& v = view();
        v.touchLock = 1;
        v.toolCounter = counter;
        v.schedule(&RoomCleaning::ToolOut, 0.2f, static_cast<unsigned>(slots - 1), 2.0f);
    }

    void garbage() {
        RoomCleaning& v = view();
        skipTheToolWork(0, 4);
        waitForInput();
        ASSERT_EQ(v.dustbin->getTag(), 1);
        // The finger stays 100 below the piece it carries: aim it under the dustbin's opening.
        const eng::Vec2 underBin = screenOf({1000, 70});
        for (int i = 1; i <= 10; ++i) {
            const std::string picture = layout::numbered("KZMU_garbeg_%d.png", i);
            // A second finger touching the room while one carries a piece changes nothing.
            carry(picture, underBin);
            m_host.press(screenOf({512, 600}), 1);
            m_host.release(screenOf({512, 600}), 1);
            release();
            ASSERT_EQ(v.garbage[static_cast<size_t>(i)]->getTag(), 10) << picture << " (seed " << kSeed << ")";
            if (i == 5) {
                backKeyAndStay();
            }
            if (i < 10) {
                waitForInput();
            }
        }
        ASSERT_TRUE(m_host.runUntil([&v] { return v.drawerPanel->getTag() == 1 && v.touchLock == 0; }, 6));
        EXPECT_EQ(v.dustbin->getTag(), 2);
    }

    // The back key while a piece flies into the bin: the pop-up pauses the
    // room, and its no button lets the flight and the level go on.
    void backKeyAndStay() {
        m_host.keyPress(eng::KeyCode::Back);
        m_host.keyRelease(eng::KeyCode::Back);
        ASSERT_EQ(open_check, 1);
        m_host.frames(10);
        eng::Node* no = find("Exit_PopUp_NO.png");
        ASSERT_NE(no, nullptr);
        m_host.tap(m_host.centreOnScreen(no));
        m_host.frames(1);
        EXPECT_EQ(open_check, 0);
        EXPECT_FALSE(m_host.director().isPaused());
    }

    // The drawer, the second group and the curtain are still to be built; the
    // curtain's done tap brings the basket in.
    void clothes() {
        RoomCleaning& v = view();
        v.basket->setPosition({886, 76});
        v.basketFront->setPosition({886, 76});
        v.basket->setTag(1);
        v.touchLock = 0;
        const eng::Vec2 underBasket = screenOf({940, 90});
        eng::Scene* room = m_host.director().getRunningScene();
        for (int i = 1; i <= 4; ++i) {
            const std::string picture = layout::numbered("KZMU_clouth_%d.png", i);
            carry(picture, underBasket);
            release();
            ASSERT_EQ(v.cloth[static_cast<size_t>(i)]->getTag(), 10) << picture << " (seed " << kSeed << ")";
            if (i < 4) {
                waitForInput();
            }
        }
        ASSERT_TRUE(m_host.runUntil([this, room] { return m_host.director().getRunningScene() != room; }, 4));
        eng::Scene* top = m_host.director().getRunningScene();
        EXPECT_NE(dynamic_cast<ClothWashView*>(top->getChildren()[0]), nullptr);
        EXPECT_EQ(v.touchLock, 1);
    }

    // The washing machine is still a stand-in: the bot does what its end does,
    // writing the hand-over flag and popping itself.
    void washAndComeBack() {
        m_host.advance(1);
        WashingViewChange = 1;
        m_host.director().popScene();
        waitForInput(2);
        EXPECT_EQ(scene(), m_room);
        EXPECT_EQ(WashingViewChange, 2);
        EXPECT_EQ(view().painting[1]->getTag(), 1);
    }

private:
    gametest::GameHost& m_host;
    RoomCleaning* m_room = nullptr;
    eng::Vec2 m_finger;
};

struct Timing {
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    double simStart = 0;
    void print(const char* what, double simNow) const {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("guest room playthrough (%s): %.1f simulated s, %.3f wall s\n", what, simNow - simStart, wall);
    }
};

TEST(GuestRoomPlaythrough, AChildClearsTheGarbageAndTheClothesAndTheRoomComesBackAfterTheWash) {
    Timing timing;
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.host.seed = kSeed;
    options.bannerHeight = "90";
    gametest::GameHost host(options);
    host.launch();
    LEVELNO = 7;
    host.show([] { return createLevelScene(7); });
    timing.simStart = host.now();
    GuestRoomBot bot(host);
    bot.remember();
    ASSERT_NE(bot.scene(), nullptr);

    bot.toolsArrive();
    ASSERT_FALSE(HasFatalFailure());
    bot.garbage();
    ASSERT_FALSE(HasFatalFailure());
    bot.clothes();
    ASSERT_FALSE(HasFatalFailure());
    bot.washAndComeBack();
    timing.print("to the paintings", host.now());
}

}  // namespace
