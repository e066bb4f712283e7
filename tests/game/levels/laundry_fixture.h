// What the laundry's phase tests share: the level shown on a 2048x1536 tablet
// under a 90-pixel banner, played by the bot up to the phase a test looks at,
// and the small finger helpers the tests touch it with.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bots/LaundryBot.h"
#include "engine/media/AudioRecorder.h"
#include "game/app/Globals.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "support/GameHost.h"

namespace laundry_test {

namespace eng = engine;

inline constexpr uint32_t kLaundrySeed = 5;

/// Shows the laundry on `host` and plays it to `step`, a step where a phase
/// begins: the bot plays whole phases, and the floor clothes' step 1 is
/// reached by waiting for the intro. Null, with a test failure, when it cannot.
inline Cloth_Washing* playTo(gametest::GameHost& host, int step) {
    host.launch();
    LEVELNO = 5;
    auto* view = host.showLayer<Cloth_Washing>();
    if (view == nullptr) {
        ADD_FAILURE() << "the laundry did not show";
        return nullptr;
    }
    if (step == 1) {
        if (!host.runUntil([view] { return view->step == 1; }, 12)) {
            ADD_FAILURE() << "the intro did not end";
            return nullptr;
        }
        return view;
    }
    if (const std::string error = bots::LaundryBot(host, kLaundrySeed).playUntil(step); !error.empty()) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    if (view->step != step) {
        ADD_FAILURE() << "the bot stopped at " << view->step << ", not at " << step;
        return nullptr;
    }
    return view;
}

struct LaundryFixture : ::testing::Test {
    static constexpr uint32_t kSeed = kLaundrySeed;
    gametest::GameHost host{gametest::tabletUnderBanner(kSeed)};
    Cloth_Washing* view = nullptr;

    /// Shows the laundry and lets the bot play it until `step` holds `target`.
    void reach(int target) {
        host.launch();
        LEVELNO = 5;
        view = host.showLayer<Cloth_Washing>();
        ASSERT_NE(view, nullptr);
        bots::LaundryBot bot(host, kSeed);
        ASSERT_EQ(bot.playUntil(target), "");
        ASSERT_EQ(view->step, target);
    }
    eng::Vec2 screenOf(const eng::Node* node) const { return host.centreOnScreen(node); }
    eng::Vec2 screenOf(eng::Vec2 roomPoint) const { return view->convertToWorldSpace(roomPoint); }
    bool waitFor(int step, float seconds = 8) {
        return host.runUntil([this, step] { return view->step == step; }, seconds);
    }
    /// Presses on `from`, then `moves` moves along the way to `to`, a frame each; the finger stays down.
    void drag(eng::Vec2 from, eng::Vec2 to, int moves = 4) {
        host.press(from);
        for (int i = 1; i <= moves; ++i) {
            host.move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
            host.frames(1);
        }
    }
    int playsOf(const std::string& file) {
        int count = 0;
        for (const auto& call : host.audio().callsOf("playEffect")) {
            count += call.file == file ? 1 : 0;
        }
        return count;
    }
};

}  // namespace laundry_test
