// Translucent fills blended straight into the software renderer's surface
// give exactly the pixels SDL's own fill gives. Each case draws one scene
// twice, through a renderer that knows the surface and through one that
// leaves every fill to SDL, and compares every channel of every pixel.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "RenderFixture.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"

namespace rendertest {
namespace {

struct FillCase {
    const char* name;
    // The fill: a coloured layer of this size, or a one-colour picture of it.
    bool picture;
    eng::Color4B colour;
    eng::Size size;
    // Where its centre goes (design points) and its scale.
    eng::Vec2 centre;
    float scale;
    // The device frame, when it is not the picture's own shape (letterbox bars).
    std::optional<eng::Size> frame;
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

constexpr float kMidX = RenderFixture::kWidth / 2.0f;
constexpr float kMidY = RenderFixture::kHeight / 2.0f;
constexpr eng::Size kFrame{RenderFixture::kWidth, RenderFixture::kHeight};

class SoftwareFill : public RenderFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(SoftwareFill, GivesTheSamePixelsAsSdlsFill) {
    const FillCase& c = GetParam();
    // Under the fill: a picture of every colour, with part-transparent stripes.
    eng::Texture* ground = makeTexture("ground.png", kWidth, kHeight, [](int x, int y) {
        return eng::Color4B{static_cast<uint8_t>(x), static_cast<uint8_t>(y * 4 + x), static_cast<uint8_t>(x * y),
                            static_cast<uint8_t>(x % 5 == 0 ? 90 : 255)};
    });
    eng::Sprite* under = eng::Sprite::createWithTexture(ground);
    under->setPosition(kMidX, kMidY);
    m_scene->addChild(under);
    eng::Node* fill = nullptr;
    if (c.picture) {
        eng::Texture* plain = makeTexture("plain.png", static_cast<int>(c.size.width), static_cast<int>(c.size.height),
                                          [&](int, int) { return c.colour; });
        fill = eng::Sprite::createWithTexture(plain);
    } else {
        fill = eng::LayerColor::create(c.colour, c.size.width, c.size.height);
        fill->setIgnoreAnchorPointForPosition(false);
    }
    fill->setPosition(c.centre);
    fill->setScale(c.scale);
    m_scene->addChild(fill);

    m_renderer.setFrameSize(c.frame.value_or(kFrame));
    m_renderer.canvas().resetCounters();
    draw();
    EXPECT_EQ(m_renderer.canvas().getSoftwareFillCount(), 1u);

    eng::sdl::OffscreenTarget bySdl(kWidth, kHeight);
    {
        eng::sdl::SdlRenderer plain(bySdl.renderer());
        plain.setFrameSize(c.frame.value_or(kFrame));
        plain.renderFrame(m_scene);
        EXPECT_EQ(plain.canvas().getSoftwareFillCount(), 0u);
    }
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const SDL_Color a = pixel(x, y);
            const SDL_Color b = bySdl.pixel(x, y);
            differing += (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, SoftwareFill,
    ::testing::Values(
        FillCase{"a dimming layer over the frame", false, {0, 0, 0, 153}, kFrame, {kMidX, kMidY}, 1, {}},
        FillCase{"a dim picture grown past the edges", true, {0, 0, 0, 136}, kFrame, {kMidX, kMidY}, 1.013f, {}},
        FillCase{"a soft white light between pixels", true, {255, 255, 255, 34}, {90, 50}, {70.3f, 101.6f}, 0.37f, {}},
        FillCase{"a coloured layer half off the frame", false, {200, 90, 30, 77}, {120, 80}, {-10, 180}, 1, {}},
        FillCase{"a fill narrower than four pixels", false, {10, 200, 250, 200}, {3, 40}, {kMidX, kMidY}, 1, {}},
        FillCase{"an opaque layer", false, {40, 60, 80, 255}, {50, 50}, {kMidX, kMidY}, 1, {}},
        FillCase{"a dim layer inside letterbox bars",
                 false,
                 {0, 0, 0, 153},
                 kFrame,
                 {kMidX, kMidY},
                 1,
                 eng::Size{300, 150}}),
    [](const ::testing::TestParamInfo<FillCase>& param) {
        std::string name = param.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

}  // namespace
}  // namespace rendertest
