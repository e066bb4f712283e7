// The software renderer's quicker blends look as SDL's own: translucent
// fills blended straight into its surface give exactly the pixels of SDL's
// fill, and large scaled pictures stretched first, then blended, those of
// SDL's scaled copy within a step of rounding, and upright pictures blended
// straight into the surface exactly SDL's copy's. Each case draws one scene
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

// Pixels of `ours` that differ by more than `tolerance` in a channel from
// `scene` drawn through SDL's own copies, fills and triangles (by a renderer
// that does not know its surface) for the device frame `frame`.
int pixelsUnlikeSdls(const eng::sdl::OffscreenTarget& ours, eng::Scene* scene, eng::Size frame, int tolerance) {
    eng::sdl::OffscreenTarget bySdl(ours.width(), ours.height());
    eng::sdl::SdlRenderer plain(bySdl.renderer());
    plain.setFrameSize(frame);
    plain.renderFrame(scene);
    const eng::sdl::Canvas& canvas = plain.canvas();
    EXPECT_EQ(canvas.getSoftwareFillCount() + canvas.getSoftwareCopyCount() + canvas.getStretchedCopyCount(), 0u);
    return differingPixels(ours, bySdl, tolerance);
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

    EXPECT_EQ(pixelsUnlikeSdls(m_target, m_scene, c.frame.value_or(kFrame), 0), 0);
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
    // How the canvas draws it: stretched first, then blended (large enough,
    // reaching past an edge, where SDL's own copy stretches it first too:
    // the same pixels), or blended straight into the surface with SDL's
    // sampling and arithmetic (within the frame: the same pixels).
    enum class Way { Stretched, Blended } way;
    // Whether the pixels are the same as SDL's, or within a step of rounding.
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
    EXPECT_EQ(m_renderer.canvas().getStretchedCopyCount(), c.way == StretchCase::Way::Stretched ? 1u : 0u);
    EXPECT_EQ(m_renderer.canvas().getSoftwareCopyCount(), c.way == StretchCase::Way::Blended ? 1u : 0u);

    EXPECT_EQ(pixelsUnlikeSdls(m_target, m_scene, kFrame, c.exact ? 0 : 3), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, StretchedCopy,
    ::testing::Values(
        StretchCase{"a pop-up growing in", {240, 180}, {kMidX, kMidY}, 0.7f, StretchCase::Way::Blended, true},
        StretchCase{"a picture shown larger", {100, 80}, {100.4f, 90.2f}, 1.7f, StretchCase::Way::Blended, true},
        StretchCase{
            "a picture half past the left edge", {200, 150}, {30, kMidY}, 1.2f, StretchCase::Way::Stretched, true},
        StretchCase{"a small picture scaled", {60, 60}, {kMidX, kMidY}, 1.5f, StretchCase::Way::Blended, true}),
    [](const ::testing::TestParamInfo<StretchCase>& param) { return testName(param.param.name); });

struct UprightCase {
    const char* name;
    // The picture's size, the part of it drawn (all of it when empty), its
    // centre (design points), scale, colour and opacity.
    eng::Size size;
    std::optional<eng::Rect> part;
    eng::Vec2 centre;
    float scale;
    eng::Color4B tint;
    // The device frame, when it is not the picture's own shape (letterbox bars).
    std::optional<eng::Size> frame;
    // Whether the canvas blends it into the surface itself (else SDL copies it).
    bool blended;
};

void PrintTo(const UprightCase& c, std::ostream* out) { *out << c.name; }

class UprightCopy : public RenderFixture, public ::testing::WithParamInterface<UprightCase> {};

// Backgrounds, glows and atlas parts drawn upright: a picture with clear and
// opaque runs (a background's see-through corners and its middle), every
// alpha between, and colours that change from texel to texel, over a busy
// ground.
TEST_P(UprightCopy, LooksAsSdlsCopy) {
    const UprightCase& c = GetParam();
    addGround(m_scene);
    const int width = static_cast<int>(c.size.width);
    const int height = static_cast<int>(c.size.height);
    eng::Texture* texture = makeTexture("upright.png", width, height, [](int x, int y) {
        const int tile = (x / 32 + y / 16) % 3;
        const auto graded = static_cast<uint8_t>((x * 37 + y * 11) % 256);
        const uint8_t alpha = tile == 0 ? 0 : tile == 1 ? 255 : graded;
        return eng::Color4B{static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y * 3 + x), static_cast<uint8_t>(x ^ y),
                            alpha};
    });
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
    if (c.part) {
        sprite->setTextureRect(*c.part);
    }
    sprite->setPosition(c.centre);
    sprite->setScale(c.scale);
    sprite->setColor({c.tint.r, c.tint.g, c.tint.b});
    sprite->setOpacity(c.tint.a);
    m_scene->addChild(sprite);

    m_renderer.setFrameSize(c.frame.value_or(kFrame));
    m_renderer.canvas().resetCounters();
    draw();
    EXPECT_EQ(m_renderer.canvas().getSoftwareCopyCount(), c.blended ? 1u : 0u);

    EXPECT_EQ(pixelsUnlikeSdls(m_target, m_scene, c.frame.value_or(kFrame), 0), 0);
}

constexpr eng::Color4B kUntinted{255, 255, 255, 255};

INSTANTIATE_TEST_SUITE_P(
    Pictures, UprightCopy,
    ::testing::Values(
        UprightCase{"a frame sized background", kFrame, {}, {kMidX, kMidY}, 1, kUntinted, {}, true},
        UprightCase{"a picture between pixels", {101, 37}, {}, {100.3f, 80.6f}, 1, kUntinted, {}, true},
        UprightCase{
            "a part of an atlas page", {200, 150}, eng::Rect(37, 21, 90, 70), {70.5f, 60}, 1, kUntinted, {}, true},
        UprightCase{"a picture across the frame's corner", {120, 90}, {}, {10, 185}, 1, kUntinted, {}, true},
        UprightCase{"a narrow picture", {7, 50}, {}, {kMidX, kMidY}, 1, kUntinted, {}, true},
        UprightCase{"a picture faded", {120, 90}, {}, {kMidX, kMidY}, 1.0f, {255, 255, 255, 140}, {}, false},
        UprightCase{"a tinted picture scaled", {90, 60}, {}, {kMidX, kMidY}, 1.3f, {200, 150, 255, 180}, {}, true},
        UprightCase{"a part scaled down", {200, 150}, eng::Rect(40, 30, 120, 90), {90, 70}, 0.55f, kUntinted, {}, true},
        UprightCase{
            "a picture inside letterbox bars", {100, 80}, {}, {kMidX, kMidY}, 1, kUntinted, eng::Size{300, 150}, true},
        UprightCase{
            "a picture across letterbox bars", {240, 60}, {}, {kMidX, 20}, 1, kUntinted, eng::Size{300, 150}, false}),
    [](const ::testing::TestParamInfo<UprightCase>& param) { return testName(param.param.name); });

struct TurnedCase {
    const char* name;
    // The picture's size, the part of it drawn (all of it when empty), its
    // centre (design points), turn (degrees clockwise), scale, flip, colour and opacity.
    eng::Size size;
    std::optional<eng::Rect> part;
    eng::Vec2 centre;
    float rotation;
    float scale;
    bool flipped;
    eng::Color4B tint;
    // Whether the canvas turns it itself (else SDL does).
    bool blended;
};

void PrintTo(const TurnedCase& c, std::ostream* out) { *out << c.name; }

class TurnedCopy : public RenderFixture, public ::testing::WithParamInterface<TurnedCase> {};

// Skeleton parts and tools turning: a picture with a see-through border, a
// translucent band and colours that step a little from texel to texel, over
// a busy ground. A turned copy's texels are found with other arithmetic
// than SDL's, so where a texel's edge passes within a hair of a pixel's
// centre the two may take neighbouring texels (a step of colour), and at
// the picture's outline a pixel may be drawn by one and not the other: at
// most one pixel in 200 differs, and hardly any by more than a few steps.
TEST_P(TurnedCopy, LooksAsSdlsTurnedCopy) {
    const TurnedCase& c = GetParam();
    addGround(m_scene);
    const int width = static_cast<int>(c.size.width);
    const int height = static_cast<int>(c.size.height);
    eng::Texture* texture = makeTexture("turned.png", width, height, [&](int x, int y) {
        const bool border = x < 3 || y < 3 || x >= width - 3 || y >= height - 3;
        const bool band = x % 40 >= 30;
        return eng::Color4B{static_cast<uint8_t>(x * 2), static_cast<uint8_t>(y * 2), 128,
                            static_cast<uint8_t>(border ? 0
                                                 : band ? 120 + y % 100
                                                        : 255)};
    });
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
    if (c.part) {
        sprite->setTextureRect(*c.part);
    }
    sprite->setPosition(c.centre);
    sprite->setRotation(c.rotation);
    sprite->setScale(c.scale);
    sprite->setFlippedX(c.flipped);
    sprite->setColor({c.tint.r, c.tint.g, c.tint.b});
    sprite->setOpacity(c.tint.a);
    m_scene->addChild(sprite);

    m_renderer.canvas().resetCounters();
    draw();
    EXPECT_EQ(m_renderer.canvas().getSoftwareTurnedCopyCount(), c.blended ? 1u : 0u);

    const eng::Size shown = c.part ? c.part->size : c.size;
    const float pixels = shown.width * shown.height * c.scale * c.scale;
    const int differing = pixelsUnlikeSdls(m_target, m_scene, kFrame, 0);
    const int farOff = pixelsUnlikeSdls(m_target, m_scene, kFrame, 12);
    if (c.blended) {
        EXPECT_LE(static_cast<float>(differing), pixels / 200) << differing << " of about " << pixels;
        EXPECT_LE(farOff, 8);
    } else {
        EXPECT_EQ(differing, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TurnedCopy,
    ::testing::Values(
        TurnedCase{"an arm turned a little", {90, 60}, {}, {kMidX, kMidY}, 7, 1, false, kUntinted, true},
        TurnedCase{"a leg turned back", {60, 110}, {}, {100.3f, 90.6f}, -33.5f, 1, false, kUntinted, true},
        TurnedCase{"a part of an atlas page turned and scaled",
                   {200, 150},
                   eng::Rect(37, 21, 90, 70),
                   {kMidX, kMidY},
                   145,
                   0.8f,
                   false,
                   kUntinted,
                   true},
        TurnedCase{"a flipped part turned", {90, 60}, {}, {kMidX, kMidY}, 63.3f, 1.3f, true, kUntinted, true},
        TurnedCase{"a tinted picture turned", {90, 60}, {}, {kMidX, kMidY}, 20, 1, false, {250, 180, 90, 170}, true},
        TurnedCase{
            "a picture turned across the frame's corner", {120, 90}, {}, {15, 180}, 30, 1, false, kUntinted, true},
        TurnedCase{"a picture turned a quarter", {90, 60}, {}, {kMidX, kMidY}, 90, 1, false, kUntinted, false}),
    [](const ::testing::TestParamInfo<TurnedCase>& param) { return testName(param.param.name); });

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

    EXPECT_EQ(pixelsUnlikeSdls(m_target, m_scene, kFrame, 0), 0);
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
