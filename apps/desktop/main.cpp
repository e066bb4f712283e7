// The desktop app: the game in a window (see DesktopOptions.h for the
// command line).
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DesktopHost.h"
#include "DesktopOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    std::optional<desktop::DesktopOptions> options = desktop::parseOptions(arguments, error);
    if (!options) {
        std::fprintf(stderr, "desktop: %s\n%s(desktop --help lists the options)\n", error.c_str(), desktop::synopsis());
        return 2;
    }
    int code = 0;
    {
        desktop::DesktopHost host(std::move(*options));
        code = host.run();
    }
    SDL_Quit();
    return code;
}
