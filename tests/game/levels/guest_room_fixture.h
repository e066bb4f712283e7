// What the guest room's touch tests share: the room shown with its first group
// in and input open, a tool made ready in its slot (as its group and unlock
// would leave it), a finger that presses, moves and lets go one frame at a
// time, rubs with moves that alternate by a pixel, and counts of sounds.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/vimor_Hand_Indication.h"
#include "support/GameHost.h"

namespace guest_room_test {

namespace eng = engine;

struct GuestRoomTouchTest : ::testing::Test {
    std::unique_ptr<gametest::GameHost> host;
    RoomCleaning* view = nullptr;

    void SetUp() override { SetUp(gametest::GameOptions{}); }
    void SetUp(const gametest::GameOptions& options) {
        host.reset();
        host = std::make_unique<gametest::GameHost>(options);
        view = host->showLayer<RoomCleaning>();
        ASSERT_NE(view, nullptr);
        host->advance(2.5f);
        ASSERT_EQ(view->touchLock, 0);
    }

    eng::Sprite* slot(int i) const { return view->toolSlot[static_cast<size_t>(i)]; }

    /// Tool i alone in its slot, unlocked, with the tools before it finished,
    /// as its group's entry and the unlock chain leave it.
    void readyTool(int i) {
        for (int k = 1; k <= guest_room::kToolCount; ++k) {
            slot(k)->stopAllActions();
            slot(k)->setPosition({-1000, slot(k)->getPosition().y});
            if (k < i) {
                slot(k)->setOpacity(254);
            }
        }
        slot(i)->setPosition(guest_room::kTools[i].slot);
        slot(i)->setVisible(true);
        view->toolLock[static_cast<size_t>(i)]->setVisible(false);
        view->touchLock = 0;
    }
    /// Presses tool i's slot: the tool is in the hand.
    void pick(int i) {
        press(slot(i)->getPosition());
        ASSERT_EQ(view->currentTool, i);
        ASSERT_EQ(slot(i)->getTag(), 1);
    }

    eng::Vec2 finger;
    void press(eng::Vec2 p) {
        finger = p;
        host->press(p);
        host->frames(1);
    }
    void move(eng::Vec2 p) {
        finger = p;
        host->move(p);
        host->frames(1);
    }
    void release() {
        host->release(finger);
        host->frames(1);
    }
    void tap(eng::Vec2 p) {
        host->tap(p);
        host->frames(1);
    }
    /// One move event around `p`, a pixel to the right or left of the last.
    void rubOnce(eng::Vec2 p) { move(p + eng::Vec2(finger.x > p.x ? -1.0f : 1.0f, 0)); }

    int plays(const std::string& file) const {
        int count = 0;
        for (const std::string& played : host->audio().effectsPlayed()) {
            count += played == file ? 1 : 0;
        }
        return count;
    }
    [[nodiscard]] static eng::Vec2 centreOf(const eng::Sprite* sprite) {
        const eng::Rect box = sprite->getBoundingBox();
        return {box.getMidX(), box.getMidY()};
    }
    [[nodiscard]] static eng::Sprite* arrow(int k) { return Hand_Vilmo_Kes_View->arrow(k); }
};

}  // namespace guest_room_test
