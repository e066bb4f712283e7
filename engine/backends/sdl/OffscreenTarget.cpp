#include "engine/backends/sdl/OffscreenTarget.h"

#include <algorithm>

#include "engine/backends/sdl/Screenshot.h"
#include "engine/core/Log.h"

namespace engine::sdl {

OffscreenTarget::OffscreenTarget(int width, int height) : m_width(std::max(1, width)), m_height(std::max(1, height)) {
    // The layout SDL's software blitters have fast paths into (scaled and
    // part-transparent copies into RGBA32 take its slowest, about 25 ns a pixel).
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface == nullptr) {
        log("offscreen: no surface of %d x %d (%s)", m_width, m_height, SDL_GetError());
        return;
    }
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (m_renderer == nullptr) {
        log("offscreen: no software renderer (%s)", SDL_GetError());
    }
}

OffscreenTarget::~OffscreenTarget() {
    if (m_renderer != nullptr) {
        SDL_DestroyRenderer(m_renderer);
    }
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
    }
}

SDL_Color OffscreenTarget::pixel(int x, int y) const {
    if (m_surface == nullptr || x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return {0, 0, 0, 255};
    }
    // Drawing may still be queued in the renderer.
    SDL_RenderFlush(m_renderer);
    const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + static_cast<size_t>(y) * m_surface->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color color{};
    SDL_GetRGBA(value, m_surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

bool OffscreenTarget::savePng(const std::string& path) const {
    return m_renderer != nullptr && Screenshot::save(m_renderer, path);
}

}  // namespace engine::sdl
