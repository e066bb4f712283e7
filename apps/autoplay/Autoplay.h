// Plays the game headless the way a child would start it, and photographs it:
// it boots the game through the same entry function and launch hook as the
// phone, steps frames of 1/60 s through the engine's headless host, and walks
// the screens by simulated taps on what they show (the loading screen's play
// button, the title's play button, a level button). At chosen moments, and at
// every screen it reaches, it draws the frame with the software renderer and
// writes a PNG. Full-screen ads close by themselves after a moment, as if the
// child closed them.
//
// It owns the headless host, the off-screen picture, the renderer and the ad
// overlay for one run.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
namespace sdl {
class AdOverlay;
class OffscreenTarget;
class SdlRenderer;
}  // namespace sdl
namespace testing {
class HeadlessHost;
}
}  // namespace engine

namespace autoplay {

struct Shot {
    std::string file;
    double seconds = 0;
};

struct AutoplayOptions {
    /// The level button to press in the level select, 1..9; 0 stops at the level select.
    int level = 1;
    /// Seconds to stay in the level before the run ends.
    double stay = 3;
    /// PNGs at given game times.
    std::vector<Shot> shots;
    /// When set, a PNG of every screen reached goes into this folder.
    std::string screensFolder;
    engine::Size pictureSize{1024, 768};
    engine::Size frameSize{2048, 1536};
    int bannerHeight = 90;
    uint32_t seed = 1;
    /// The run gives up after this much game time.
    double limit = 120;
    bool help = false;
};

/// Reads the command line; nothing (and `error`) on a mistake.
std::optional<AutoplayOptions> parseOptions(const std::vector<std::string>& arguments, std::string& error);
const char* usage();

class Autoplay {
public:
    explicit Autoplay(AutoplayOptions options);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    /// Boots the game and walks it; returns the process exit code (0 when
    /// every screen was reached and every PNG written).
    int run();

private:
    enum class Stage { Loading, Title, LevelSelect, Level, Done };

    void step();
    /// The running scene's node showing `picture`, or null.
    [[nodiscard]] engine::Node* find(const char* picture) const;
    void tapOn(engine::Node* node);
    bool photograph(const std::string& file);
    void screenReached(const char* name);
    void walk();
    [[nodiscard]] double now() const;

    AutoplayOptions m_options;
    std::unique_ptr<engine::testing::HeadlessHost> m_host;
    std::unique_ptr<engine::sdl::OffscreenTarget> m_picture;
    std::unique_ptr<engine::sdl::SdlRenderer> m_renderer;
    std::unique_ptr<engine::sdl::AdOverlay> m_overlay;
    Stage m_stage = Stage::Loading;
    double m_stageSince = 0;
    double m_fullScreenSince = -1;
    size_t m_nextShot = 0;
    bool m_failed = false;
};

}  // namespace autoplay
