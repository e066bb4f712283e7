// What a particle emitter looks like and how it behaves, as read from a
// particle plist: an Apple XML property list whose top-level dict holds the
// emitter's settings (maxParticles, duration, emitterType, angle, speed,
// gravity, colours, sizes, life, blend factors, texture file name, ...).
//
// The reader is forgiving on purpose: particle files come from art tools and
// may be truncated, empty or hold a value of the wrong type. Each such file
// gets ONE log line and falls back to sane defaults (a short, visible burst),
// never a crash. Keys the reader does not know are skipped; an embedded
// texture (textureImageData) is ignored, the texture is taken by file name.
//
// The definition is plain data: a ParticleSystem copies it and simulates from
// its copy, so a game changing one system's colours changes no other system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/nodes/Sprite.h"

namespace engine {

/// How particles move: pushed by gravity and accelerations, or circling the
/// emitter on a shrinking or growing radius.
enum class EmitterMode { Gravity = 0, Radius = 1 };

struct ParticleDefinition {
    /// Duration meaning "emits until stopped".
    static constexpr float kEndless = -1;
    /// End size meaning "the same as the start size".
    static constexpr float kSameAsStart = -1;

    // --- emitter --------------------------------------------------------------------
    int maxParticles = 50;
    /// Seconds the emitter runs after a reset; kEndless for ever.
    float duration = 0.5f;
    /// Particles per second; 0 means maxParticles / life (the file's usual choice).
    float emissionRate = 0;
    EmitterMode mode = EmitterMode::Gravity;
    /// Direction of emission in degrees, counter-clockwise from +x, and its spread.
    float angle = 90;
    float angleVariance = 360;
    /// Spread of the emission point around the emitter, in points.
    Vec2 sourcePositionVariance;

    // --- gravity mode ----------------------------------------------------------------
    float speed = 100;
    float speedVariance = 30;
    Vec2 gravity;
    float radialAcceleration = 0;
    float radialAccelerationVariance = 0;
    float tangentialAcceleration = 0;
    float tangentialAccelerationVariance = 0;

    // --- radius mode ----------------------------------------------------------------
    float maxRadius = 100;
    float maxRadiusVariance = 0;
    /// Radius the particles end on; they move from maxRadius to it over their life.
    float minRadius = 0;
    float minRadiusVariance = 0;
    float rotatePerSecond = 0;
    float rotatePerSecondVariance = 0;

    // --- each particle --------------------------------------------------------------
    float life = 1;
    float lifeVariance = 0.25f;
    float startSize = 16;
    float startSizeVariance = 4;
    float endSize = 4;
    float endSizeVariance = 0;
    /// Spin in degrees, clockwise.
    float startSpin = 0;
    float startSpinVariance = 0;
    float endSpin = 0;
    float endSpinVariance = 0;
    Color4F startColor{1, 1, 1, 1};
    Color4F startColorVariance{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0};
    Color4F endColorVariance{0, 0, 0, 0};

    // --- look -----------------------------------------------------------------------
    std::string textureFileName;
    BlendFunc blend = BlendFunc::ADDITIVE;

    /// Particles per second this definition emits: emissionRate when set, else
    /// maxParticles spread over one life. Never negative or NaN.
    [[nodiscard]] float effectiveEmissionRate() const;

    /// Reads a plist held in memory. On success returns the definition; on a
    /// broken file returns the defaults and, when `problem` is given, puts the
    /// reason there. Never logs (the caller names the file in its log line).
    /// A file that parses but has values of the wrong type or out of range
    /// keeps its good values, uses the defaults for the rest and reports them.
    /// `*unusable`, when given, says whether the file was broken as a whole
    /// (no settings could be read from it at all).
    static ParticleDefinition parse(std::string_view bytes, std::string* problem = nullptr, bool* unusable = nullptr);

    /// Reads the particle plist `name` through the director's file search. A
    /// missing file is reported once to FileUtils::reportMissing("particle", name);
    /// a broken one gets one log line. Either way the defaults are returned.
    /// A broken file in front of another (a damaged override) gives way to it.
    static ParticleDefinition load(const std::string& name);

    /// Maps an OpenGL blend-factor number (GL_ONE = 1, GL_SRC_ALPHA = 0x302, ...)
    /// to ours; nothing for numbers that are not blend factors.
    static std::optional<BlendFunc::Factor> blendFactorFromGL(int glEnum);
};

}  // namespace engine
