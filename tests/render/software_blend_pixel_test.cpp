// The software renderer's quicker blends look as SDL's own: translucent
// fills blended straight into its surface give exactly the pixels of SDL's
// fill, and large scaled pictures stretched first, then blended, those of
// SDL's scaled copy within a step of rounding. Each case draws one scene
// twice, the quicker way and SDL's way, and compares every pixel. Upright
// particles blended as tinted copies give exactly the pixels of SDL's
// triangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "RenderFixture.h"
#include "engine/media/ParticleDefinition.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ParticleSystem.h"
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

// A case's name as a test name: letters and digits, the rest underscores.
std::string testName(std::string name) {
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
}

// Pixels of `ours` and `sdls` that differ in a channel by more than `tolerance`.
int differingPixels(const eng::sdl::OffscreenTarget& ours, const eng::sdl::OffscreenTarget& sdls, int tolerance) {
    int differing = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            const SDL_Color a = ours.pixel(x, y);
            const SDL_Color b = sdls.pixel(x, y);
            const bool near = std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
                              std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
            differing += near ? 0 : 1;
        }
    }
    return differing;
}

// Adds under everything an opaque picture of every colour, the frame's size.
void addGround(eng::Scene* scene) {
    eng::Texture* ground = makeTexture("ground.png", RenderFixture::kWidth, RenderFixture::kHeight, [](int x, int y) {
        return eng::Color4B{static_cast<uint8_t>(x), static_cast<uint8_t>(y * 4 + x), static_cast<uint8_t>(x * y), 255};
    });
    eng::Sprite* under = eng::Sprite::createWithTexture(ground);
    under->setPosition(kMidX, kMidY);
    scene->addChild(under);
}

class SoftwareFill : public RenderFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(SoftwareFill, GivesTheSamePixelsAsSdlsFill) {
    const FillCase& c = GetParam();
    addGround(m_scene);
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
    EXPECT_EQ(differingPixels(m_target, bySdl, 0), 0);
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
    [](const ::testing::TestParamInfo<FillCase>& param) { return testName(param.param.name); });

struct StretchCase {
    const char* name;
    // The picture's size, its centre (design points) and scale.
    eng::Size size;
    eng::Vec2 centre;
    float scale;
    // Whether it takes the stretch (large enough), and whether SDL's own
    // copy stretches it first too (it reaches past an edge): then the
    // pixels are the same.
    bool stretched;
    bool exact;
};

void PrintTo(const StretchCase& c, std::ostream* out) { *out << c.name; }

class StretchedCopy : public RenderFixture, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(StretchedCopy, LooksAsSdlsScaledCopy) {
    const StretchCase& c = GetParam();
    m_scene->addChild(eng::LayerColor::create({30, 120, 200, 255}, kWidth, kHeight));
    // Colours and opacity that change smoothly (a sample a texel over differs
    // a little), with sharp see-through bars where the sampling shows.
    const int width = static_cast<int>(c.size.width);
    const int height = static_cast<int>(c.size.height);
    eng::Texture* texture = makeTexture("stretched.png", width, height, [&](int x, int y) {
        const bool bar = c.exact && x % 16 < 2;
        return eng::Color4B{static_cast<uint8_t>(x * 255 / width), static_cast<uint8_t>(y * 255 / height), 128,
                            static_cast<uint8_t>(bar ? 0 : 140 + y * 100 / height)};
    });
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
    sprite->setPosition(c.centre);
    sprite->setScale(c.scale);
    m_scene->addChild(sprite);

    m_renderer.canvas().resetCounters();
    draw();
    EXPECT_EQ(m_renderer.canvas().getStretchedCopyCount(), c.stretched ? 1u : 0u);

    eng::sdl::OffscreenTarget bySdl(kWidth, kHeight);
    {
        eng::sdl::SdlRenderer plain(bySdl.renderer());
        plain.renderFrame(m_scene);
        EXPECT_EQ(plain.canvas().getStretchedCopyCount(), 0u);
    }
    EXPECT_EQ(differingPixels(m_target, bySdl, c.exact ? 0 : 3), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, StretchedCopy,
    ::testing::Values(StretchCase{"a pop-up growing in", {240, 180}, {kMidX, kMidY}, 0.7f, true, false},
                      StretchCase{"a picture shown larger", {100, 80}, {100.4f, 90.2f}, 1.7f, true, false},
                      StretchCase{"a picture half past the left edge", {200, 150}, {30, kMidY}, 1.2f, true, true},
                      StretchCase{"a small picture scaled", {60, 60}, {kMidX, kMidY}, 1.5f, false, true}),
    [](const ::testing::TestParamInfo<StretchCase>& param) { return testName(param.param.name); });

struct ParticleCase {
    const char* name;
    eng::BlendFunc blend;
    // The particles' size, spread of size, spin (degrees) and where the
    // emitter sits (design points); the system node's scale.
    float size;
    float sizeSpread;
    float spin;
    eng::Vec2 centre;
    float scale;
    // Untinted (white, opaque): SDL blends those unscaled through its fast
    // blitter, which rounds otherwise, so blended ones stay triangles.
    bool untinted;
    // Whether they are blended as tinted copies (upright) or stay triangles.
    bool copies;
};

void PrintTo(const ParticleCase& c, std::ostream* out) { *out << c.name; }

class SoftwareParticles : public RenderFixture, public ::testing::WithParamInterface<ParticleCase> {};

// Flames and smoke: soft round pictures of changing colour over a busy
// ground, particles of many sizes and tints overlapping, some across the
// frame's edges.
TEST_P(SoftwareParticles, LookAsSdlsTriangles) {
    const ParticleCase& c = GetParam();
    addGround(m_scene);
    makeTexture("puff.png", 32, 32, [](int x, int y) {
        const float dx = (static_cast<float>(x) - 15.5f) / 16;
        const float dy = (static_cast<float>(y) - 15.5f) / 16;
        const float fall = std::max(0.0f, 1 - (dx * dx + dy * dy));
        return eng::Color4B{255, static_cast<uint8_t>(160 + x * 3), static_cast<uint8_t>(y * 8),
                            static_cast<uint8_t>(255 * fall)};
    });
    eng::ParticleDefinition definition;
    definition.maxParticles = 80;
    definition.duration = eng::ParticleDefinition::kEndless;
    definition.emissionRate = 120;
    definition.speed = 60;
    definition.speedVariance = 40;
    definition.angleVariance = 180;
    definition.life = 5;
    definition.lifeVariance = 0;
    definition.startSize = c.size;
    definition.startSizeVariance = c.sizeSpread;
    definition.endSize = eng::ParticleDefinition::kSameAsStart;
    definition.startSpin = c.spin;
    definition.endSpin = c.spin;
    definition.startColor = {1, 0.6f, 0.3f, 0.8f};
    definition.startColorVariance = {0, 0.4f, 0.3f, 0.2f};
    if (c.untinted) {
        definition.startColor = {1, 1, 1, 1};
        definition.startColorVariance = {0, 0, 0, 0};
    }
    definition.endColor = definition.startColor;
    definition.endColorVariance = definition.startColorVariance;
    definition.textureFileName = "puff.png";
    definition.blend = c.blend;
    eng::ParticleSystem* system = eng::ParticleSystem::createWithDefinition(definition);
    system->setRandomSeed(7);
    system->setPosition(c.centre);
    system->setScale(c.scale);
    m_scene->addChild(system);
    m_host.frames(40);
    ASSERT_GT(system->getParticleCount(), 40u);

    m_renderer.canvas().resetCounters();
    draw();
    EXPECT_EQ(m_renderer.canvas().getSoftwareCopyCount() > 0, c.copies);
    EXPECT_EQ(m_renderer.canvas().getTriangleBatchCount(), c.copies ? 0u : 1u);

    eng::sdl::OffscreenTarget bySdl(kWidth, kHeight);
    {
        eng::sdl::SdlRenderer plain(bySdl.renderer());
        plain.renderFrame(m_scene);
        EXPECT_EQ(plain.canvas().getSoftwareCopyCount(), 0u);
    }
    EXPECT_EQ(differingPixels(m_target, bySdl, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Particles, SoftwareParticles,
    ::testing::Values(
        ParticleCase{
            "blended smoke", eng::BlendFunc::ALPHA_NON_PREMULTIPLIED, 30, 20, 0, {kMidX, kMidY}, 1, false, true},
        ParticleCase{"added flames", eng::BlendFunc::ADDITIVE, 24, 16, 0, {kMidX, kMidY}, 1, false, true},
        ParticleCase{
            "flames scaled and across the edge", eng::BlendFunc::ADDITIVE, 40, 10, 0, {20, 30}, 1.7f, false, true},
        ParticleCase{
            "small sparks", eng::BlendFunc::ALPHA_NON_PREMULTIPLIED, 5, 3, 0, {kMidX, kMidY}, 0.6f, false, true},
        ParticleCase{"untinted puffs at their own size",
                     eng::BlendFunc::ALPHA_NON_PREMULTIPLIED,
                     32,
                     0,
                     0,
                     {kMidX, kMidY},
                     1,
                     true,
                     false},
        ParticleCase{"untinted flames added", eng::BlendFunc::ADDITIVE, 32, 0, 0, {kMidX, kMidY}, 1, true, true},
        ParticleCase{
            "turned smoke", eng::BlendFunc::ALPHA_NON_PREMULTIPLIED, 30, 20, 30, {kMidX, kMidY}, 1, false, false}),
    [](const ::testing::TestParamInfo<ParticleCase>& param) { return testName(param.param.name); });

}  // namespace
}  // namespace rendertest
