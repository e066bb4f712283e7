// What the renderer leaves out or draws the quicker way changes nothing that shows: pictures wholly off
// the frame, and everything under an opaque picture that covers the whole
// frame. Each case draws the same scene with leaving out on and off and
// compares every pixel; pictures that only nearly cover (a transparent pixel,
// one point of opacity short, turned, a pixel short of an edge) hide nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "RenderFixture.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"

namespace rendertest {
namespace {

struct CoverCase {
    const char* name;
    // The cover's picture size, position of its centre, turn and opacity.
    int width;
    int height;
    eng::Vec2 centre;
    float rotation;
    uint8_t opacity;
    bool holeInPicture;
    bool hides;
};

void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }

constexpr float kMidX = RenderFixture::kWidth / 2.0f;
constexpr float kMidY = RenderFixture::kHeight / 2.0f;

class LeavingOut : public RenderFixture, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(LeavingOut, DrawsTheSamePixelsAsDrawingEverything) {
    const CoverCase& c = GetParam();
    // Under the cover: a coloured layer, a sprite half off the frame, a turned one.
    m_scene->addChild(eng::LayerColor::create({0, 90, 200, 255}, kWidth, kHeight));
    eng::Texture* stripes = makeTexture("stripes.png", 60, 30, [](int x, int) {
        return x % 6 < 3 ? eng::Color4B{250, 200, 0, 255} : eng::Color4B{0, 0, 0, 100};
    });
    eng::Sprite* halfOff = eng::Sprite::createWithTexture(stripes);
    halfOff->setPosition(-10, 40);
    m_scene->addChild(halfOff);
    eng::Sprite* turned = eng::Sprite::createWithTexture(stripes);
    turned->setPosition(200, 150);
    turned->setRotation(30);
    m_scene->addChild(turned);
    eng::Texture* picture = makeTexture("cover.png", c.width, c.height, [&](int x, int y) {
        const bool hole = c.holeInPicture && x == c.width / 2 && y == c.height / 2;
        return eng::Color4B{static_cast<uint8_t>(x * 255 / c.width), static_cast<uint8_t>(y * 255 / c.height), 77,
                            static_cast<uint8_t>(hole ? 0 : 255)};
    });
    eng::Sprite* cover = eng::Sprite::createWithTexture(picture);
    cover->setPosition(c.centre);
    cover->setRotation(c.rotation);
    cover->setOpacity(c.opacity);
    m_scene->addChild(cover);
    // Over the cover: a half-transparent sprite, and one wholly off the frame.
    eng::Sprite* over = eng::Sprite::createWithTexture(stripes);
    over->setPosition(kMidX, kMidY);
    m_scene->addChild(over);
    eng::Sprite* away = eng::Sprite::createWithTexture(stripes);
    away->setPosition(kWidth + 100, kMidY);
    m_scene->addChild(away);

    const uint64_t before = m_renderer.culledCount();
    draw();
    const uint64_t culled = m_renderer.culledCount() - before;
    // Under the cover: the coloured layer and two sprites; and the far one, off the frame.
    EXPECT_EQ(culled, c.hides ? 4u : 1u);

    // Both draw the same way (the quicker blends into a known surface; how
    // those compare with SDL's own is the blend tests' matter).
    eng::sdl::OffscreenTarget everything(kWidth, kHeight);
    {
        eng::sdl::SdlRenderer plain(everything);
        plain.setCulling(false);
        plain.renderFrame(m_scene);
        EXPECT_EQ(plain.culledCount(), 0u);
    }
    EXPECT_EQ(pixelsUnlike(everything), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Covers, LeavingOut,
    ::testing::Values(
        CoverCase{"exactly the frame", 256, 192, {kMidX, kMidY}, 0, 255, false, true},
        CoverCase{"past every edge, between pixels", 260, 196, {kMidX + 0.4f, kMidY - 0.3f}, 0, 255, false, true},
        CoverCase{"a pixel short of the right edge", 256, 192, {kMidX - 1, kMidY}, 0, 255, false, false},
        CoverCase{"between pixels, just reaching the edges", 256, 192, {kMidX - 0.5f, kMidY}, 0, 255, false, false},
        CoverCase{"one transparent pixel", 256, 192, {kMidX, kMidY}, 0, 255, true, false},
        CoverCase{"not fully opaque", 256, 192, {kMidX, kMidY}, 0, 254, false, false},
        CoverCase{"turned a little", 300, 300, {kMidX, kMidY}, 5, 255, false, false}),
    [](const ::testing::TestParamInfo<CoverCase>& param) {
        std::string name = param.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

// Drawn by the quicker ways (an opaque upright picture copied without
// blending, a one-colour picture as a fill), pictures look as blending them
// would: the picture's own colours over anything, and a faded one-colour
// picture mixed with what is under it.
TEST_F(RenderFixture, OpaqueAndOneColourPicturesLookAsBlendingThemWould) {
    m_scene->addChild(eng::LayerColor::create({200, 40, 40, 255}, kWidth, kHeight));
    eng::Texture* opaque = makeTexture("opaque.png", 20, 20, [](int x, int y) {
        return eng::Color4B{static_cast<uint8_t>(x * 12), static_cast<uint8_t>(y * 12), 90, 255};
    });
    eng::Sprite* copied = eng::Sprite::createWithTexture(opaque);
    copied->setAnchorPoint({0, 0});
    copied->setPosition(10, 10);
    copied->setScale(2);
    m_scene->addChild(copied);
    eng::Texture* black = makeTexture("black.png", 40, 40, [](int, int) { return eng::Color4B{0, 0, 0, 255}; });
    eng::Sprite* fading = eng::Sprite::createWithTexture(black);
    fading->setAnchorPoint({0, 0});
    fading->setPosition(150, 100);
    fading->setOpacity(128);
    m_scene->addChild(fading);
    draw();
    // The texel under each output pixel of the doubled picture (nearest pixel).
    for (int y = 0; y < 40; y += 3) {
        for (int x = 0; x < 40; x += 3) {
            const eng::Color4B texel{static_cast<uint8_t>(x / 2 * 12), static_cast<uint8_t>((19 - y / 2) * 12), 90,
                                     255};
            EXPECT_TRUE(colourNear(at({10.5f + static_cast<float>(x), 10.5f + static_cast<float>(y)}), texel, 1))
                << x << ", " << y;
        }
    }
    // Half of black over the layer's red.
    EXPECT_TRUE(colourNear(at({170, 120}), {100, 20, 20, 255}, 2));
    EXPECT_TRUE(colourNear(at({140, 120}), {200, 40, 40, 255}, 0));
}

}  // namespace
}  // namespace rendertest
