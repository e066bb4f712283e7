/*
 * Feeds property list texts to ParticleDefinition::parse and checks the settings and the problem
 * text that come back. One realistic file covers how the editors' keys map to fields, and short
 * texts cover radius mode, a bare dict and rounding. A table of bad files separates two outcomes:
 * a file that cannot be read as settings gives the defaults, while a single bad value is reported
 * and the good ones are kept. In both cases the definition must still hold numbers a simulation
 * can run with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/media/ParticleDefinition.h"

namespace eng = engine;

namespace {

// A smoke emitter as the common particle editors write it (keys sorted, the
// DOCTYPE line, an embedded texture we ignore).
const char* const kSmokePlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>angle</key>
	<real>90</real>
	<key>angleVariance</key>
	<real>20</real>
	<key>blendFuncDestination</key>
	<integer>771</integer>
	<key>blendFuncSource</key>
	<integer>770</integer>
	<key>configName</key>
	<string>smoke</string>
	<key>duration</key>
	<real>-1</real>
	<key>emitterType</key>
	<real>0</real>
	<key>finishColorAlpha</key>
	<real>0</real>
	<key>finishColorBlue</key>
	<real>0.5</real>
	<key>finishColorGreen</key>
	<real>0.5</real>
	<key>finishColorRed</key>
	<real>0.5</real>
	<key>finishColorVarianceAlpha</key>
	<real>0</real>
	<key>finishParticleSize</key>
	<real>64</real>
	<key>finishParticleSizeVariance</key>
	<real>8</real>
	<key>gravityx</key>
	<real>0</real>
	<key>gravityy</key>
	<real>25.5</real>
	<key>maxParticles</key>
	<real>120</real>
	<key>maxRadius</key>
	<real>80</real>
	<key>minRadius</key>
	<real>5</real>
	<key>particleLifespan</key>
	<real>2.5</real>
	<key>particleLifespanVariance</key>
	<real>0.5</real>
	<key>radialAccelVariance</key>
	<real>1</real>
	<key>radialAcceleration</key>
	<real>-3</real>
	<key>rotatePerSecond</key>
	<real>45</real>
	<key>rotationEnd</key>
	<real>180</real>
	<key>rotationStart</key>
	<real>0</real>
	<key>sourcePositionVariancex</key>
	<real>12</real>
	<key>sourcePositionVariancey</key>
	<real>4</real>
	<key>sourcePositionx</key>
	<real>160</real>
	<key>speed</key>
	<real>40</real>
	<key>speedVariance</key>
	<real>10</real>
	<key>startColorAlpha</key>
	<real>0.8</real>
	<key>startColorBlue</key>
	<real>0.9</real>
	<key>startColorGreen</key>
	<real>0.9</real>
	<key>startColorRed</key>
	<real>0.9</real>
	<key>startColorVarianceRed</key>
	<real>0.1</real>
	<key>startParticleSize</key>
	<real>32</real>
	<key>startParticleSizeVariance</key>
	<real>4</real>
	<key>tangentialAccelVariance</key>
	<real>2</real>
	<key>tangentialAcceleration</key>
	<real>7</real>
	<key>textureFileName</key>
	<string>smoke_puff.png</string>
	<key>textureImageData</key>
	<string>H4sIAAAAAAAAA+3BMQEAAADCoPVPbQwfoAAAAAAAAAAAAAAAAAAAAIC3AYbSVKsAQAAA</string>
</dict>
</plist>
)";

}  // namespace

// Many fields are named differently from their keys: the finish keys fill the end fields,
// particleLifespan fills life and rotationEnd fills endSpin. Pairs ending in x and y become one
// vector. With 120 particles and a life of 2.5 the derived emission rate is 48 per second.
TEST(ParticleDefinition, ReadsARealisticPlist) {
    // Starts with text in it, so the check below proves that a good parse clears the string
    // instead of leaving it untouched.
    std::string problem = "not cleared";
    const eng::ParticleDefinition d = eng::ParticleDefinition::parse(kSmokePlist, &problem);
    EXPECT_EQ(problem, "");
    // The file writes this whole number as a real, as it does emitterType, so integer settings
    // must accept either tag.
    EXPECT_EQ(d.maxParticles, 120);
    EXPECT_EQ(d.duration, eng::ParticleDefinition::kEndless);
    EXPECT_EQ(d.mode, eng::EmitterMode::Gravity);
    EXPECT_FLOAT_EQ(d.angle, 90);
    EXPECT_FLOAT_EQ(d.angleVariance, 20);
    EXPECT_FLOAT_EQ(d.speed, 40);
    EXPECT_FLOAT_EQ(d.speedVariance, 10);
    // Compared exactly, which is fine because 0 and 25.5 have exact float values.
    EXPECT_EQ(d.gravity, eng::Vec2(0, 25.5f));
    EXPECT_FLOAT_EQ(d.radialAcceleration, -3);
    EXPECT_FLOAT_EQ(d.radialAccelerationVariance, 1);
    EXPECT_FLOAT_EQ(d.tangentialAcceleration, 7);
    EXPECT_FLOAT_EQ(d.tangentialAccelerationVariance, 2);
    EXPECT_FLOAT_EQ(d.maxRadius, 80);
    EXPECT_FLOAT_EQ(d.minRadius, 5);
    EXPECT_FLOAT_EQ(d.rotatePerSecond, 45);
    EXPECT_FLOAT_EQ(d.life, 2.5f);
    EXPECT_FLOAT_EQ(d.lifeVariance, 0.5f);
    EXPECT_FLOAT_EQ(d.startSize, 32);
    EXPECT_FLOAT_EQ(d.endSize, 64);
    EXPECT_FLOAT_EQ(d.endSizeVariance, 8);
    EXPECT_FLOAT_EQ(d.endSpin, 180);
    EXPECT_EQ(d.sourcePositionVariance, eng::Vec2(12, 4));
    EXPECT_EQ(d.startColor, (eng::Color4F{0.9f, 0.9f, 0.9f, 0.8f}));
    EXPECT_FLOAT_EQ(d.startColorVariance.r, 0.1f);
    EXPECT_EQ(d.endColor, (eng::Color4F{0.5f, 0.5f, 0.5f, 0}));
    // Two keys make one setting: source 770 and destination 771 together have to equal this
    // constant.
    EXPECT_EQ(d.blend, eng::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(d.textureFileName, "smoke_puff.png");
    // No emissionRate key: the pool spread over one life.
    EXPECT_FLOAT_EQ(d.effectiveEmissionRate(), 120 / 2.5f);
}

TEST(ParticleDefinition, RadiusModeAndBareDict) {
    // There is no plist element around the dict, and the second argument is left out, so a caller
    // may ignore problems.
    const eng::ParticleDefinition d = eng::ParticleDefinition::parse(
        "<dict><key>emitterType</key><integer>1</integer><key>emissionRate</key><real>7</real></dict>");
    EXPECT_EQ(d.mode, eng::EmitterMode::Radius);
    // A rate given in the file wins over the one derived from pool and life.
    EXPECT_FLOAT_EQ(d.effectiveEmissionRate(), 7);
}

// One row of the table: a file, a word its problem must contain and which of the two outcomes is
// expected. The name becomes part of the test's name, so it has to be unique and made of letters
// and digits.
struct BadPlist {
    const char* name;
    const char* bytes;
    const char* problemMentions;
    // True when the file's good values survive (the file itself was readable).
    bool keepsGoodValues;
};

class ParticleDefinitionBad : public ::testing::TestWithParam<BadPlist> {};

// Runs once for each row. The message is searched for a fragment, mostly the key at fault, so its
// wording can change as long as it still names the key.
TEST_P(ParticleDefinitionBad, FallsBackWithAProblem) {
    const BadPlist& c = GetParam();
    std::string problem;
    const eng::ParticleDefinition d = eng::ParticleDefinition::parse(c.bytes, &problem);
    EXPECT_NE(problem.find(c.problemMentions), std::string::npos) << problem;
    // A default-made definition serves as the reference, so changing a default does not break
    // these rows.
    const eng::ParticleDefinition defaults;
    if (c.keepsGoodValues) {
        // Every row that keeps good values sets speed to 77 before the bad key, so 77 shows that
        // reading went on past the problem.
        EXPECT_FLOAT_EQ(d.speed, 77);
    } else {
        // The truncated row also holds a speed of 77. It must come back as the default, because a
        // file that breaks off is dropped whole, not used up to the break.
        EXPECT_EQ(d.maxParticles, defaults.maxParticles);
        EXPECT_FLOAT_EQ(d.speed, defaults.speed);
    }
    // Whatever the file, the result is usable by a simulation.
    EXPECT_GE(d.maxParticles, 0);
    // The row with a lifespan of -2 is the one aimed at here: the negative number must not reach
    // the definition.
    EXPECT_GE(d.life, 0);
    // Without an emissionRate key the rate is a division by life, so infinity or nan here would
    // mean that a bad pool or life got through.
    EXPECT_TRUE(std::isfinite(d.effectiveEmissionRate()));
}

// The first five rows fail as files, the others in one setting. Some differ from good input by
// little: the angle 9O ends in a letter, so a parser that stops at the first odd character would
// wrongly take it as 9. The nan row parses as a number and must be refused for not being finite.
INSTANTIATE_TEST_SUITE_P(
    Table, ParticleDefinitionBad,
    ::testing::Values(
        BadPlist{"Empty", "", "empty", false},
        BadPlist{"Truncated", "<plist><dict><key>speed</key><real>77</real><key>maxPart", "readable", false},
        BadPlist{"NotXml", "\x89PNG\r\n\x1a\n garbage", "readable", false},
        BadPlist{"NoDict", "<plist><array><real>1</real></array></plist>", "no <plist><dict>", false},
        BadPlist{"EmptyDict", "<plist><dict/></plist>", "no settings", false},
        BadPlist{
            "StringForNumber",
            "<plist><dict><key>speed</key><real>77</real><key>maxParticles</key><string>lots</string></dict></plist>",
            "maxParticles", true},
        BadPlist{"NumberNotNumeric",
                 "<plist><dict><key>speed</key><real>77</real><key>angle</key><real>9O</real></dict></plist>", "angle",
                 true},
        BadPlist{"NotFinite",
                 "<plist><dict><key>speed</key><real>77</real><key>duration</key><real>nan</real></dict></plist>",
                 "duration", true},
        BadPlist{"HugePool",
                 "<plist><dict><key>speed</key><real>77</real><key>maxParticles</key><integer>99999999</integer></dict>"
                 "</plist>",
                 "maxParticles", true},
        BadPlist{
            "NegativeLife",
            "<plist><dict><key>speed</key><real>77</real><key>particleLifespan</key><real>-2</real></dict></plist>",
            "particleLifespan", true},
        BadPlist{"UnknownBlendFactor",
                 "<plist><dict><key>speed</key><real>77</real><key>blendFuncSource</key><integer>12345</integer></dict>"
                 "</plist>",
                 "blendFuncSource", true},
        BadPlist{"BadEmitterType",
                 "<plist><dict><key>speed</key><real>77</real><key>emitterType</key><real>2</real></dict></plist>",
                 "emitterType", true},
        BadPlist{"KeyWithoutValue", "<plist><dict><key>speed</key><real>77</real><key>angle</key></dict></plist>",
                 "angle", true},
        BadPlist{"TextureNotAString",
                 "<plist><dict><key>speed</key><real>77</real><key>textureFileName</key><integer>3</integer></dict>"
                 "</plist>",
                 "textureFileName", true}),
    [](const ::testing::TestParamInfo<BadPlist>& row) { return std::string(row.param.name); });

TEST(ParticleDefinition, NegativeDurationMeansEndlessAndIntegersRound) {
    const eng::ParticleDefinition d = eng::ParticleDefinition::parse(
        "<plist><dict><key>duration</key><real>-3</real><key>maxParticles</key><real>12.6</real></dict></plist>");
    // Endless is one fixed value: -3 here and -1 in the smoke file both give kEndless, so code can
    // compare with it.
    EXPECT_EQ(d.duration, eng::ParticleDefinition::kEndless);
    // The nearest whole number is taken: 12.6 gives 13, where cutting off the fraction would give
    // 12.
    EXPECT_EQ(d.maxParticles, 13);
}
