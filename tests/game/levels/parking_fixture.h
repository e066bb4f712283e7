// The parking tests' common start: a fresh game showing the parking area, and
// the few moves every test repeats (tapping the cars away, holding a tool).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/nodes/Sprite.h"
#include "game/levels/parking/Parking_View.h"
#include "level_fixture.h"
#include "support/GameHost.h"

struct ParkingTest : leveltest::LevelTest<Parking_View> {
    // Design points come out of the mapping with float rounding.
    static ::testing::AssertionResult near(engine::Vec2 actual, engine::Vec2 expected) {
        if (std::abs(actual.x - expected.x) < 0.01f && std::abs(actual.y - expected.y) < 0.01f) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", " << expected.y << ")";
    }
    [[nodiscard]] engine::Vec2 centre(const engine::Node* node) const { return host->centreOnScreen(node); }
    [[nodiscard]] bool idle() const { return view->background->getNumberOfRunningActions() == 0; }
    // Waits until `node` is armed and the busy lock is off.
    void waitArmed(const engine::Node* node) {
        ASSERT_TRUE(host->runUntil([this, node] { return node->getTag() == -1 && idle(); }, 10));
    }
    // Taps the five cars away, each once it is armed, and waits for the extinguisher.
    void clearTheCars() {
        for (int k = 1; k <= 5; ++k) {
            waitArmed(view->car[static_cast<size_t>(k)]);
            host->tap(centre(view->car[static_cast<size_t>(k)]));
        }
        waitArmed(view->toolThumb[2]);
    }
    // Puts the finger on `node` and holds it there for a frame.
    void pressOn(const engine::Node* node) {
        host->press(centre(node));
        host->frames(1);
    }
    // Moves a held extinguisher so that its contact point lands on `point`.
    void sprayAt(engine::Vec2 point) {
        host->move(point + engine::Vec2(100, -180));
        host->frames(1);
    }
};
