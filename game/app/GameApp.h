// The application object: the launch hook configures the view, resets the
// coin total, starts the top banner, draws the run's guest character, runs the
// loading screen and starts the background music. The background and
// foreground hooks only stop and restart the frame loop.
#pragma once

#include "engine/platform/Application.h"

namespace engine {
class Node;
}

class GameApp : public engine::Application {
public:
    GameApp() = default;
    ~GameApp() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// The banner check that viewScale repeats every second: restarts the
    /// start-up music when none plays, and squeezes `node` under the top banner
    /// while its vertical scale is still exactly 1.
    static void GetBannerHeight(engine::Node* node);

    /// The view's name at start-up.
    static constexpr const char* kViewName = "quarbelinto";
    /// The start-up music and its volumes.
    static constexpr const char* kStartupMusic = "BG_ZJ_Fountain_View_Finish.mp3";
    static constexpr float kMusicVolume = 0.2f;
    static constexpr float kEffectsVolume = 1.2f;
    /// The one stored key.
    static constexpr const char* kCoinKey = "TotalGameCoin";
};

/// The entry function the host calls once when it starts the native side: one
/// platform-log line under the tag "main", then a new GameApp in the owner slot
/// (an earlier one is deleted after the new one exists).
extern "C" void hotel_game_main();

/// The application object the owner slot holds, or null.
GameApp* currentGameApp();
/// Deletes the application object in the owner slot (process exit, tests).
void destroyGameApp();
