// Boots the game the way the phone does — the entry function, the surface
// attributes, the launch hook — inside a headless host, and tears it down
// again, so each run starts from a fresh process state. It needs no test
// framework: the bots, the autoplay and the monkey apps use it as it is, and
// the tests' GameHost adds its asset check on top.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/testing/HeadlessHost.h"

namespace gametest {

struct GameOptions {
    engine::testing::HostOptions host;
    std::string bannerHeight = "0";
    std::string iconLoaded = "NO";
    /// SDK methods to make missing before start-up.
    std::vector<std::string> missingMethods;
    /// When true the host makes the view itself before launch.
    bool hostMakesView = false;
};

/// A 2048x1536 tablet under a 90-pixel banner, so every touch goes through the squeeze.
inline GameOptions tabletUnderBanner(uint32_t seed) {
    GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.host.seed = seed;
    options.bannerHeight = "90";
    return options;
}

class GameSession : public engine::testing::HeadlessHost {
public:
    explicit GameSession(GameOptions options = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Runs the entry function and the launch hook (after resetting globals).
    void launch();
    /// Starts a scene directly, as if the game had walked to it: launches first
    /// when needed, then replaces the running scene and steps one frame.
    void show(const std::function<engine::Scene*()>& makeScene);
    /// Shows `T::createScene()` as `show` does and returns its layer (null when
    /// the scene shown is not one of T's).
    template <typename T>
    T* showLayer() {
        show(&T::createScene);
        return shownLayer<T>();
    }
    /// The running scene's only child when it is a T; null otherwise. While a
    /// fade runs, the scene coming in is the one looked at.
    template <typename T>
    T* shownLayer() {
        return dynamic_cast<T*>(layerOnShow());
    }

private:
    engine::Node* layerOnShow();

    GameOptions m_gameOptions;
    bool m_launched = false;
};

}  // namespace gametest
