// What the washroom's four problem bots share, over the common finger moves:
// entering the level until it draws the wanted problem, as a child leaving and
// coming back would; waiting for a step; mapping room points through the
// banner squeeze; and leaving through the level's own next button to the ad
// break. Failure messages carry the seed and the number of entries.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/washroom/Door_View.h"
#include "game/shell/Loading_AD.h"
#include "support/FingerBot.h"
#include "support/GameHost.h"

namespace washroom_bot {

namespace eng = engine;

/// A 2048x1536 tablet under a 90-pixel banner, so every touch goes through the squeeze.
inline gametest::GameOptions tabletUnderBanner(uint32_t seed) {
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.host.seed = seed;
    options.bannerHeight = "90";
    return options;
}

struct Timing {
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    double simStart = 0;
    void print(const char* what, double simNow) const {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("washroom playthrough (%s): %.1f simulated s, %.3f wall s\n", what, simNow - simStart, wall);
    }
};

class WashroomBot : public gametest::FingerBot {
public:
    WashroomBot(gametest::GameHost& host, uint32_t seed) : FingerBot(host), m_game(host), m_seed(seed) {}

    Door_View* scene() const {
        eng::Scene* running = m_host.director().getRunningScene();
        return running != nullptr && running->getChildrenCount() == 1
                   ? dynamic_cast<Door_View*>(running->getChildren()[0])
                   : nullptr;
    }
    Door_View& view() const { return *scene(); }

    /// Enters the level until it draws `problem`; returns the number of entries.
    int enter(int problem) {
        LEVELNO = 4;
        for (m_entries = 1; m_entries <= 50; ++m_entries) {
            m_game.show(&Door_View::createScene);
            if (Problem_Var == problem) {
                std::printf("washroom problem %d drawn after %s\n", problem, seedAndEntries().c_str());
                return m_entries;
            }
        }
        ADD_FAILURE() << "problem " << problem << " never drawn; " << seedAndEntries();
        return m_entries;
    }

    /// The seed and the entries, for failure messages.
    std::string seedAndEntries() const {
        return "seed " + std::to_string(m_seed) + ", " + std::to_string(m_entries) + " entries";
    }

    /// Waits, as a child waits for the animation, until the problem's counter holds `value`.
    void waitFor(int problem, int value, float seconds = 15) {
        ASSERT_TRUE(m_host.runUntil(
            [this, problem, value] { return view().problemStep[static_cast<size_t>(problem)] == value; }, seconds))
            << "step " << view().problemStep[static_cast<size_t>(problem)] << " waiting for " << value << "; "
            << seedAndEntries();
    }

    /// Where a point of the room is drawn on the screen, which the banner squeeze lowers.
    eng::Vec2 screenOf(eng::Vec2 roomPoint) const { return view().convertToWorldSpace(roomPoint); }

    /// Taps the next button once it has slid in, and checks the ad break follows with level 5.
    void leaveByNextButton() {
        // It pulses for ever: wait for its slide to end, as a child waits for it to stop coming.
        const eng::Sprite* next = view().nextButton;
        ASSERT_TRUE(m_host.runUntil([next] { return next->getNumberOfRunningActions() == 1; }, 10))
            << "the next button never came; " << seedAndEntries();
        m_host.tap(where("next_buttonqxvj.png", false));
        expectAdBreak();
    }

    /// Checks that the next button's tap raised the level to 5 and the ad break follows.
    void expectAdBreak() {
        EXPECT_EQ(LEVELNO, 5) << seedAndEntries();
        ASSERT_TRUE(m_host.runUntil(
            [this] {
                eng::Scene* running = m_host.director().getRunningScene();
                return running->getChildrenCount() == 1 &&
                       dynamic_cast<Loading_AD*>(running->getChildren()[0]) != nullptr;
            },
            1))
            << "no ad break; " << seedAndEntries();
    }

protected:
    [[nodiscard]] std::string context() const override { return "; " + seedAndEntries(); }

private:
    gametest::GameHost& m_game;
    uint32_t m_seed;
    int m_entries = 0;
};

}  // namespace washroom_bot
