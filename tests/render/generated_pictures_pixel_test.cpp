// The generated pictures a child tells apart by eye, drawn through the
// software renderer: garments of different colour rows look different in
// colour, and key N and its slot N carry the same mark colour, which no other
// slot carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "RenderFixture.h"
#include "engine/assets/AssetManifest.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/AssetCheck.h"

namespace rendertest {
namespace {

const engine::assets::AssetRow& manifestRow(const std::string& file) {
    for (const engine::assets::AssetRow& row : eng::testing::projectManifest().rows()) {
        if (row.file == file) {
            return row;
        }
    }
    ADD_FAILURE() << file << " is not in the manifest";
    static const engine::assets::AssetRow kNone;
    return kNone;
}

eng::Color4B rowColour(const std::string& file) {
    const engine::assets::AssetRow& row = manifestRow(file);
    return {row.red, row.green, row.blue, 255};
}

// Hue in degrees and saturation 0..1 of a colour.
struct Hue {
    float degrees = 0;
    float saturation = 0;
};

Hue hueOf(float r, float g, float b) {
    const float high = std::max({r, g, b});
    const float low = std::min({r, g, b});
    Hue hue;
    hue.saturation = high <= 0 ? 0 : (high - low) / high;
    if (high - low < 1e-3f) {
        return hue;
    }
    float h = 0;
    if (high == r) {
        h = std::fmod((g - b) / (high - low), 6.0f);
    } else if (high == g) {
        h = (b - r) / (high - low) + 2;
    } else {
        h = (r - g) / (high - low) + 4;
    }
    hue.degrees = std::fmod(h * 60 + 360, 360.0f);
    return hue;
}

float hueDistance(float a, float b) {
    const float d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

class GeneratedPictures : public RenderFixture {
protected:
    // Shows `picture` alone with its centre at `centre`, drawn at its own size.
    eng::Sprite* show(const std::string& picture, eng::Vec2 centre) {
        eng::Sprite* sprite = eng::Sprite::create(picture);
        sprite->setPosition(centre);
        m_scene->addChild(sprite);
        return sprite;
    }

    // The mean colour of the lit pixels (the ground is black) in the sprite's box.
    Hue litHue(const eng::Sprite* sprite) const {
        const eng::Rect box = sprite->getBoundingBox();
        float sum[3] = {0, 0, 0};
        int lit = 0;
        const int counted = count(box, [&](SDL_Color c) {
            if (c.r + c.g + c.b > 120) {
                sum[0] += c.r;
                sum[1] += c.g;
                sum[2] += c.b;
                ++lit;
            }
            return false;
        });
        EXPECT_EQ(counted, 0);
        EXPECT_GT(lit, 100) << "the picture shows almost nothing";
        return lit == 0 ? Hue{} : hueOf(sum[0] / lit, sum[1] / lit, sum[2] / lit);
    }

    int pixelsOf(const eng::Sprite* sprite, eng::Color4B colour) const {
        return count(sprite->getBoundingBox(), [&](SDL_Color c) { return colourNear(c, colour, 10); });
    }
};

TEST_F(GeneratedPictures, GarmentsOfDifferentColourRowsDifferInHue) {
    // The laundry's dirty clothes (red, green, white) and the guest room's (red, blue).
    struct Pair {
        const char* a;
        const char* b;
    };
    const Pair coloured[] = {{"cloth_c_1qxvj.png", "cloth_c_5qxvj.png"},
                             {"s_cloth_3qxvj.png", "s_cloth_6qxvj.png"},
                             {"KZMU_clouth_1.png", "KZMU_clouth_2.png"}};
    for (const Pair& pair : coloured) {
        SCOPED_TRACE(std::string(pair.a) + " and " + pair.b);
        m_scene->removeAllChildren();
        const eng::Sprite* a = show(pair.a, {64, 96});
        const eng::Sprite* b = show(pair.b, {192, 96});
        draw();
        const Hue hueA = litHue(a);
        const Hue hueB = litHue(b);
        EXPECT_GT(hueA.saturation, 0.2f);
        EXPECT_GT(hueB.saturation, 0.2f);
        EXPECT_GT(hueDistance(hueA.degrees, hueB.degrees), 40.0f) << hueA.degrees << " against " << hueB.degrees;
    }

    // A white garment beside a coloured one: the white one has next to no hue.
    m_scene->removeAllChildren();
    const eng::Sprite* red = show("cloth_c_1qxvj.png", {64, 96});
    const eng::Sprite* white = show("cloth_c_01qxvj.png", {192, 96});
    draw();
    EXPECT_GT(litHue(red).saturation, 0.3f);
    EXPECT_LT(litHue(white).saturation, 0.12f);
}

TEST_F(GeneratedPictures, KeyNAndSlotNShareTheirMarkColourAndNoOtherSlotHasIt) {
    constexpr int kKeys = 8;
    for (int n = 1; n <= kKeys; ++n) {
        SCOPED_TRACE("key " + std::to_string(n));
        const std::string slotName = "key_" + std::to_string(n) + "_sdpwz.png";
        const std::string keyName = "key_" + std::to_string(n) + "pwz.png";
        const eng::Color4B mark = rowColour(slotName);
        const eng::Color4B other = rowColour("key_" + std::to_string(n % kKeys + 1) + "_sdpwz.png");
        ASSERT_FALSE(colourNear({mark.r, mark.g, mark.b, 255}, other, 40)) << "two neighbours share a colour";

        m_scene->removeAllChildren();
        const eng::Sprite* slot = show(slotName, {64, 96});
        const eng::Sprite* key = show(keyName, {192, 96});
        draw();
        EXPECT_GT(pixelsOf(slot, mark), 60) << "the slot does not show its mark";
        EXPECT_GT(pixelsOf(key, mark), 60) << "the key does not show its mark";
        EXPECT_LT(pixelsOf(slot, other), 10) << "the slot shows the next key's colour";
    }
}

}  // namespace
}  // namespace rendertest
