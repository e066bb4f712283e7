// The application object, the top of the game: the launch hook hands the
// level table to the shell, configures the view, resets the coin total,
// starts the top banner, draws the run's guest character, runs the loading
// screen and starts the background music. The background and foreground
// hooks only stop and restart the frame loop.
#pragma once

#include "engine/platform/Application.h"
#include "game/app/Globals.h"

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

    /// The banner check that viewScale repeats every second (checkBanner in
    /// game/widgets/viewScale.h, which owns the banner's height).
    static void GetBannerHeight(engine::Node* node);

    /// The view's name at start-up.
    static constexpr const char* kViewName = "quarbelinto";
    /// The one stored key (kCoinStoreKey in game/app/Globals.h).
    static constexpr const char* kCoinKey = kCoinStoreKey;
};

/// The entry function the host calls once when it starts the native side: one
/// platform-log line under the tag "main", then a new GameApp in the owner slot
/// (an earlier one is deleted after the new one exists).
extern "C" void hotel_game_main();

/// The application object the owner slot holds, or null.
GameApp* currentGameApp();
/// Deletes the application object in the owner slot (process exit, tests).
void destroyGameApp();
