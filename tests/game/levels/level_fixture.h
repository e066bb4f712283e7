// The start the level tests share: a fresh game booted with the test's options
// showing the level's layer, made again by start() when a test changes the
// options (an icon ad loaded or not, a banner of some height); and the check
// that the back key opens the exit pop-up only once the key delay is over.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Director.h"
#include "engine/input/KeyCode.h"
#include "game/app/Globals.h"
#include "support/GameHost.h"

namespace leveltest {

template <typename Level>
struct LevelTest : ::testing::Test {
    gametest::GameOptions options;
    std::unique_ptr<gametest::GameHost> host;
    Level* view = nullptr;

    void SetUp() override { start(); }

    void start() {
        view = nullptr;
        host.reset();
        host = std::make_unique<gametest::GameHost>(options);
        view = host->showLayer<Level>();
        ASSERT_NE(view, nullptr);
    }
};

/// Checks on a level just shown that the back key does nothing for the first
/// 1.5 s, that other keys never open the exit pop-up, that the back key then
/// opens it and pauses the game, and that a second back key adds nothing.
inline void expectTheBackKeyWaitsOneAndAHalfSeconds(gametest::GameHost& host, const engine::Node& view) {
    host.keyRelease(engine::KeyCode::Back);
    EXPECT_EQ(open_check, 0);
    host.advance(1.4f);
    host.keyRelease(engine::KeyCode::Back);
    EXPECT_EQ(open_check, 0);
    host.advance(0.2f);
    for (engine::KeyCode other : {engine::KeyCode::Menu, engine::KeyCode::Backspace, engine::KeyCode::Enter}) {
        host.keyRelease(other);
        EXPECT_EQ(open_check, 0);
    }
    host.keyRelease(engine::KeyCode::Back);
    EXPECT_EQ(open_check, 1);
    EXPECT_TRUE(host.director().isPaused());
    const size_t children = view.getChildrenCount();
    host.keyRelease(engine::KeyCode::Back);
    EXPECT_EQ(view.getChildrenCount(), children);
}

}  // namespace leveltest
