// The desktop app's command line. With no options it opens the game in a
// window; the rest serve screenshots, smoke tests and trying the ads.
//
//   --window WxH        window (or screenshot) size in pixels       1024x768
//   --frame WxH         device frame the game thinks it runs on      2048x1536
//   --banner PX         top banner height the ad stand-in answers    90
//   --seed N            random seed                                  from std::random_device
//   --headless          draw off screen, no window (also the fallback without a display)
//   --screenshot FILE   write a PNG of the game after --after seconds of game time, then quit
//   --after SECONDS     when the screenshot is taken                 10
//   --exit-after SECONDS  quit after this much game time
//   --tap X,Y@SECONDS   tap the design point (X, Y) at that game time (repeatable)
//   --click X,Y@SECONDS click the window at pixel (X, Y) at that game time, through
//                       the window's own event queue (repeatable)
//   --log-ads           print every call the game makes to the ad SDK
//   --mute              no sound device
//   --fullscreen        a full-screen window
//
// Game time runs at the real pace in a window and as fast as it can when a
// screenshot is asked for or off screen.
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
    bool help = false;
};

/// Reads the command line. On a mistake returns nothing and puts what is
/// wrong into `error`.
std::optional<DesktopOptions> parseOptions(const std::vector<std::string>& arguments, std::string& error);
/// The usage text printed for --help and after a mistake.
const char* usage();

}  // namespace desktop
