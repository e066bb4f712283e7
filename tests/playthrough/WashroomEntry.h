// Enters the washroom again and again, as a child leaving and coming back
// would, until the visit draws the wanted problem, so each problem's
// playthrough starts from its own set-up.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "game/app/Globals.h"
#include "game/levels/washroom/Door_View.h"
#include "support/GameHost.h"

namespace gametest {

/// Shows the washroom until it draws `problem`; false (a test failure) if 50 visits never do.
inline bool enterWashroomUntil(GameHost& host, int problem, uint32_t seed) {
    LEVELNO = 4;
    for (int entries = 1; entries <= 50; ++entries) {
        host.show(&Door_View::createScene);
        if (Problem_Var == problem) {
            std::printf("washroom problem %d drawn after seed %u, %d entries\n", problem, seed, entries);
            return true;
        }
    }
    ADD_FAILURE() << "problem " << problem << " never drawn; seed " << seed;
    return false;
}

}  // namespace gametest
