// The simulated and wall seconds a playthrough test prints when it ends.
#pragma once

#include <chrono>
#include <cstdio>

namespace gametest {

struct PlaythroughTiming {
    const char* level;
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    double simStart = 0;
    void print(const char* what, double simNow) const {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("%s playthrough (%s): %.1f simulated s, %.3f wall s\n", level, what, simNow - simStart, wall);
    }
};

}  // namespace gametest
