/*
 * Reads a renderer's output back into a tightly packed RGBA buffer and writes such a buffer out as
 * PNG. `save` chains the two, and an empty buffer is how `readPixels` signals failure to it.
 */
#include "engine/backends/sdl/Screenshot.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine::sdl {

// `width` and `height` may be null and are written only on success, so after a failure the
// caller's values are untouched.
std::vector<uint8_t> Screenshot::readPixels(SDL_Renderer* renderer, int* width, int* height) {
    int w = 0;
    int h = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        logError("screenshot: the renderer has no pixels to read");
        return {};
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
        logError("screenshot: reading the pixels failed: %s", SDL_GetError());
        return {};
    }
    // What is on screen is opaque, whatever the alpha the surface kept.
    for (size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    if (width != nullptr) {
        *width = w;
    }
    if (height != nullptr) {
        *height = h;
    }
    return rgba;
}

bool Screenshot::savePixels(const std::vector<uint8_t>& rgba, int width, int height, const std::string& path) {
    // The buffer must match the size exactly, 4 bytes a pixel: 2 x 3 needs 24. The surface below
    // trusts these dimensions when it reads.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        logError("screenshot: nothing to save to \"%s\"", path.c_str());
        return false;
    }
    // The surface borrows the vector's memory instead of copying it, so it must be freed while
    // `rgba` is still alive.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        logError("screenshot: %s", SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) {
        logError("screenshot: \"%s\" could not be written: %s", path.c_str(), IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return saved;
}

bool Screenshot::save(SDL_Renderer* renderer, const std::string& path) {
    int width = 0;
    int height = 0;
    const std::vector<uint8_t> rgba = readPixels(renderer, &width, &height);
    return !rgba.empty() && savePixels(rgba, width, height, path);
}

}  // namespace engine::sdl
