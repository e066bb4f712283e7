// Sprites through the software renderer: the full transform (rotation, scale,
// skew), flips, tint and opacity land where the node's own transform says,
// and pictures that stay rectangles take the fast copy path.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/NodeGrid.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"

namespace rendertest {
namespace {

// A 40 x 20 picture in quarters: white and blue on top, green and red below.
constexpr eng::Color4B kTopLeft{255, 255, 255, 255};
constexpr eng::Color4B kTopRight{0, 0, 255, 255};
constexpr eng::Color4B kBottomLeft{0, 255, 0, 255};
constexpr eng::Color4B kBottomRight{255, 0, 0, 255};

eng::Texture* quarters() {
    return makeTexture("quarters.png", 40, 20, [](int x, int y) {
        if (y < 10) {
            return x < 20 ? kTopLeft : kTopRight;
        }
        return x < 20 ? kBottomLeft : kBottomRight;
    });
}

eng::Color4B shade(eng::Color4B texel, eng::Color3B tint, uint8_t opacity) {
    auto channel = [&](uint8_t t, uint8_t c) { return static_cast<uint8_t>(t * c / 255 * opacity / 255); };
    return {channel(texel.r, tint.r), channel(texel.g, tint.g), channel(texel.b, tint.b), 255};
}

struct SpriteCase {
    const char* name;
    float rotation;
    float scaleX;
    float scaleY;
    float skewX;
    bool flipX;
    uint8_t opacity;
    eng::Color3B tint;
    bool drawnByCopy;
};

void PrintTo(const SpriteCase& c, std::ostream* out) { *out << c.name; }

class SpritePixels : public RenderFixture, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(SpritePixels, QuartersLandWhereTheTransformPutsThem) {
    const SpriteCase& c = GetParam();
    eng::Sprite* sprite = eng::Sprite::createWithTexture(quarters());
    sprite->setPosition(128, 96);
    sprite->setRotation(c.rotation);
    sprite->setScale(c.scaleX, c.scaleY);
    sprite->setSkewX(c.skewX);
    sprite->setFlippedX(c.flipX);
    sprite->setOpacity(c.opacity);
    sprite->setColor(c.tint);
    m_scene->addChild(sprite);
    draw();

    // Probes in the node's own space (y up), one per quarter.
    struct Probe {
        eng::Vec2 local;
        eng::Color4B texel;
        eng::Color4B flipped;
        const char* where;
    };
    const Probe probes[] = {{{8, 15}, kTopLeft, kTopRight, "top left"},
                            {{32, 15}, kTopRight, kTopLeft, "top right"},
                            {{8, 5}, kBottomLeft, kBottomRight, "bottom left"},
                            {{32, 5}, kBottomRight, kBottomLeft, "bottom right"}};
    for (const Probe& probe : probes) {
        const eng::Color4B expected = shade(c.flipX ? probe.flipped : probe.texel, c.tint, c.opacity);
        EXPECT_TRUE(colourNear(at(sprite->convertToWorldSpace(probe.local)), expected)) << probe.where;
    }
    EXPECT_TRUE(colourNear(at(sprite->convertToWorldSpace({-10, 10})), {0, 0, 0, 255})) << "left of the picture";
    EXPECT_TRUE(colourNear(at(sprite->convertToWorldSpace({20, 30})), {0, 0, 0, 255})) << "above the picture";
    EXPECT_EQ(m_renderer.canvas().getCopyCount() > 0, c.drawnByCopy);
    EXPECT_EQ(m_renderer.canvas().getTriangleBatchCount() > 0, !c.drawnByCopy);
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, SpritePixels,
    ::testing::Values(SpriteCase{"upright", 0, 1, 1, 0, false, 255, {255, 255, 255}, true},
                      SpriteCase{"quarter_turn_doubled", 90, 2, 2, 0, false, 255, {255, 255, 255}, true},
                      SpriteCase{"turned_tinted_uneven_scale", 30, 1.5f, 2.5f, 0, false, 255, {255, 128, 255}, true},
                      SpriteCase{"upside_down_flipped", 180, 2, -1.5f, 0, true, 255, {255, 255, 255}, true},
                      SpriteCase{"half_transparent_flipped", -45, 2, 2, 0, true, 128, {255, 255, 255}, true},
                      SpriteCase{"skewed_needs_triangles", 10, 2, 2, 25, false, 255, {128, 255, 255}, false}),
    [](const ::testing::TestParamInfo<SpriteCase>& row) { return row.param.name; });

// Drawing order: children with a negative z go under their parent, global z
// beats tree order, and an invisible node hides its whole subtree.
TEST_F(RenderFixture, OrderAndVisibility) {
    auto solid = [](const char* name, eng::Color4B colour) {
        return eng::Sprite::createWithTexture(makeTexture(name, 20, 20, [colour](int, int) { return colour; }));
    };
    eng::Sprite* parent = solid("red.png", {255, 0, 0, 255});
    parent->setPosition(60, 96);
    m_scene->addChild(parent);
    eng::Sprite* under = solid("green.png", {0, 255, 0, 255});
    under->setPosition(20, 20);
    parent->addChild(under, -1);

    eng::Sprite* lifted = solid("blue.png", {0, 0, 255, 255});
    lifted->setPosition(140, 96);
    lifted->setGlobalZOrder(1);
    m_scene->addChild(lifted);
    eng::Sprite* later = solid("red2.png", {255, 0, 0, 255});
    later->setPosition(140, 96);
    m_scene->addChild(later);

    eng::Node* hidden = eng::Node::create();
    hidden->setVisible(false);
    m_scene->addChild(hidden);
    eng::Sprite* inside = solid("white.png", {255, 255, 255, 255});
    inside->setPosition(200, 96);
    hidden->addChild(inside);
    draw();

    EXPECT_TRUE(colourNear(at({65, 101}), {255, 0, 0, 255})) << "the parent covers its negative-z child";
    EXPECT_TRUE(colourNear(at({75, 111}), {0, 255, 0, 255})) << "the child shows beside its parent";
    EXPECT_TRUE(colourNear(at({140, 96}), {0, 0, 255, 255})) << "global z draws last";
    EXPECT_TRUE(colourNear(at({200, 96}), {0, 0, 0, 255})) << "an invisible parent hides its children";
}

// A coloured layer fills its box; a grid node with a grid at rest draws its
// children through the mesh where they would be anyway, and a moved mesh
// moves them.
TEST_F(RenderFixture, ColouredLayerAndGridMesh) {
    eng::LayerColor* layer = eng::LayerColor::create({0, 128, 0, 255}, 100, 50);
    layer->setPosition(10, 10);
    m_scene->addChild(layer);
    eng::NodeGrid* grid = eng::NodeGrid::create();
    m_scene->addChild(grid);
    eng::Sprite* sprite = eng::Sprite::createWithTexture(quarters());
    sprite->setPosition(180, 120);
    sprite->setScale(2);
    grid->addChild(sprite);
    ASSERT_TRUE(grid->useGrid({8, 6}));
    draw();

    EXPECT_TRUE(colourNear(at({50, 30}), {0, 128, 0, 255}));
    EXPECT_TRUE(colourNear(at({120, 70}), {0, 0, 0, 255}));
    EXPECT_TRUE(colourNear(at(sprite->convertToWorldSpace({8, 15})), kTopLeft, 20));
    EXPECT_TRUE(colourNear(at(sprite->convertToWorldSpace({32, 5})), kBottomRight, 20));
    EXPECT_TRUE(colourNear(at(sprite->convertToWorldSpace({20, 40})), {0, 0, 0, 255}, 20));

    // Moving every vertex of the mesh 30 points to the left moves the picture with it.
    for (int row = 0; row <= 6; ++row) {
        for (int column = 0; column <= 8; ++column) {
            eng::GridVertex vertex = grid->getVertex(column, row);
            vertex.x -= 30;
            grid->setVertex(column, row, vertex);
        }
    }
    draw();
    const eng::Vec2 shift(-30, 0);
    EXPECT_TRUE(colourNear(at(sprite->convertToWorldSpace({8, 15}) + shift), kTopLeft, 20));
    EXPECT_TRUE(colourNear(at(sprite->convertToWorldSpace({32, 5}) + shift), kBottomRight, 20));
    EXPECT_TRUE(colourNear(at(sprite->convertToWorldSpace({36, 5}) + eng::Vec2(8, 0)), {0, 0, 0, 255}, 20));
}

// Grids of one size draw one after the other through one picture, and each
// still shows its own child where it stands.
TEST_F(RenderFixture, GridsOfOneSizeShareTheirPicture) {
    const eng::Vec2 spots[] = {{40, 40}, {128, 140}, {210, 40}};
    std::vector<eng::Sprite*> sprites;
    for (eng::Vec2 spot : spots) {
        eng::NodeGrid* grid = eng::NodeGrid::create();
        m_scene->addChild(grid);
        eng::Sprite* sprite = eng::Sprite::createWithTexture(quarters());
        sprite->setPosition(spot);
        grid->addChild(sprite);
        ASSERT_TRUE(grid->useGrid({4, 4}));
        sprites.push_back(sprite);
    }
    draw();
    EXPECT_EQ(m_renderer.gridPictureCount(), 1u);
    for (eng::Sprite* sprite : sprites) {
        EXPECT_TRUE(colourNear(at(sprite->convertToWorldSpace({8, 15})), kTopLeft, 20));
        EXPECT_TRUE(colourNear(at(sprite->convertToWorldSpace({32, 5})), kBottomRight, 20));
    }
}

// A skeleton draws its region pictures where its bones put them.
TEST_F(RenderFixture, SkeletonDrawsItsRegions) {
    eng::Skeleton* skeleton = eng::Skeleton::createWithFile("engine_dancer.json", "engine_dancer.atlas", 0.5f);
    ASSERT_TRUE(skeleton->isLoaded());
    skeleton->setPosition(128, 20);
    m_scene->addChild(skeleton);
    const std::vector<eng::SkeletonQuad> quads = skeleton->computeDrawQuads();
    ASSERT_FALSE(quads.empty());
    draw();
    for (const eng::SkeletonQuad& quad : quads) {
        const eng::Vec2 middle = (quad.corners[0] + quad.corners[2]) * 0.5f;
        const SDL_Color c = at(skeleton->convertToWorldSpace(middle));
        EXPECT_TRUE(c.r > 30 || c.g > 30 || c.b > 30) << "slot " << quad.slot << " is drawn";
    }
    // Hiding every slot by its alpha leaves nothing.
    for (const std::string& name : skeleton->getSlotNames()) {
        skeleton->findSlot(name)->color.a = 0;
    }
    draw();
    const eng::Vec2 middle = (quads[0].corners[0] + quads[0].corners[2]) * 0.5f;
    EXPECT_TRUE(colourNear(at(skeleton->convertToWorldSpace(middle)), {0, 0, 0, 255}));
}

// With smooth sampling, a picture stretched over many pixels blends its
// texels, and the same picture drawn at its own size on whole pixels in the
// same frame (which is sampled by nearest pixel) shows its texels as they
// are, whichever is drawn first. The renderer here queues its draws as a
// window's does (SDL's batching), so a change of sampling must not reach
// draws queued before it.
TEST_F(RenderFixture, SmoothSamplingHoldsForEachDrawOfAPictureInOneFrame) {
    // SDL's dummy video driver only starts when it is asked for by name.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    const int started = SDL_VideoInit("dummy");
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0) {
        GTEST_SKIP() << "SDL's dummy video driver did not start: " << SDL_GetError();
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("batched", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* batched = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_ResetHint(SDL_HINT_RENDER_BATCHING);
    ASSERT_NE(batched, nullptr) << SDL_GetError();
    {
        eng::sdl::SdlRenderer renderer(batched);
        renderer.setSmoothScaling(true);
        // 4 x 2: the left half black, the right half white.
        eng::Texture* halves = makeTexture("halves.png", 4, 2, [](int x, int) {
            return x < 2 ? eng::Color4B{0, 0, 0, 255} : eng::Color4B{255, 255, 255, 255};
        });
        auto place = [&](eng::Vec2 at, float scale) {
            eng::Sprite* sprite = eng::Sprite::createWithTexture(halves);
            sprite->setAnchorPoint({0, 0});
            sprite->setPosition(at);
            sprite->setScale(scale);
            m_scene->addChild(sprite);
        };
        for (const bool stretchedFirst : {true, false}) {
            SCOPED_TRACE(stretchedFirst ? "stretched first" : "own size first");
            m_scene->removeAllChildren();
            if (stretchedFirst) {
                place({20, 100}, 16);
                place({200, 20}, 1);
            } else {
                place({200, 20}, 1);
                place({20, 100}, 16);
            }
            renderer.renderFrame(m_scene);
            std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
            ASSERT_EQ(SDL_RenderReadPixels(batched, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4), 0);
            auto red = [&](int x, int yUp) {
                return (pixels[static_cast<size_t>(kHeight - 1 - yUp) * kWidth + x] >> 16) & 255;
            };
            // Texel centres fall 16 pixels apart, at x = 44 and 60 for the
            // middle two: between them the colour ramps up from black to white.
            EXPECT_GT(red(49, 110), 20u);
            EXPECT_LT(red(49, 110), red(52, 110));
            EXPECT_LT(red(52, 110), red(55, 110));
            EXPECT_LT(red(55, 110), 235u);
            EXPECT_EQ(red(201, 21), 0u);
            EXPECT_EQ(red(202, 21), 255u);
        }
    }
    SDL_DestroyRenderer(batched);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

}  // namespace
}  // namespace rendertest
