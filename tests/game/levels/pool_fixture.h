// The pool tests' common start: a fresh game showing the pool on a 2048x1536
// frame under a 90-pixel banner (as the bot plays), and the moves the tests
// repeat: touching a node where the squeezed scene draws it, and putting a
// layer point under the finger.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "support/GameHost.h"

struct PoolTest : ::testing::Test {
    gametest::GameOptions options = tablet();
    std::unique_ptr<gametest::GameHost> host;
    Pool_Cleaning_View* view = nullptr;

    static gametest::GameOptions tablet() {
        gametest::GameOptions o;
        o.host.frameSize = {2048, 1536};
        o.bannerHeight = "90";
        return o;
    }

    void SetUp() override { start(); }

    void start() {
        view = nullptr;
        host.reset();
        host = std::make_unique<gametest::GameHost>(options);
        host->launch();
        LEVELNO = 6;
        view = host->showLayer<Pool_Cleaning_View>();
        ASSERT_NE(view, nullptr);
    }
    // Design points come out of the mapping with float rounding.
    static ::testing::AssertionResult near(engine::Vec2 actual, engine::Vec2 expected, float within = 0.01f) {
        if (std::abs(actual.x - expected.x) < within && std::abs(actual.y - expected.y) < within) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", " << expected.y << ")";
    }
    /// Where a point of the pool layer is drawn on the screen.
    [[nodiscard]] engine::Vec2 screenOf(engine::Vec2 layerPoint) const { return view->convertToWorldSpace(layerPoint); }
    [[nodiscard]] engine::Vec2 centre(const engine::Node* node) const { return host->centreOnScreen(node); }
    void pressOn(const engine::Node* node) {
        host->press(centre(node));
        host->frames(1);
    }
    /// Moves the finger so that it stands on `layerPoint` of the pool.
    void moveTo(engine::Vec2 layerPoint) {
        host->move(screenOf(layerPoint));
        host->frames(1);
    }
    void releaseAt(engine::Vec2 layerPoint) {
        host->release(screenOf(layerPoint));
        host->frames(1);
    }
    /// The particle systems the scene layer holds, in order of arrival.
    [[nodiscard]] std::vector<engine::ParticleSystem*> bursts() const {
        std::vector<engine::ParticleSystem*> found;
        for (engine::Node* child : view->getChildren()) {
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) {
                found.push_back(p);
            }
        }
        return found;
    }
    [[nodiscard]] int played(const std::string& file) const {
        int count = 0;
        for (const std::string& effect : host->audio().effectsPlayed()) {
            count += effect == file ? 1 : 0;
        }
        return count;
    }
};
