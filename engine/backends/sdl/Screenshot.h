// Writing what a renderer shows to a PNG file: the window's pixels or a
// screenshot surface's, read back and saved opaque (bars included) with
// SDL2_image. A static helper: it owns nothing between calls.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

class Screenshot {
public:
    /// The pixels `renderer` shows now, as RGBA rows from the top. Empty when
    /// they cannot be read (one log line).
    [[nodiscard]] static std::vector<uint8_t> readPixels(SDL_Renderer* renderer, int* width, int* height);
    /// Saves what `renderer` shows now to `path` as PNG. False (with one log
    /// line) when it cannot.
    static bool save(SDL_Renderer* renderer, const std::string& path);
    /// Saves RGBA rows from the top to `path` as PNG.
    static bool savePixels(const std::vector<uint8_t>& rgba, int width, int height, const std::string& path);
};

}  // namespace engine::sdl
