// A touch the exit pop-up cuts off is a lifted finger, in every scene with
// something to hold: a child picks a thing up, moves it, presses the back key
// and taps the pop-up's no, then lifts the finger. What the finger held must
// end exactly as a plain lift of the finger at the same place leaves it (home,
// or landed), with the same looping sounds playing (its own loop stopped), and
// a new finger 200 units away must not move it.
//
// Each row is played twice from the same seed: once lifted, once cut off.
// What the finger holds is found by the pictures that follow it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bots/ClothWashBot.h"
#include "bots/Finger.h"
#include "bots/LaundryBot.h"
#include "bots/LevelBots.h"
#include "engine/input/KeyCode.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/parking/Parking_View.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/reception/KeymatchingView.h"
#include "game/levels/reception/LiftcleaningView.h"
#include "game/levels/reception/LiftcleaningView_data.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;
using gametest::GameHost;

constexpr uint32_t kSeed = 5;
// The back key answers once a level has run this long.
constexpr float kKeyDelay = 1.6f;
// The finger's moves while it holds the thing: three steps of this far along
// each axis, towards the middle of the screen.
constexpr float kStep = 30;
constexpr float kWithin = 0.5f;

eng::Vec2 centre(GameHost& host, const eng::Node* node) { return host.centreOnScreen(node); }

// Each scene brought to where a child can take the thing; returns where the finger takes it.
struct Row {
    const char* name;
    std::function<eng::Vec2(GameHost&)> reach;
};

template <typename Layer>
Layer* showLevel(GameHost& host, int level) {
    LEVELNO = level;
    Layer* layer = host.showLayer<Layer>();
    EXPECT_NE(layer, nullptr);
    return layer;
}

eng::Vec2 roomRepairBottle(GameHost& host) {
    auto* room = showLevel<RoomCleaningFixing>(host, 1);
    EXPECT_TRUE(host.runUntil([room] { return room->busy == 0; }, 3));
    host.advance(kKeyDelay);
    return centre(host, room->fallenBottle);
}

eng::Vec2 roomRepairWiper(GameHost& host) {
    auto* room = showLevel<RoomCleaningFixing>(host, 1);
    auto bot = bots::makeLevelBot(1, host, kSeed);
    for (int piece = 0; piece < 20 && room->step < 2; ++piece) {
        EXPECT_TRUE(bot->playNext()) << bot->failure();
    }
    EXPECT_TRUE(host.runUntil([room] { return room->step == 2 && room->busy == 0; }, 3));
    host.advance(kKeyDelay);
    return centre(host, room->wiper);
}

eng::Vec2 laundryFloorCloth(GameHost& host) {
    auto* laundry = showLevel<Cloth_Washing>(host, 5);
    EXPECT_TRUE(host.runUntil([laundry] { return laundry->step == 1; }, 12));
    host.advance(kKeyDelay);
    return centre(host, laundry->floorCloths[1]);
}

eng::Vec2 laundryGarment(GameHost& host) {
    auto* laundry = showLevel<Cloth_Washing>(host, 5);
    bots::LaundryBot bot(host, kSeed);
    EXPECT_EQ(bot.playUntil(21), "");
    EXPECT_TRUE(host.runUntil([laundry] { return laundry->step == 21; }, 6));
    for (size_t d = 1; d <= 2; ++d) {
        host.tap(centre(host, laundry->doors[d]));
        host.frames(1);
    }
    EXPECT_TRUE(host.runUntil([laundry] { return laundry->step == 23; }, 4));
    return centre(host, laundry->drumCloths[10]);
}

eng::Vec2 poolNet(GameHost& host) {
    auto* pool = showLevel<Pool_Cleaning_View>(host, 6);
    EXPECT_TRUE(host.runUntil([pool] { return pool->step == 1; }, 15));
    const eng::Node* net = bots::topmostOnScreen(host, "garbeg_cleaner_thumeqxvj.png");
    EXPECT_NE(net, nullptr);
    return net != nullptr ? centre(host, net) : eng::Vec2{};
}

eng::Vec2 parkingExtinguisher(GameHost& host) {
    auto* parking = showLevel<Parking_View>(host, 9);
    const auto armed = [&host, parking](const eng::Node* node) {
        EXPECT_TRUE(host.runUntil(
            [parking, node] { return node->getTag() == -1 && parking->background->getNumberOfRunningActions() == 0; },
            10));
    };
    for (size_t k = 1; k <= 5; ++k) {
        armed(parking->car[k]);
        host.tap(centre(host, parking->car[k]));
    }
    armed(parking->toolThumb[2]);
    return centre(host, parking->toolThumb[2]);
}

eng::Vec2 guestRoomTool(GameHost& host) {
    auto* room = showLevel<RoomCleaning>(host, 7);
    EXPECT_TRUE(host.runUntil(
        [room] { return room->touchLock == 0 && room->toolSlot[1]->getNumberOfRunningActions() == 0; }, 5));
    host.advance(kKeyDelay);
    return centre(host, room->toolSlot[1]);
}

eng::Vec2 washingMachineCloth(GameHost& host) {
    auto* machine = showLevel<ClothWashView>(host, 7);
    bots::ClothWashBot bot(host);
    EXPECT_EQ(bot.play(2), "");
    EXPECT_TRUE(host.runUntil([machine] { return machine->step() == 3 && machine->touchLock == 0; }, 4));
    for (const eng::Sprite* cloth : machine->cloth) {
        if (cloth != nullptr && cloth->getTag() == 1) {
            return centre(host, cloth);
        }
    }
    ADD_FAILURE() << "no cloth in the basket";
    return {};
}

eng::Vec2 keyBoardKey(GameHost& host) {
    auto* board = showLevel<KeymatchingView>(host, 8);
    host.advance(kKeyDelay);
    EXPECT_TRUE(host.runUntil([board] { return board->dragState == 0; }, 3));
    return centre(host, board->keySprite[1]);
}

eng::Vec2 liftGarbage(GameHost& host) {
    auto* lift = showLevel<LiftcleaningView>(host, 8);
    host.advance(kKeyDelay);
    EXPECT_TRUE(host.runUntil([lift] { return lift->liftStep == lift::kGarbagePick && lift->dragState == 0; }, 6));
    return centre(host, lift->trash[1]);
}

const Row kRows[] = {
    {"RoomRepairFallenBottle", &roomRepairBottle},
    {"RoomRepairWiper", &roomRepairWiper},
    {"LaundryFloorCloth", &laundryFloorCloth},
    {"LaundryGarment", &laundryGarment},
    {"PoolNet", &poolNet},
    {"ParkingExtinguisher", &parkingExtinguisher},
    {"GuestRoomTool", &guestRoomTool},
    {"WashingMachineCloth", &washingMachineCloth},
    {"KeyBoardKey", &keyBoardKey},
    {"LiftGarbage", &liftGarbage},
};

// A picture on screen, named so the same one is found in both runs: its
// picture and its place among the nodes showing that picture.
using PictureKey = std::pair<std::string, int>;

struct PictureState {
    bool shown = false;
    eng::Vec2 at;
};

std::map<PictureKey, const eng::Sprite*> picturesOnShow(GameHost& host) {
    std::map<PictureKey, const eng::Sprite*> found;
    std::map<std::string, int> seen;
    for (eng::Node* node : host.allNodes()) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
        if (sprite == nullptr) {
            continue;
        }
        const std::string& picture = sprite->getPictureName();
        found[{picture, seen[picture]++}] = sprite;
    }
    return found;
}

PictureState stateOf(GameHost& host, const eng::Sprite* sprite) {
    const eng::Vec2 at = host.centreOnScreen(sprite);
    return {bots::onScreen(sprite, at), at};
}

std::multiset<std::string> loopsPlaying(GameHost& host) {
    std::multiset<std::string> files;
    const eng::AudioRecorder& audio = host.audio();
    for (unsigned id : audio.playingEffects()) {
        for (const eng::AudioRecorder::Call& call : audio.callsOf("playEffect")) {
            if (call.id == id && call.loop) {
                files.insert(call.file);
            }
        }
    }
    return files;
}

bool near(eng::Vec2 a, eng::Vec2 b) { return std::abs(a.x - b.x) <= kWithin && std::abs(a.y - b.y) <= kWithin; }

struct Outcome {
    std::map<PictureKey, PictureState> held;
    std::multiset<std::string> loops;
    // How far the held pictures moved under a new finger, the most of them.
    float movedByANewFinger = 0;
};

// Takes the row's thing, moves it, and lifts the finger; with `cut`, the back
// key and the pop-up's no come before the lift.
Outcome play(const Row& row, bool cut) {
    gametest::GameOptions options;
    options.host.seed = kSeed;
    GameHost host(options);
    host.launch();
    Outcome outcome;
    const eng::Vec2 at = row.reach(host);
    if (::testing::Test::HasFailure()) {
        return outcome;
    }
    const eng::Vec2 step{at.x < 512 ? kStep : -kStep, at.y < 384 ? kStep : -kStep};
    host.press(at);
    host.frames(1);
    eng::Vec2 finger = at + step;
    host.move(finger);
    host.frames(1);
    std::map<PictureKey, eng::Vec2> before;
    for (const auto& [key, sprite] : picturesOnShow(host)) {
        before[key] = host.centreOnScreen(sprite);
    }
    for (int i = 0; i < 2; ++i) {
        finger = finger + step;
        host.move(finger);
        host.frames(1);
    }
    // What follows the finger is held.
    std::vector<std::pair<PictureKey, const eng::Sprite*>> held;
    for (const auto& [key, sprite] : picturesOnShow(host)) {
        const auto was = before.find(key);
        if (was != before.end() && stateOf(host, sprite).shown &&
            near(host.centreOnScreen(sprite) - was->second, step * 2)) {
            held.emplace_back(key, sprite);
        }
    }
    EXPECT_FALSE(held.empty()) << "nothing follows the finger";
    if (cut) {
        host.keyPress(eng::KeyCode::Back);
        host.keyRelease(eng::KeyCode::Back);
        EXPECT_EQ(open_check, 1) << "the back key opened no pop-up";
        host.frames(2);
        const eng::Node* no = bots::topmostOnScreen(host, "Exit_PopUp_NO.png");
        if (no == nullptr) {
            ADD_FAILURE() << "the pop-up has no no button";
            return outcome;
        }
        host.tap(host.centreOnScreen(no));
        host.frames(1);
        EXPECT_EQ(open_check, 0);
    }
    host.release(finger);
    host.advance(1.5f);
    for (const auto& [key, sprite] : held) {
        outcome.held[key] = stateOf(host, sprite);
    }
    outcome.loops = loopsPlaying(host);

    // A new finger 200 units off, dragged a little.
    const eng::Vec2 from = finger + eng::Vec2(finger.x > 600 ? -200.0f : 200.0f, 0);
    host.press(from);
    host.frames(1);
    for (int i = 1; i <= 4; ++i) {
        host.move(from + eng::Vec2(0, -25.0f * static_cast<float>(i)));
        host.frames(1);
    }
    for (const auto& [key, sprite] : held) {
        const eng::Vec2 moved = host.centreOnScreen(sprite) - outcome.held[key].at;
        outcome.movedByANewFinger = std::max(outcome.movedByANewFinger, std::hypot(moved.x, moved.y));
    }
    host.release(from + eng::Vec2(0, -100));
    host.frames(1);
    return outcome;
}

class CancelledTouch : public ::testing::TestWithParam<Row> {};

TEST_P(CancelledTouch, IsALiftedFinger) {
    const Row& row = GetParam();
    const Outcome lifted = play(row, false);
    ASSERT_FALSE(HasFailure());
    const Outcome cutOff = play(row, true);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(cutOff.held.size(), lifted.held.size());
    for (const auto& [key, state] : lifted.held) {
        SCOPED_TRACE(key.first + " #" + std::to_string(key.second));
        const auto cut = cutOff.held.find(key);
        ASSERT_NE(cut, cutOff.held.end());
        EXPECT_EQ(cut->second.shown, state.shown);
        if (state.shown) {
            EXPECT_TRUE(near(cut->second.at, state.at))
                << "(" << cut->second.at.x << ", " << cut->second.at.y << ") where a lift leaves it at (" << state.at.x
                << ", " << state.at.y << ")";
        }
    }
    EXPECT_EQ(cutOff.loops, lifted.loops) << "the looping sounds after the lift";
    EXPECT_LE(cutOff.movedByANewFinger, kWithin) << "a new finger 200 units away moved it";
}

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

std::string rowName(const ::testing::TestParamInfo<Row>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Scenes, CancelledTouch, ::testing::ValuesIn(kRows), rowName);

}  // namespace
