// Plays the game headless the way a child would, and photographs it: it
// boots the game through the same entry function and launch hook as the
// phone, steps frames of 1/60 s through the engine's headless host, and walks
// the screens by simulated taps on what they show (the loading screen's play
// button, the title's play button, a level button).
//
// By default it then plays levels 1 to 9 in order, each through its
// playthrough bot (tests/bots), and leaves each by the level's own next
// button, whose ad break opens the next level. Room repair is left by its next
// button before its 3 s hand-over to the reception (which would use up the
// reception's three visits at level 1), so the reception's visits come at
// level 8. A level whose bot fails is counted as failed and left by the back
// key's exit pop-up, and the next level is opened in the level select. Level
// 9 ends with its ending and is left by the exit pop-up.
//
// At every screen and at each level's start and end it can draw the frame
// with the software renderer and write a PNG, listed in order in an index
// page (index.md). Full-screen ads close by themselves after a moment, as if
// the child closed them. With `--level N` it walks to level N only and stays.
//
// It owns the headless host, the off-screen picture, the renderer and the ad
// overlay for one run.
#pragma once

#include <functional>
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
    /// Plays every level in order (the default); `--level` turns it off.
    bool playAll = true;
    /// Without playAll: the level button to press in the level select, 1..9; 0
    /// stops at the level select.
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
    double limit = 3600;
    bool help = false;
    /// Prints the game's debug log too (warnings and errors always).
    bool verbose = false;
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
    /// every screen was reached, every built level ended and every PNG written).
    int run();

private:
    enum class Stage { Loading, Title, LevelSelect, Level, Done };
    struct LevelResult {
        int level = 0;
        std::string outcome;
        double seconds = 0;
        bool failed = false;
    };
    struct IndexEntry {
        std::string caption;
        std::string file;
    };

    void step();
    /// The running scene's node showing `picture`, or null.
    [[nodiscard]] engine::Node* find(const char* picture) const;
    void tapOn(engine::Node* node);
    bool photograph(const std::string& file);
    void takeDueShots();
    void screenReached(const char* name);
    void walk();
    [[nodiscard]] double now() const;

    /// Plays levels 1 to 9 from the level select; false when a built level did not end.
    bool playLevels();
    /// Plays one level that is on show, and leaves it.
    void playLevel(int level);
    /// Steps frames (closing full-screen ads) until `done`, at most `seconds`.
    bool stepUntil(const std::function<bool()>& done, double seconds);
    /// Whether level `level` is on show: not a shell screen, no fade, and LEVELNO says so.
    [[nodiscard]] bool levelOnShow(int level) const;
    /// Leaves the scene on show by the back key and the exit pop-up's yes, to the level select.
    bool leaveByExitPopUp();
    /// Taps level `level`'s button in the level select.
    bool openInLevelSelect(int level);
    /// A PNG of the frame into the screens folder, listed in the index under `caption`.
    void shoot(const std::string& caption, const std::string& name);
    void writeIndex() const;
    void printSummary(double wallSeconds) const;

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
    std::vector<LevelResult> m_results;
    std::vector<IndexEntry> m_index;
};

}  // namespace autoplay
