// The desktop app's command line. With no options it opens the game in a
// window; the rest serve screenshots, smoke tests and trying the ads. The
// options, what each does and its default are listed once, in usage() (what
// --help prints).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace desktop {

struct Tap {
    engine::Vec2 point;
    double seconds = 0;
};

struct DesktopOptions {
    engine::Size windowSize{1024, 768};
    engine::Size frameSize{2048, 1536};
    int bannerHeight = 90;
    std::optional<uint32_t> seed;
    bool headless = false;
    std::string screenshot;
    double screenshotAfter = 10;
    std::optional<double> exitAfter;
    std::vector<Tap> taps;
    /// Window clicks: `point` is in window pixels from the top left.
    std::vector<Tap> clicks;
    bool logAds = false;
    bool mute = false;
    bool fullscreen = false;
    /// Every engine log line on the terminal, not only warnings and errors.
    bool verbose = false;
    bool help = false;
};

/// Reads the command line. On a mistake (an unknown option, a bad value, an
/// option without the one it needs) returns nothing and puts what is wrong
/// into `error`.
std::optional<DesktopOptions> parseOptions(const std::vector<std::string>& arguments, std::string& error);
/// The help text: every option with what it does and its default, and the controls.
const char* usage();
/// The short synopsis printed after a mistake.
const char* synopsis();

}  // namespace desktop
