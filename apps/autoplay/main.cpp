// The autoplay tool: plays the game headless and writes PNG screenshots (see
// Autoplay.h and --help).
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Autoplay.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    std::optional<autoplay::AutoplayOptions> options = autoplay::parseOptions(arguments, error);
    if (!options) {
        std::fprintf(stderr, "autoplay: %s\n%s", error.c_str(), autoplay::usage());
        return 2;
    }
    int code = 0;
    {
        autoplay::Autoplay run(std::move(*options));
        code = run.run();
    }
    SDL_Quit();
    return code;
}
