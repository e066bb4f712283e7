/*
 * Turns the command line into a DesktopOptions and holds the two help texts. parseOptions starts
 * from the struct's defaults and walks the arguments once, left to right, so a repeated
 * single-value option keeps its last value while taps and clicks pile up. The first bad argument
 * ends the walk with a message in `error` and no options. Rules that tie options together wait
 * until the walk is over, so the order in which options are typed does not matter. Nothing is
 * printed here: main writes the error and the synopsis, and exits with code 2.
 */
#include "DesktopOptions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "apps/common/CommandLine.h"

namespace desktop {
namespace {

using apps::readNumber;
using apps::readSize;

// Splits at the first comma and the first at sign: "10,20@3" has them at 2 and 5, giving x from
// "10", y from "20" and seconds from "3". `out` is written only once every part has passed.
bool readTap(const std::string& text, Tap& out) {
    const size_t comma = text.find(',');
    const size_t at = text.find('@');
    double x = 0;
    double y = 0;
    double seconds = 0;
    // The position tests must come before the substr calls. With "5@1,2" the at sign precedes the
    // comma, and at - comma - 1 would wrap round to a huge unsigned length.
    if (comma == std::string::npos || at == std::string::npos || at < comma || !readNumber(text.substr(0, comma), x) ||
        !readNumber(text.substr(comma + 1, at - comma - 1), y) || !readNumber(text.substr(at + 1), seconds) ||
        seconds < 0) {
        return false;
    }
    out = {{static_cast<float>(x), static_cast<float>(y)}, seconds};
    return true;
}

}  // namespace

// Must end with a newline: main prints its pointer to --help straight after this text.
const char* synopsis() {
    return "usage: desktop [--window WxH] [--frame WxH] [--banner PX] [--seed N] [--headless]\n"
           "               [--screenshot FILE [--after SECONDS]] [--exit-after SECONDS]\n"
           "               [--tap X,Y@SECONDS]... [--click X,Y@SECONDS]... [--log-ads] [--mute]\n"
           "               [--fullscreen] [--verbose] [--help]\n";
}

// The defaults in brackets are typed by hand. Changing an initialiser in DesktopOptions, such as
// bannerHeight = 90, means changing the text here too.
const char* usage() {
    return "usage: desktop [options]\n"
           "Opens the hotel game in a window.\n"
           "\n"
           "Options (default in brackets):\n"
           "  --window WxH          window size in pixels, also the screenshot's size [1024x768]\n"
           "  --frame WxH           device screen the game thinks it runs on [2048x1536]\n"
           "  --fullscreen          fill the screen instead of a window [off]\n"
           "  --banner PX           height of the top banner ad the SDK stand-in reports, in device pixels [90]\n"
           "  --seed N              random seed, for a game that can be played again [a new one each run]\n"
           "  --mute                no sound [sound on]\n"
           "  --screenshot FILE     write a PNG of the game to FILE, then quit; works without a display [none]\n"
           "  --after SECONDS       game time at which --screenshot is taken; needs --screenshot [10]\n"
           "  --exit-after SECONDS  quit after this much game time [play until the window closes]\n"
           "  --headless            draw off screen, no window; needs --screenshot or --exit-after [off]\n"
           "  --tap X,Y@SECONDS     tap the game at design point (X, Y) (1024x768, origin bottom left)\n"
           "                        at that game time; repeatable [none]\n"
           "  --click X,Y@SECONDS   click the window at pixel (X, Y) from its top left at that game\n"
           "                        time, through the window's own events; repeatable; needs a window [none]\n"
           "  --log-ads             print every call the game makes to the ad SDK [off]\n"
           "  --verbose             print the game's debug log too [warnings and errors only]\n"
           "  --help, -h            print this help and quit\n"
           "\n"
           "Game time runs at the real pace in a window, and as fast as it can off screen or while a\n"
           "screenshot is waited for.\n"
           "\n"
           "Controls:\n"
           "  mouse                 a finger: press, drag and let go as on the phone's screen\n"
           "  Esc or Backspace      the phone's back key: leave a level, close a pop-up or an ad;\n"
           "                        on the title screen it quits the game\n"
           "\n"
           "Environment:\n"
           "  HOTEL_DATA_DIR        folder for the save file UserDefault.json\n"
           "                        [$XDG_DATA_HOME/HotelGame/hotel, else ~/.local/share/HotelGame/hotel]\n"
           "  HOTEL_ASSET_ROOT      folder of the generated assets [the build's assets folder]\n"
           "  HOTEL_OVERRIDE_ROOT   folder of real art that wins over the generated [the source's assets/override]\n";
}

std::optional<DesktopOptions> parseOptions(const std::vector<std::string>& arguments, std::string& error) {
    DesktopOptions options;
    bool afterGiven = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Fetches the argument after the current option and moves `i` onto it, so the loop's own
        // increment then steps past it. The argument is taken as it stands, even if it starts with
        // dashes. When none is left it fills `error`, and the caller has only to return nullopt.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = name + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        double number = 0;
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--mute") {
            options.mute = true;
        } else if (name == "--log-ads") {
            options.logAds = true;
        } else if (name == "--fullscreen") {
            options.fullscreen = true;
        } else if (name == "--verbose") {
            options.verbose = true;
        } else if (name == "--window" || name == "--frame") {
            if (!value(text)) {
                return std::nullopt;
            }
            // The conditional picks the field itself, not a copy, so readSize writes straight into
            // `options`. On failure the whole struct is dropped, so a half-written size cannot get
            // out.
            if (!readSize(text, name == "--window" ? options.windowSize : options.frameSize)) {
                error = name + " wants WIDTHxHEIGHT, not \"" + text + "\"";
                return std::nullopt;
            }
        } else if (name == "--banner") {
            if (!value(text)) {
                return std::nullopt;
            }
            // Zero is allowed. The cast below drops any fraction, so 90.7 gives 90.
            if (!readNumber(text, number) || number < 0 || number > 4096) {
                error = "--banner wants a height in pixels, not \"" + text + "\"";
                return std::nullopt;
            }
            options.bannerHeight = static_cast<int>(number);
        } else if (name == "--seed") {
            if (!value(text)) {
                return std::nullopt;
            }
            // The upper bound is the largest uint32_t. It has to be checked before the cast,
            // because converting a double outside the target's range is undefined behaviour. A
            // double holds every 32-bit whole number exactly, so no seed is rounded on the way.
            if (!readNumber(text, number) || number < 0 || number > 4294967295.0) {
                error = "--seed wants a whole number, not \"" + text + "\"";
                return std::nullopt;
            }
            options.seed = static_cast<uint32_t>(number);
        } else if (name == "--screenshot") {
            if (!value(options.screenshot)) {
                return std::nullopt;
            }
        } else if (name == "--after" || name == "--exit-after") {
            if (!value(text)) {
                return std::nullopt;
            }
            // Both times share one range, from 0 to 86400 seconds (a day), ends included.
            if (!readNumber(text, number) || number < 0 || number > 24 * 3600) {
                error = name + " wants seconds, not \"" + text + "\"";
                return std::nullopt;
            }
            if (name == "--after") {
                options.screenshotAfter = number;
                // The field alone cannot show that --after was given, since "--after 10" leaves it
                // equal to its default; the check after the loop needs this flag.
                afterGiven = true;
            } else {
                options.exitAfter = number;
            }
        } else if (name == "--tap" || name == "--click") {
            // A fresh Tap for each option, appended in command-line order and not sorted by time.
            // Both lists share the format, but a tap's point is in design coordinates and a
            // click's in window pixels.
            Tap tap;
            if (!value(text)) {
                return std::nullopt;
            }
            if (!readTap(text, tap)) {
                error = name + " wants X,Y@SECONDS, not \"" + text + "\"";
                return std::nullopt;
            }
            (name == "--tap" ? options.taps : options.clicks).push_back(tap);
        } else {
            error = "unknown option " + name;
            return std::nullopt;
        }
    }
    // Options that mean nothing without another are refused rather than
    // silently ignored.
    if (options.help) {
        // Help skips the checks below, so "--headless --help" is accepted. A bad value or unknown
        // option anywhere on the line has already been refused by the loop.
        return options;
    }
    if (afterGiven && options.screenshot.empty()) {
        error = "--after says when to take the screenshot: it needs --screenshot FILE";
        return std::nullopt;
    }
    if (options.headless && !options.clicks.empty()) {
        error = "--click clicks the window: it cannot go with --headless (use --tap)";
        return std::nullopt;
    }
    // exitAfter is tested for being present, not for its value, so "--exit-after 0" is enough to
    // satisfy this.
    if (options.headless && options.screenshot.empty() && !options.exitAfter) {
        error = "--headless shows nothing: it needs --screenshot FILE or --exit-after SECONDS";
        return std::nullopt;
    }
    return options;
}

}  // namespace desktop
