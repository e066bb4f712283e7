// The drawing surface a game window asks SDL for, from the attributes the
// application handed the platform. The colour bits and multisampling are
// asked as given. The depth and stencil buffers are not: the 2D renderer
// never tests depth or stencil, and a software GL driver (Mesa's llvmpipe)
// clears and carries them every frame, which costs time and memory for
// nothing. A static helper: it owns nothing.
#pragma once

#include "engine/platform/Application.h"

namespace engine::sdl {

class WindowSurface {
public:
    /// Sets SDL's GL attributes for the next window from `attrs`; depth and
    /// stencil are set to 0 bits whatever `attrs` asks (see above). Call
    /// before SDL_CreateWindow.
    static void request(const GLContextAttrs& attrs);
};

}  // namespace engine::sdl
