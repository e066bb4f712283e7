// A small stage for pixel tests: a fresh director whose design space is the
// picture itself (256 x 192, one point per pixel), a scene running in it, and
// the software renderer drawing into an off-screen picture. Probes read
// single pixels with a tolerance; when a test fails, the picture it drew is
// written next to the test binary for a look.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/core/Math.h"
#include "engine/media/Texture.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/HeadlessHost.h"

namespace rendertest {

namespace eng = engine;

/// A texture of `width` x `height` made by `colour(x, y)` (origin top left),
/// also put into the texture cache under `name`.
eng::Texture* makeTexture(const std::string& name, int width, int height,
                          const std::function<eng::Color4B(int x, int y)>& colour);

/// True when every channel of `actual` is within `tolerance` of `expected`.
::testing::AssertionResult colourNear(SDL_Color actual, eng::Color4B expected, int tolerance = 12);

/// The folder the test binary is in (where failing pictures go).
std::string binaryFolder();

class RenderFixture : public ::testing::Test {
public:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 192;

protected:
    RenderFixture();
    void TearDown() override;

    /// Draws the running scene into the picture.
    void draw();
    /// The pixel where the design point `point` (origin bottom left) is drawn.
    [[nodiscard]] SDL_Color at(eng::Vec2 point) const;
    /// The pixel at output coordinates (origin top left).
    [[nodiscard]] SDL_Color pixel(int x, int y) const { return m_target.pixel(x, y); }
    /// Pixels inside the design rectangle `box` for which `match` holds.
    [[nodiscard]] int count(const eng::Rect& box, const std::function<bool(SDL_Color)>& match) const;
    /// Pixels whose colour differs from the same pixel of `other` (a picture of the same size).
    [[nodiscard]] int pixelsUnlike(const eng::sdl::OffscreenTarget& other) const;

    eng::testing::HeadlessHost m_host;
    eng::sdl::OffscreenTarget m_target{kWidth, kHeight};
    eng::sdl::SdlRenderer m_renderer{m_target};
    eng::Scene* m_scene = nullptr;
};

}  // namespace rendertest
