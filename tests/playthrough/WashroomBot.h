// What the washroom's four problem bots share: entering the level until it
// draws the wanted problem, as a child leaving and coming back would; finding
// the topmost on-screen picture and waiting for it to land; waiting for a step;
// mapping room points through the banner squeeze; rubbing with moves that
// alternate by a pixel, so every move event counts; and leaving through the
// level's own next button to the ad break.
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

// Shown on screen: visible with every ancestor, not scaled away, and inside the screen.
inline bool onScreen(const eng::Node* node, eng::Vec2 centre) {
    for (const eng::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible() || n->getScaleX() == 0 || n->getScaleY() == 0) {
            return false;
        }
    }
    return centre.x >= 0 && centre.x <= 1024 && centre.y >= 0 && centre.y <= 768;
}

class WashroomBot {
public:
    WashroomBot(gametest::GameHost& host, uint32_t seed) : m_host(host), m_seed(seed) {}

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
            m_host.show(&Door_View::createScene);
            if (Problem_Var == problem) {
                std::printf("washroom problem %d drawn after %s\n", problem, where().c_str());
                return m_entries;
            }
        }
        ADD_FAILURE() << "problem " << problem << " never drawn; " << where();
        return m_entries;
    }

    /// The seed and the entries, for failure messages.
    std::string where() const {
        return "seed " + std::to_string(m_seed) + ", " + std::to_string(m_entries) + " entries";
    }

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
    eng::Vec2 where(const std::string& picture, bool waitToLand = true) const {
        const bool landed = m_host.runUntil(
            [this, &picture, waitToLand] {
                eng::Node* node = find(picture);
                return node != nullptr && (!waitToLand || node->getNumberOfRunningActions() == 0);
            },
            5);
        EXPECT_TRUE(landed) << picture << " is not on screen; " << where();
        eng::Node* node = find(picture);
        return node != nullptr ? m_host.centreOnScreen(node) : eng::Vec2{};
    }

    /// Waits, as a child waits for the animation, until the problem's counter holds `value`.
    void waitFor(int problem, int value, float seconds = 15) {
        ASSERT_TRUE(m_host.runUntil(
            [this, problem, value] { return view().problemStep[static_cast<size_t>(problem)] == value; }, seconds))
            << "step " << view().problemStep[static_cast<size_t>(problem)] << " waiting for " << value << "; "
            << where();
    }

    /// Where a point of the room is drawn on the screen, which the banner squeeze lowers.
    eng::Vec2 screenOf(eng::Vec2 roomPoint) const { return view().convertToWorldSpace(roomPoint); }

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

    /// Taps the next button once it has slid in, and checks the ad break follows with level 5.
    void leaveByNextButton() {
        // It pulses for ever: wait for its slide to end, as a child waits for it to stop coming.
        const eng::Sprite* next = view().nextButton;
        ASSERT_TRUE(m_host.runUntil([next] { return next->getNumberOfRunningActions() == 1; }, 10))
            << "the next button never came; " << where();
        m_host.tap(where("next_buttonqxvj.png", false));
        EXPECT_EQ(LEVELNO, 5) << where();
        ASSERT_TRUE(m_host.runUntil(
            [this] {
                eng::Scene* running = m_host.director().getRunningScene();
                return running->getChildrenCount() == 1 &&
                       dynamic_cast<Loading_AD*>(running->getChildren()[0]) != nullptr;
            },
            1))
            << "no ad break; " << where();
    }

private:
    gametest::GameHost& m_host;
    uint32_t m_seed;
    int m_entries = 0;
    eng::Vec2 m_finger;
};

}  // namespace washroom_bot
