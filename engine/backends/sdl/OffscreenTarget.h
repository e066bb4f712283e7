// A picture to draw into without any display: an RGBA surface in memory and
// SDL's software renderer over it. Screenshots, the pixel tests and the
// headless tools draw through it; it needs no video driver at all.
//
// The target owns the surface and the renderer.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

namespace engine::sdl {

class OffscreenTarget {
public:
    /// A target of `width` x `height` pixels (at least 1 x 1).
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    /// False when the surface or the renderer could not be made (one log line).
    [[nodiscard]] bool isReady() const { return m_renderer != nullptr; }
    [[nodiscard]] SDL_Renderer* renderer() const { return m_renderer; }
    /// The surface the renderer draws into (null when not ready).
    [[nodiscard]] SDL_Surface* surface() const { return m_surface; }
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    /// The colour of one pixel (origin top left) as drawn so far; opaque
    /// black outside the picture.
    [[nodiscard]] SDL_Color pixel(int x, int y) const;
    /// Saves the picture to `path` as PNG.
    bool savePng(const std::string& path) const;

private:
    int m_width = 1;
    int m_height = 1;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

}  // namespace engine::sdl
