// Labels, progress timers and particles through the software renderer.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/media/ParticleDefinition.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Transition.h"

namespace rendertest {
namespace {

// The limits leave a gap between the colours, so a blended edge pixel counts for none of them:
// white half over red gives about (255, 128, 128), too little green for white and too much for
// red.
bool isWhite(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool isRed(SDL_Color c) { return c.r > 180 && c.g < 90 && c.b < 90; }
bool isGreen(SDL_Color c) { return c.g > 180 && c.r < 90 && c.b < 90; }
bool isLit(SDL_Color c) { return c.r > 30 || c.g > 30 || c.b > 30; }

// The label's box in the scene (its parent is the scene).
eng::Rect boxOf(const eng::Node* node) { return node->getBoundingBox(); }

TEST_F(RenderFixture, LabelDrawsItsLettersWithOutlineAndLetterColours) {
    eng::Label* label = eng::Label::createWithTTF("Hotel", "arial.ttf", 40);
    ASSERT_FALSE(label->getFontPath().empty()) << "the generated assets hold arial.ttf";
    label->setPosition(128, 96);
    label->enableOutline({255, 0, 0, 255}, 3);
    label->getLetter(0)->setColor({0, 255, 0});
    m_scene->addChild(label);
    draw();

    const eng::Rect box = boxOf(label);
    // The first letter's box, and the rest of the word.
    const eng::Rect first(box.origin.x + label->getLetter(0)->getBox().origin.x, box.origin.y,
                          label->getLetter(0)->getBox().size.width, box.size.height);
    // Starts one point past the first letter and is one point narrower, so it still ends at the
    // box's right edge and the column where the two areas meet is not counted in both.
    const eng::Rect rest(first.getMaxX() + 1, box.origin.y, box.getMaxX() - first.getMaxX() - 1, box.size.height);
    EXPECT_GT(count(first, isGreen), 40) << "the first letter is green";
    EXPECT_EQ(count(rest, isGreen), 0);
    EXPECT_GT(count(rest, isWhite), 100) << "the other letters are white";
    EXPECT_GT(count(box, isRed), 60) << "an outline surrounds the letters";
    // Nothing outside the label's box and its outline.
    const eng::Rect above(box.origin.x, box.getMaxY() + 4, box.size.width, 20);
    // The strip starts 4 points above the box, one more than the outline's width of 3, so an
    // outline that spills over the box does not fail the check.
    EXPECT_EQ(count(above, isLit), 0);

    // Fading the label fades its picture.
    label->setOpacity(0);
    draw();
    EXPECT_EQ(count(box, isLit), 0);
}

class TimerPixels : public RenderFixture {
protected:
    // Adds the timer to the scene before returning it, so a test can still set direction, midpoint
    // or change rate before it calls draw().
    eng::ProgressTimer* timer(eng::ProgressTimer::Type type, float percentage) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(makeTexture("white100.png", 100, 100, [](int, int) {
            return eng::Color4B{255, 255, 255, 255};
        }));
        eng::ProgressTimer* made = eng::ProgressTimer::create(sprite);
        made->setType(type);
        made->setPercentage(percentage);
        made->setPosition(128, 96);
        m_scene->addChild(made);
        return made;
    }
};

TEST_F(RenderFixture, ALabelGrowingThroughManySizesLeavesNoFontsBehind) {
    eng::Label* label = eng::Label::createWithTTF("Hotel", "arial.ttf", 20);
    label->setPosition(128, 96);
    m_scene->addChild(label);
    // Scales run from 0.5 to 4 in halves, so the 20 point label is painted at eight different
    // sizes, from 10 to 80 points.
    for (int step = 1; step <= 8; ++step) {
        label->setScale(static_cast<float>(step) / 2);
        draw();
    }
    EXPECT_GE(m_renderer.labels().openFonts(), 8u) << "a font per painted size";
    label->setScale(1);
    // Both ends are included, so this draws kKeepFrames + 2 times: with a limit of 10 that would
    // be 12 draws, enough for whatever the growing label used last to pass the limit.
    for (uint64_t frame = 0; frame <= eng::sdl::LabelPainter::kKeepFrames + 1; ++frame) {
        draw();
    }
    EXPECT_EQ(m_renderer.labels().openFonts(), 0u) << "the picture shown now is painted already";
    EXPECT_EQ(m_renderer.labels().cachedPictures(), 1u) << "only the picture drawn now";
    EXPECT_GT(count(boxOf(label), isWhite), 20) << "and it still draws";
}

// A quarter of the sweep is 90 degrees clockwise from twelve o'clock. The centre is (128, 96), and
// the first four probes sit 25 points from it on both axes, one in the middle of each quadrant.
TEST_F(TimerPixels, RadialAtAQuarterShowsTheTopRightQuadrant) {
    timer(eng::ProgressTimer::Type::Radial, 25);
    draw();
    EXPECT_TRUE(colourNear(at({153, 121}), {255, 255, 255, 255})) << "top right";
    EXPECT_TRUE(colourNear(at({103, 121}), {0, 0, 0, 255})) << "top left";
    EXPECT_TRUE(colourNear(at({153, 71}), {0, 0, 0, 255})) << "bottom right";
    EXPECT_TRUE(colourNear(at({103, 71}), {0, 0, 0, 255})) << "bottom left";
    // Just either side of twelve o'clock.
    EXPECT_TRUE(colourNear(at({131, 140}), {255, 255, 255, 255}));
    // Three points left of the centre and 44 above it is about 4 degrees before twelve, near 99
    // percent of the sweep. The probe before it mirrors this at about 1 percent, so the pair pins
    // down the starting edge.
    EXPECT_TRUE(colourNear(at({125, 140}), {0, 0, 0, 255}));
}

TEST_F(TimerPixels, ReversedRadialAndBar) {
    eng::ProgressTimer* radial = timer(eng::ProgressTimer::Type::Radial, 25);
    radial->setReverseDirection(true);
    draw();
    EXPECT_TRUE(colourNear(at({103, 121}), {255, 255, 255, 255})) << "a reversed sweep runs counter-clockwise";
    EXPECT_TRUE(colourNear(at({153, 121}), {0, 0, 0, 255}));

    // Both timers stand on the same spot, so the first has to go before the bar's pixels can be
    // read alone.
    radial->removeFromParent();
    eng::ProgressTimer* bar = timer(eng::ProgressTimer::Type::Bar, 50);
    // Midpoint x 0 fixes the left edge, and a change rate of {1, 0} shrinks the width only. At 50
    // percent the 100 point picture covers x from 78 to 128, at full height: 100 is inside, 156
    // outside.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    draw();
    EXPECT_TRUE(colourNear(at({100, 96}), {255, 255, 255, 255})) << "the bar grows from the left";
    EXPECT_TRUE(colourNear(at({156, 96}), {0, 0, 0, 255}));
}

// Particles stacked on one spot: additive blending adds them up to full red,
// ordinary blending never gets past one particle's colour.
TEST_F(RenderFixture, AdditiveParticleBurstAddsUp) {
    // The bursts find this picture by its name, so it has to be made before the first one.
    makeTexture("dot.png", 8, 8, [](int, int) { return eng::Color4B{255, 255, 255, 255}; });
    auto burst = [this](eng::BlendFunc blend, float x) {
        eng::ParticleDefinition definition;
        definition.maxParticles = 30;
        definition.duration = eng::ParticleDefinition::kEndless;
        definition.emissionRate = 60;
        // With no speed and no spread in life or size, the particles stay stacked, and a life of
        // 100 outlasts the frames run below.
        definition.speed = 0;
        definition.speedVariance = 0;
        definition.angleVariance = 0;
        definition.life = 100;
        definition.lifeVariance = 0;
        definition.startSize = 24;
        definition.startSizeVariance = 0;
        definition.endSize = eng::ParticleDefinition::kSameAsStart;
        definition.startColor = {0.4f, 0, 0, 1};
        definition.endColor = {0.4f, 0, 0, 1};
        definition.textureFileName = "dot.png";
        definition.blend = blend;
        eng::ParticleSystem* system = eng::ParticleSystem::createWithDefinition(definition);
        system->setPosition(x, 96);
        m_scene->addChild(system);
        return system;
    };
    eng::ParticleSystem* additive = burst(eng::BlendFunc::ADDITIVE, 70);
    eng::ParticleSystem* plain = burst(eng::BlendFunc::ALPHA_NON_PREMULTIPLIED, 190);
    m_host.frames(30);
    // Red 0.4 is 102 of 255, so three stacked particles already add up to full red (306, held at
    // 255). More than ten leaves ample room.
    ASSERT_GT(additive->getParticleCount(), 10u);
    ASSERT_GT(plain->getParticleCount(), 10u);
    draw();

    EXPECT_TRUE(colourNear(at({70, 96}), {255, 0, 0, 255})) << "additive";
    // At full alpha each particle replaces what is under it, so the result stays 102 however many
    // are stacked.
    EXPECT_TRUE(colourNear(at({190, 96}), {102, 0, 0, 255})) << "alpha blended";
    // A particle of size 24 centred at y 96 reaches up to 108, well short of 130.
    EXPECT_TRUE(colourNear(at({70, 130}), {0, 0, 0, 255})) << "outside the burst";
}

// A fade a quarter of the way through shows the old scene half covered by
// the fade colour; three quarters through, the new one.
TEST_F(RenderFixture, FadeTransitionDrawsBothScenesUnderItsColour) {
    m_scene->addChild(eng::LayerColor::create({255, 0, 0, 255}));
    eng::Scene* next = eng::Scene::create();
    next->addChild(eng::LayerColor::create({0, 0, 255, 255}));
    m_host.director().replaceScene(eng::TransitionFade::create(1, next));
    // At sixty frames a second, 16 frames are 0.27 of the one second fade. The cover is full at
    // the halfway point, so it stands at about 0.53 and leaves red near 119, within the tolerance
    // of 20 around 128.
    m_host.frames(16);
    draw();
    EXPECT_TRUE(colourNear(at({128, 96}), {128, 0, 0, 255}, 20));
    // The count goes on from the first 16 frames: 46 in all, about 0.77 through, where the cover
    // has dropped back to about 0.47 and blue is near 136.
    m_host.frames(30);
    draw();
    EXPECT_TRUE(colourNear(at({128, 96}), {0, 0, 128, 255}, 20));
}

}  // namespace
}  // namespace rendertest
