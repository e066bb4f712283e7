// A node that emits and moves small textured particles: smoke, splashes,
// bubbles, star bursts. It is made from a particle plist (see
// ParticleDefinition) and keeps its own copy of the definition, which the
// setters change.
//
// The system simulates headless too, cheaply: a fixed pool of particles in one
// flat vector (the live ones first), and a fractional emission accumulator, so
// the number of particles emitted depends on the time that passed and not on
// how it was cut into frames (a 1 s step at 10 particles/s emits 10, not a
// burst of the whole pool). It advances through its per-frame update, which
// only runs while the node is in a running, unpaused scene.
//
// A finite system (duration >= 0) stops emitting when its duration is over; an
// endless one (duration -1) emits until stopSystem(). Either way the particles
// already out live their life. With auto-remove on, a system that has stopped
// and whose particles have all died removes itself from its parent.
//
// A renderer reads the live particles (position in the node's space, size,
// colour, rotation), the texture and the blend function through the getters.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleDefinition.h"
#include "engine/nodes/Node.h"

namespace engine {

class Texture;

/// One live particle. The renderer needs `drawPosition`, `size`, `color` and
/// `rotation`; the other fields are the simulation's.
struct Particle {
    /// Where to draw it, in the system node's space.
    Vec2 drawPosition;
    /// Diameter in points.
    float size = 0;
    /// Degrees, clockwise.
    float rotation = 0;
    Color4F color;
    /// Seconds left to live.
    float timeToLive = 0;

    // --- simulation ---------------------------------------------------------------
    /// Offset from where it was emitted.
    Vec2 position;
    /// Where the emitter was when it left (meaning depends on the position type).
    Vec2 emittedFrom;
    Color4F deltaColor{0, 0, 0, 0};
    float deltaSize = 0;
    float deltaRotation = 0;
    // Gravity mode.
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    // Radius mode (angle in radians, turn in radians per second).
    float angle = 0;
    float turnPerSecond = 0;
    float radius = 0;
    float deltaRadius = 0;
};

class ParticleSystem : public Node {
public:
    /// How particles follow the node once emitted.
    enum class PositionType {
        /// They stay where they were emitted in the world when the node or its
        /// parents move.
        Free,
        /// They follow the node's parent but not the node's own moves.
        Relative,
        /// They move with the node.
        Grouped
    };

    /// A system from the particle plist `plistName`, emitting at once. Never
    /// null: a missing or broken file gives the default short burst (see
    /// ParticleDefinition::load).
    static ParticleSystem* create(const std::string& plistName);
    /// A system of the default definition with a pool of `count` particles
    /// and no texture. Negative or huge counts are refused with a log line.
    static ParticleSystem* createWithTotalParticles(int count);
    /// A system of `definition`.
    static ParticleSystem* createWithDefinition(const ParticleDefinition& definition);

    [[nodiscard]] NodeKind kind() const override { return NodeKind::ParticleSystem; }

    // --- running -------------------------------------------------------------------
    /// Stops emitting; live particles go on until their life ends.
    void stopSystem();
    /// Kills every particle and starts emitting afresh, with the duration
    /// counted from now.
    void resetSystem();
    /// True while the system emits (from creation or a reset until its
    /// duration is over or stopSystem()).
    [[nodiscard]] bool isActive() const { return m_active; }
    /// Particles alive now.
    [[nodiscard]] size_t getParticleCount() const { return m_liveCount; }
    [[nodiscard]] bool isFull() const { return m_liveCount >= m_pool.size(); }
    /// Particles emitted since creation (for tests and statistics).
    [[nodiscard]] uint64_t getEmittedCount() const { return m_emittedCount; }
    /// Seconds the system has emitted since creation or its last reset.
    [[nodiscard]] float getElapsed() const { return static_cast<float>(m_elapsed); }

    /// When on, a system that has stopped (duration over or stopSystem()) and
    /// whose particles have all died removes itself from its parent. Default off.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemoveOnFinish = remove; }
    [[nodiscard]] bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }

    /// Advances the simulation by `seconds`: ages and moves the particles,
    /// emits new ones. Called every frame while the node is in a running scene.
    void update(float seconds) override;

    // --- what the renderer draws --------------------------------------------------
    /// The live particles, in no particular order.
    [[nodiscard]] std::span<const Particle> getParticles() const { return {m_pool.data(), m_liveCount}; }
    /// The particle picture's name; empty when there is none (draw squares).
    [[nodiscard]] const std::string& getTextureName() const { return m_definition.textureFileName; }
    [[nodiscard]] Texture* getTexture() const { return m_texture.get(); }
    [[nodiscard]] BlendFunc getBlendFunc() const { return m_definition.blend; }
    /// The plist the system was made from; empty when made in code.
    [[nodiscard]] const std::string& getPlistName() const { return m_plistName; }

    // --- settings --------------------------------------------------------------------
    /// Everything the system emits by; the setters below change this copy.
    [[nodiscard]] const ParticleDefinition& getDefinition() const { return m_definition; }
    /// Replaces every setting (the pool is resized to its maxParticles, the
    /// texture is taken by its name). Live particles keep their course.
    void setDefinition(const ParticleDefinition& definition);

    /// Sets how long the system emits after a reset, in seconds; -1 (or any
    /// negative value) for ever. Replaces the file's value. NaN is refused.
    void setDuration(float seconds);
    [[nodiscard]] float getDuration() const { return m_definition.duration; }
    /// Sets the pool size; replaces the file's maxParticles. Shrinking kills
    /// the particles beyond the new size. Negative or huge counts are refused.
    void setTotalParticles(int count);
    [[nodiscard]] int getTotalParticles() const { return static_cast<int>(m_pool.size()); }
    /// Sets particles per second; replaces the file's (0 means pool / life).
    void setEmissionRate(float perSecond);
    [[nodiscard]] float getEmissionRate() const { return m_definition.effectiveEmissionRate(); }

    /// Sets each particle's life and its spread, in seconds; replace the file's.
    void setLife(float seconds);
    void setLifeVar(float seconds);
    [[nodiscard]] float getLife() const { return m_definition.life; }
    [[nodiscard]] float getLifeVar() const { return m_definition.lifeVariance; }

    // Every setter below replaces the file's value for particles emitted from
    // now on (live particles keep theirs) and refuses NaN or infinite values
    // with a log line.

    /// Set the colour particles start and end with, and the spread of each
    /// channel (components 0..1).
    void setStartColor(Color4F color);
    void setStartColorVar(Color4F spread);
    void setEndColor(Color4F color);
    void setEndColorVar(Color4F spread);
    [[nodiscard]] const Color4F& getStartColor() const { return m_definition.startColor; }
    [[nodiscard]] const Color4F& getStartColorVar() const { return m_definition.startColorVariance; }
    [[nodiscard]] const Color4F& getEndColor() const { return m_definition.endColor; }
    [[nodiscard]] const Color4F& getEndColorVar() const { return m_definition.endColorVariance; }

    /// Set the size particles start and end with, in points, and spreads;
    /// replace the file's. An end size of -1 keeps the start size.
    void setStartSize(float size);
    void setStartSizeVar(float spread);
    void setEndSize(float size);
    void setEndSizeVar(float spread);
    [[nodiscard]] float getStartSize() const { return m_definition.startSize; }
    [[nodiscard]] float getEndSize() const { return m_definition.endSize; }

    /// Set the spin particles start and end with, in degrees clockwise.
    void setStartSpin(float degrees);
    void setEndSpin(float degrees);

    /// Sets the emission direction in degrees counter-clockwise from +x, and
    /// its spread; replace the file's.
    void setAngle(float degrees);
    void setAngleVar(float degrees);
    [[nodiscard]] float getAngle() const { return m_definition.angle; }
    /// Sets the start speed in points per second (gravity mode) and its spread.
    void setSpeed(float pointsPerSecond);
    void setSpeedVar(float pointsPerSecond);
    [[nodiscard]] float getSpeed() const { return m_definition.speed; }
    /// Sets gravity in points per second squared (gravity mode).
    void setGravity(Vec2 gravity);
    [[nodiscard]] const Vec2& getGravity() const { return m_definition.gravity; }
    /// Sets the spread of the emission point around the node, in points.
    void setPosVar(Vec2 spread);
    [[nodiscard]] const Vec2& getPosVar() const { return m_definition.sourcePositionVariance; }
    void setEmitterMode(EmitterMode mode) { m_definition.mode = mode; }
    [[nodiscard]] EmitterMode getEmitterMode() const { return m_definition.mode; }

    /// Sets how particles follow the node. Default Free.
    void setPositionType(PositionType type) { m_positionType = type; }
    [[nodiscard]] PositionType getPositionType() const { return m_positionType; }
    /// Sets the blend factors; replaces the file's.
    void setBlendFunc(BlendFunc blend) { m_definition.blend = blend; }
    /// Sets the particle picture by name (through the texture cache); replaces
    /// the file's. An empty name draws plain squares.
    void setTextureName(const std::string& name);

    /// Seeds the system's own random numbers (the spreads). The system draws
    /// from its own generator so that particles never shift the game's seeded
    /// choices. Default: derived from the plist name.
    void setRandomSeed(uint32_t seed) { m_random = seed == 0 ? 1 : seed; }

    void onEnter() override;

protected:
    ParticleSystem();

private:
    void emitOne(Vec2 origin);
    void step(Particle& particle, float seconds) const;
    [[nodiscard]] Vec2 currentOrigin() const;
    /// A random number in -1..1.
    float spread();
    static bool usableCount(int count);
    /// False (with a log line naming `what`) for NaN or infinite values.
    static bool accept(float value, const char* what);
    static bool accept(Vec2 value, const char* what);
    static bool accept(Color4F value, const char* what);

    ParticleDefinition m_definition;
    std::string m_plistName;
    RefPtr<Texture> m_texture;
    std::vector<Particle> m_pool;
    size_t m_liveCount = 0;
    uint64_t m_emittedCount = 0;
    PositionType m_positionType = PositionType::Free;
    bool m_active = true;
    bool m_autoRemoveOnFinish = false;
    double m_elapsed = 0;
    double m_emitAccumulator = 0;
    uint32_t m_random = 0x9E3779B9u;
};

}  // namespace engine
