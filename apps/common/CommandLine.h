// Reading the numbers and sizes the apps' command lines take.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Math.h"

namespace apps {

/// A whole-text finite number ("12", "0.5"); false for anything else.
inline bool readNumber(const std::string& text, double& out) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end != nullptr && *end == '\0' && std::isfinite(out);
}

/// A size written "WxH", each side 1..16384 (fractions dropped).
inline bool readSize(const std::string& text, engine::Size& out) {
    const size_t x = text.find('x');
    double width = 0;
    double height = 0;
    if (x == std::string::npos || !readNumber(text.substr(0, x), width) || !readNumber(text.substr(x + 1), height) ||
        width < 1 || height < 1 || width > 16384 || height > 16384) {
        return false;
    }
    out = {static_cast<float>(std::floor(width)), static_cast<float>(std::floor(height))};
    return true;
}

}  // namespace apps
