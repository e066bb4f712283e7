// The start the level tests share: a fresh game booted with the test's options
// showing the level's layer, made again by start() when a test changes the
// options (an icon ad loaded or not, a banner of some height); and the check
// that the back key opens the exit pop-up only once the key delay is over.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "bots/Finger.h"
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

/// Checks on a level just shown that an exit pop-up opened by `levelButton`
/// before the key delay is over holds the delay with the rest of the game: once
/// the pop-up's no resumes it, the back key works when the level has run 1.5 s
/// in all, however long the pop-up stood. A child who waits gets the key.
inline void expectAPopUpHoldsTheKeyDelay(gametest::GameHost& host, const engine::Node* levelButton) {
    host.advance(0.5f);
    host.tap(host.centreOnScreen(levelButton));
    host.frames(1);
    ASSERT_EQ(open_check, 1);
    host.advance(3);
    const engine::Node* no = bots::topmostOnScreen(host, "Exit_PopUp_NO.png");
    ASSERT_NE(no, nullptr);
    host.tap(host.centreOnScreen(no));
    host.frames(1);
    ASSERT_EQ(open_check, 0);
    ASSERT_FALSE(host.director().isPaused());
    host.advance(0.8f);
    host.keyRelease(engine::KeyCode::Back);
    EXPECT_EQ(open_check, 0) << "1.3 s of play: the keys are not on yet";
    host.advance(0.3f);
    host.keyRelease(engine::KeyCode::Back);
    EXPECT_EQ(open_check, 1) << "1.6 s of play: the back key opens the pop-up";
}

}  // namespace leveltest
