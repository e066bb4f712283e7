// The game in a window, the way the phone host runs it: the entry function,
// the surface attributes, the window, the launch hook, then one frame of
// 1/60 s at a time, paced to 60 frames a second. Mouse and touch become
// one-by-one touches with ids, Escape and Backspace the back key, losing and
// regaining focus the background and foreground hooks, closing the window
// the end.
//
// The host owns the window, the renderer, the audio player, the ad-SDK
// stand-in and the overlay that draws the ads. Without a display (or with
// --headless) it draws into an off-screen surface instead and runs as fast
// as it can, which is how screenshots are taken on a machine with no screen;
// a game to play without a display is refused with a line saying so.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "DesktopOptions.h"
#include "engine/backends/sdl/AdOverlay.h"
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/SdlAudioPlayer.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/platform/AdSdkStandIn.h"

class GameApp;

namespace desktop {

class DesktopHost {
public:
    explicit DesktopHost(DesktopOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// Boots the game and runs it until the window closes, the game ends, or
    /// the screenshot or exit time comes. Returns the process exit code.
    int run();

private:
    enum class Phase { Began, Moved, Ended };

    /// The director's services; `sound` opens the audio device.
    void setUpEngine(bool sound);
    /// The user's data folder, made if need be. When it cannot be made: a
    /// warning, and a fresh temporary folder (m_tempDataFolder) instead.
    std::string chooseDataFolder();
    /// Starts SDL's video when there is a screen to show a window on. Returns
    /// why there is none, or an empty string.
    std::string startVideo();
    bool openWindow();
    bool openOffscreen();
    void handleEvent(const SDL_Event& event);
    void touch(Phase phase, int id, engine::Vec2 outputPoint);
    /// A point in window coordinates in output pixels (they differ on high-density screens).
    [[nodiscard]] engine::Vec2 windowToOutput(float x, float y) const;
    void tapDue(double seconds);
    void clickDue(double seconds);
    void setBackground(bool background);
    void drawFrame(bool directorDrew);
    void shutDown();

    DesktopOptions m_options;
    GameApp* m_app = nullptr;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_windowRenderer = nullptr;
    std::unique_ptr<engine::sdl::OffscreenTarget> m_offscreen;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<engine::sdl::SdlRenderer> m_gameRenderer;
    std::unique_ptr<engine::sdl::AdOverlay> m_overlay;
    std::unique_ptr<engine::sdl::SdlAudioPlayer> m_audio;
    engine::platform::AdSdkStandIn m_sdk;
    bool m_videoStarted = false;
    // The save folder of a run whose data folder could not be made; removed at the end.
    std::string m_tempDataFolder;
    bool m_running = true;
    bool m_inBackground = false;
    bool m_mouseDown = false;
    // A press an ad took: its release goes no further either.
    bool m_mouseTakenByAd = false;
    bool m_backTakenByAd = false;
    std::map<SDL_FingerID, int> m_fingers;
    int m_nextFingerId = 1;
    size_t m_nextTap = 0;
    size_t m_nextClick = 0;
    uint64_t m_frames = 0;
};

}  // namespace desktop
