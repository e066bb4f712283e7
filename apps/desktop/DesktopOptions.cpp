#include "DesktopOptions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "apps/common/CommandLine.h"

namespace desktop {
namespace {

using apps::readNumber;
using apps::readSize;

bool readTap(const std::string& text, Tap& out) {
    const size_t comma = text.find(',');
    const size_t at = text.find('@');
    double x = 0;
    double y = 0;
    double seconds = 0;
    if (comma == std::string::npos || at == std::string::npos || at < comma || !readNumber(text.substr(0, comma), x) ||
        !readNumber(text.substr(comma + 1, at - comma - 1), y) || !readNumber(text.substr(at + 1), seconds) ||
        seconds < 0) {
        return false;
    }
    out = {{static_cast<float>(x), static_cast<float>(y)}, seconds};
    return true;
}

}  // namespace

const char* usage() {
    return "usage: desktop [--window WxH] [--frame WxH] [--banner PX] [--seed N] [--headless]\n"
           "               [--screenshot FILE [--after SECONDS]] [--exit-after SECONDS]\n"
           "               [--tap X,Y@SECONDS]... [--mute] [--fullscreen]\n";
}

std::optional<DesktopOptions> parseOptions(const std::vector<std::string>& arguments, std::string& error) {
    DesktopOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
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
        } else if (name == "--window" || name == "--frame") {
            if (!value(text)) {
                return std::nullopt;
            }
            if (!readSize(text, name == "--window" ? options.windowSize : options.frameSize)) {
                error = name + " wants WIDTHxHEIGHT, not \"" + text + "\"";
                return std::nullopt;
            }
        } else if (name == "--banner") {
            if (!value(text)) {
                return std::nullopt;
            }
            if (!readNumber(text, number) || number < 0 || number > 4096) {
                error = "--banner wants a height in pixels, not \"" + text + "\"";
                return std::nullopt;
            }
            options.bannerHeight = static_cast<int>(number);
        } else if (name == "--seed") {
            if (!value(text)) {
                return std::nullopt;
            }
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
            if (!readNumber(text, number) || number < 0 || number > 24 * 3600) {
                error = name + " wants seconds, not \"" + text + "\"";
                return std::nullopt;
            }
            if (name == "--after") {
                options.screenshotAfter = number;
            } else {
                options.exitAfter = number;
            }
        } else if (name == "--tap" || name == "--click") {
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
    return options;
}

}  // namespace desktop
