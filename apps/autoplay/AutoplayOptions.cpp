/*
 * Turns the command line into an AutoplayOptions for Autoplay::run. The flags without a value are
 * handled first, then each remaining name takes the argument after it and passes through one chain
 * that checks name and range together. A value out of range therefore ends in the same "cannot
 * use" error as an unknown name.
 */
#include <cmath>
#include <cstdlib>

#include "Autoplay.h"

#include "apps/common/CommandLine.h"

namespace autoplay {
namespace {

using apps::readNumber;
using apps::readSize;

}  // namespace

const char* usage() {
    return "usage: autoplay [--level N] [--stay SECONDS] [--screens FOLDER]\n"
           "                [--screenshot FILE --after SECONDS]... [--size WxH] [--frame WxH]\n"
           "                [--banner PX] [--seed N] [--limit SECONDS] [--verbose]\n"
           "  Walks loading screen -> title -> level select, then plays levels 1 to 9 in order through\n"
           "  their bots, each left by its own next button (a level with no bot yet by the exit pop-up).\n"
           "  With --level N it opens level N only and stays --stay seconds (0: stop at the level select).\n"
           "  --screens writes a PNG of every screen and of each level's start and end, with index.md;\n"
           "  each --screenshot is written at its game time. Exits 1 when a built level did not end.\n"
           "  The game's warnings and errors are printed; its debug log too with --verbose.\n";
}

// Starts from the defaults and stops at the first mistake. --help does not end the parsing, so a
// mistake after it still gives an error.
std::optional<AutoplayOptions> parseOptions(const std::vector<std::string>& arguments, std::string& error) {
    AutoplayOptions options;
    // Holds the file of a --screenshot until its --after comes. "--screenshot a.png --after 2"
    // adds the shot {a.png, 2} and empties it for the next pair.
    std::string pendingShot;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (name == "--verbose") {
            options.verbose = true;
            continue;
        }
        // Reached before the name is looked at, so a last argument that is misspelt lands here
        // too.
        if (i + 1 >= arguments.size()) {
            error = name + " needs a value (or is unknown)";
            return std::nullopt;
        }
        const std::string text = arguments[++i];
        double number = 0;
        const bool isNumber = readNumber(text, number);
        if (name == "--level" && isNumber && number >= 0 && number <= 9) {
            // Fractions are dropped, so 2.7 opens level 2.
            options.level = static_cast<int>(number);
            options.playAll = false;
        } else if (name == "--stay" && isNumber && number >= 0) {
            options.stay = number;
        } else if (name == "--screens") {
            options.screensFolder = text;
        } else if (name == "--screenshot") {
            if (!pendingShot.empty()) {
                error = "--screenshot " + pendingShot + " has no --after";
                return std::nullopt;
            }
            pendingShot = text;
        } else if (name == "--after" && isNumber && number >= 0) {
            if (pendingShot.empty()) {
                error = "--after comes after a --screenshot FILE";
                return std::nullopt;
            }
            options.shots.push_back({pendingShot, number});
            pendingShot.clear();
        } else if (name == "--size" && readSize(text, options.pictureSize)) {
        } else if (name == "--frame" && readSize(text, options.frameSize)) {
        } else if (name == "--banner" && isNumber && number >= 0 && number <= 4096) {
            // The size branches above are empty because readSize stores its result within the
            // condition, and only when the text is valid.
            options.bannerHeight = static_cast<int>(number);
        } else if (name == "--seed" && isNumber && number >= 0 && number <= 4294967295.0) {
            // The upper bound is the largest uint32_t, which keeps the cast in range.
            options.seed = static_cast<uint32_t>(number);
        } else if (name == "--limit" && isNumber && number > 0 && number <= 24 * 3600) {
            options.limit = number;
        } else {
            error = "cannot use " + name + " " + text;
            return std::nullopt;
        }
    }
    if (!pendingShot.empty()) {
        error = "--screenshot " + pendingShot + " has no --after";
        return std::nullopt;
    }
    return options;
}

}  // namespace autoplay
