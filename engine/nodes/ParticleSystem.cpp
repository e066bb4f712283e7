/*
 * Emits, moves and retires particles held in a fixed-size pool, from settings kept in one
 * definition. Each update first ages the live particles, which fill the front of the pool up to
 * m_liveCount, and then emits new ones into the slots behind them. emitOne draws a particle's
 * random values once and turns start and end values into rates per second, which step then
 * applies. The setters mostly edit the definition, so they shape later particles and leave those
 * already out as they are. Emission ends through stopSystem or the duration, while the remaining
 * particles live out their time.
 */
#include "engine/nodes/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureCache.h"

namespace engine {

namespace {

// Same bound as the plist reader's: more is a mistake, not an effect.
constexpr int kMostParticles = 10000;

// std::min/max compile to single instructions (fmin/fmax would add NaN
// handling); this runs for every particle in every frame.
inline float clamp01(float value) { return std::min(std::max(value, 0.0f), 1.0f); }

// std::min and std::max written this way let a NaN through, so clamping does not replace the
// finite checks in the setters.
inline Color4F clampColor(Color4F c) { return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)}; }

// A stable seed from a name (FNV-1a), so that one file always gives the same
// spread of particles.
uint32_t seedOf(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (const char ch : name) {
        hash = (hash ^ static_cast<uint8_t>(ch)) * 16777619u;
    }
    // Zero is the one state that the xorshift in spread() can never leave: each draw would be the
    // same.
    return hash == 0 ? 1 : hash;
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

// The seed depends on the name alone, so two systems made from one file draw the same sequence of
// random values.
ParticleSystem* ParticleSystem::create(const std::string& plistName) {
    auto* system = new ParticleSystem();
    system->m_plistName = plistName;
    system->setRandomSeed(seedOf(plistName));
    system->setDefinition(ParticleDefinition::load(plistName));
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
    ParticleDefinition definition;
    // With an empty name setTextureName sets a null texture and does not ask the cache.
    definition.textureFileName.clear();
    // A refused count leaves the definition's own default in place.
    if (usableCount(count)) {
        definition.maxParticles = count;
    }
    return createWithDefinition(definition);
}

ParticleSystem* ParticleSystem::createWithDefinition(const ParticleDefinition& definition) {
    auto* system = new ParticleSystem();
    system->setDefinition(definition);
    system->autorelease();
    return system;
}

bool ParticleSystem::usableCount(int count) {
    if (count < 0 || count > kMostParticles) {
        log("ParticleSystem: %d particles refused (0..%d)", count, kMostParticles);
        return false;
    }
    return true;
}

// The accept overloads return false after logging, and the calling setter then keeps its previous
// value. One NaN let in here would reach the particles emitted afterwards.
bool ParticleSystem::accept(float value, const char* what) {
    if (!std::isfinite(value)) {
        log("ParticleSystem: %s(%f) refused", what, static_cast<double>(value));
        return false;
    }
    return true;
}

bool ParticleSystem::accept(Vec2 value, const char* what) {
    if (!value.isFinite()) {
        log("ParticleSystem: %s with a non-finite value refused", what);
        return false;
    }
    return true;
}

bool ParticleSystem::accept(Color4F value, const char* what) {
    if (!std::isfinite(value.r) || !std::isfinite(value.g) || !std::isfinite(value.b) || !std::isfinite(value.a)) {
        log("ParticleSystem: %s with a non-finite colour refused", what);
        return false;
    }
    return true;
}

// An unusable particle count becomes 0 here, which gives an empty pool that emits nothing;
// setTotalParticles instead keeps the old count. The elapsed time and the particles already out
// are kept.
void ParticleSystem::setDefinition(const ParticleDefinition& definition) {
    m_definition = definition;
    const int count = usableCount(definition.maxParticles) ? definition.maxParticles : 0;
    m_definition.maxParticles = count;
    m_pool.resize(static_cast<size_t>(count));
    m_liveCount = std::min(m_liveCount, m_pool.size());
    setTextureName(definition.textureFileName);
}

void ParticleSystem::setTextureName(const std::string& name) {
    m_definition.textureFileName = name;
    m_texture = name.empty() ? nullptr : Director::getInstance()->getTextureCache()->addImage(name);
}

void ParticleSystem::setDuration(float seconds) {
    if (std::isnan(seconds)) {
        log("ParticleSystem: duration NaN refused");
        return;
    }
    // Any negative length becomes the one endless value. Zero is a real duration: the first update
    // emits nothing and stops the system. Positive infinity also passes and never reaches its end
    // in update.
    m_definition.duration = seconds < 0 ? ParticleDefinition::kEndless : seconds;
}

void ParticleSystem::setTotalParticles(int count) {
    if (!usableCount(count)) {
        return;
    }
    m_definition.maxParticles = count;
    m_pool.resize(static_cast<size_t>(count));
    // Shrinking drops the live particles at the back of the pool: with 200 out and a new count of
    // 50, the first 50 go on. The clamp keeps m_liveCount within the pool, which update and
    // emitOne index by it.
    m_liveCount = std::min(m_liveCount, m_pool.size());
}

void ParticleSystem::setEmissionRate(float perSecond) {
    if (!std::isfinite(perSecond) || perSecond < 0) {
        log("ParticleSystem: emission rate %f refused", static_cast<double>(perSecond));
        return;
    }
    m_definition.emissionRate = perSecond;
}

// Zero is allowed: such particles are emitted and then removed by the next update, before they
// move.
void ParticleSystem::setLife(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        log("ParticleSystem: life %f refused", static_cast<double>(seconds));
        return;
    }
    m_definition.life = seconds;
}

// A negative variance is accepted because spread() already covers both signs, so it gives
// practically the same range as its positive value.
void ParticleSystem::setLifeVar(float seconds) {
    if (accept(seconds, "setLifeVar")) {
        m_definition.lifeVariance = seconds;
    }
}

void ParticleSystem::setStartColor(Color4F color) {
    if (accept(color, "setStartColor")) {
        m_definition.startColor = color;
    }
}

void ParticleSystem::setStartColorVar(Color4F spread) {
    if (accept(spread, "setStartColorVar")) {
        m_definition.startColorVariance = spread;
    }
}

void ParticleSystem::setEndColor(Color4F color) {
    if (accept(color, "setEndColor")) {
        m_definition.endColor = color;
    }
}

void ParticleSystem::setEndColorVar(Color4F spread) {
    if (accept(spread, "setEndColorVar")) {
        m_definition.endColorVariance = spread;
    }
}

void ParticleSystem::setStartSize(float size) {
    if (accept(size, "setStartSize")) {
        m_definition.startSize = size;
    }
}

void ParticleSystem::setStartSizeVar(float spread) {
    if (accept(spread, "setStartSizeVar")) {
        m_definition.startSizeVariance = spread;
    }
}

// Setting the value kSameAsStart makes emitOne skip the size change, so particles keep the size
// they start with.
void ParticleSystem::setEndSize(float size) {
    if (accept(size, "setEndSize")) {
        m_definition.endSize = size;
    }
}

void ParticleSystem::setEndSizeVar(float spread) {
    if (accept(spread, "setEndSizeVar")) {
        m_definition.endSizeVariance = spread;
    }
}

void ParticleSystem::setStartSpin(float degrees) {
    if (accept(degrees, "setStartSpin")) {
        m_definition.startSpin = degrees;
    }
}

void ParticleSystem::setEndSpin(float degrees) {
    if (accept(degrees, "setEndSpin")) {
        m_definition.endSpin = degrees;
    }
}

void ParticleSystem::setAngle(float degrees) {
    if (accept(degrees, "setAngle")) {
        m_definition.angle = degrees;
    }
}

void ParticleSystem::setAngleVar(float degrees) {
    if (accept(degrees, "setAngleVar")) {
        m_definition.angleVariance = degrees;
    }
}

void ParticleSystem::setSpeed(float pointsPerSecond) {
    if (accept(pointsPerSecond, "setSpeed")) {
        m_definition.speed = pointsPerSecond;
    }
}

void ParticleSystem::setSpeedVar(float pointsPerSecond) {
    if (accept(pointsPerSecond, "setSpeedVar")) {
        m_definition.speedVariance = pointsPerSecond;
    }
}

// Gravity is read from the definition in every step and not copied into the particle, so a change
// also bends the path of particles already out.
void ParticleSystem::setGravity(Vec2 gravity) {
    if (accept(gravity, "setGravity")) {
        m_definition.gravity = gravity;
    }
}

void ParticleSystem::setPosVar(Vec2 spread) {
    if (accept(spread, "setPosVar")) {
        m_definition.sourcePositionVariance = spread;
    }
}

// Only emission ends; update goes on moving the live particles. The saved fraction of a particle
// is dropped with it.
void ParticleSystem::stopSystem() {
    m_active = false;
    m_emitAccumulator = 0;
}

// Live particles vanish at once, since lowering m_liveCount frees their slots. The random state is
// not reset, so a second run goes on with new values rather than repeating the first.
void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitAccumulator = 0;
    m_liveCount = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Scheduled here rather than at creation: leaving a scene with cleanup
    // drops the per-frame update, and a system added again must move again.
    scheduleUpdate();
}

float ParticleSystem::spread() {
    // xorshift32: small, fast and the same on every standard library.
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    // The top 24 bits fit a float exactly and scale to -1 up to but not including 1: 0 gives -1
    // and 8388608 gives 0.
    return static_cast<float>(m_random >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

// Gives the point that particles are measured against, and update draws each one shifted by
// emittedFrom minus this point. Free uses world space, so a node moved from x 100 to 130 draws its
// older particles at -30 and they stay behind. Relative uses the parent's space, so moving the
// parent carries them along. Grouped is always zero, so they follow the node.
Vec2 ParticleSystem::currentOrigin() const {
    switch (m_positionType) {
        case PositionType::Free:
            return convertToWorldSpace(Vec2());
        case PositionType::Relative:
            return getPosition();
        case PositionType::Grouped:
            break;
    }
    return {};
}

// Needs m_liveCount below the pool size; update ensures it by limiting the count to the free room.
// The order of the spread() calls decides which value each property gets, so adding or moving one
// changes the look of a seeded effect.
void ParticleSystem::emitOne(Vec2 origin) {
    const ParticleDefinition& d = m_definition;
    Particle& p = m_pool[m_liveCount];
    // The slot may still hold a dead particle, whose rates would otherwise carry over where a
    // branch below sets none.
    p = Particle{};

    p.timeToLive = std::max(0.0f, d.life + d.lifeVariance * spread());
    // Particles that die at once still count as emitted but change nothing.
    const float life = std::max(p.timeToLive, 1e-6f);

    p.position = {d.sourcePositionVariance.x * spread(), d.sourcePositionVariance.y * spread()};
    p.emittedFrom = origin;

    // Both ends are clamped before the rate is taken, so the fade spans the visible range: a start
    // of 1.2 counts as 1, and fading to 0 over 2 seconds gives -0.5 per second.
    const Color4F start = clampColor(
        {d.startColor.r + d.startColorVariance.r * spread(), d.startColor.g + d.startColorVariance.g * spread(),
         d.startColor.b + d.startColorVariance.b * spread(), d.startColor.a + d.startColorVariance.a * spread()});
    const Color4F end =
        clampColor({d.endColor.r + d.endColorVariance.r * spread(), d.endColor.g + d.endColorVariance.g * spread(),
                    d.endColor.b + d.endColorVariance.b * spread(), d.endColor.a + d.endColorVariance.a * spread()});
    p.color = start;
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};

    p.size = std::max(0.0f, d.startSize + d.startSizeVariance * spread());
    if (d.endSize != ParticleDefinition::kSameAsStart) {
        const float endSize = std::max(0.0f, d.endSize + d.endSizeVariance * spread());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = d.startSpin + d.startSpinVariance * spread();
    const float endSpin = d.endSpin + d.endSpinVariance * spread();
    p.deltaRotation = (endSpin - p.rotation) / life;

    const float direction = (d.angle + d.angleVariance * spread()) * kDegreesToRadians;
    if (d.mode == EmitterMode::Gravity) {
        const float speed = d.speed + d.speedVariance * spread();
        p.velocity = Vec2(std::cos(direction), std::sin(direction)) * speed;
        p.radialAcceleration = d.radialAcceleration + d.radialAccelerationVariance * spread();
        p.tangentialAcceleration = d.tangentialAcceleration + d.tangentialAccelerationVariance * spread();
    } else {
        p.angle = direction;
        // The radius runs from the maximum to the minimum over the particle's life: 100 to 20 in 4
        // seconds is -20 per second.
        p.radius = d.maxRadius + d.maxRadiusVariance * spread();
        const float endRadius = d.minRadius + d.minRadiusVariance * spread();
        p.deltaRadius = (endRadius - p.radius) / life;
        p.turnPerSecond = (d.rotatePerSecond + d.rotatePerSecondVariance * spread()) * kDegreesToRadians;
        // Replaces the position drawn from the source variance, which has no effect in this mode.
        p.position = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    // The particle starts at the current origin, so its shift is zero and no correction is needed
    // until the next update.
    p.drawPosition = p.position;
    ++m_liveCount;
    ++m_emittedCount;
}

void ParticleSystem::step(Particle& p, float seconds) const {
    if (m_definition.mode == EmitterMode::Gravity) {
        Vec2 acceleration = m_definition.gravity;
        // Most effects have no radial or tangential push: skip the square root.
        if (p.radialAcceleration != 0 || p.tangentialAcceleration != 0) {
            // Radial acceleration pushes away from where the particle was
            // emitted, tangential acceleration turns it about that point.
            Vec2 radial;
            const float distance = p.position.length();
            // At the emission point there is no direction to push in; radial then stays zero and
            // neither push acts.
            if (distance > 1e-6f) {
                radial = p.position / distance;
            }
            // The radial direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
            const Vec2 tangential(-radial.y, radial.x);
            acceleration += radial * p.radialAcceleration + tangential * p.tangentialAcceleration;
        }
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, gravity -100 over 0.1 seconds gives speed -10 and a move of -1.
        p.velocity += acceleration * seconds;
        p.position += p.velocity * seconds;
    } else {
        p.angle += p.turnPerSecond * seconds;
        p.radius += p.deltaRadius * seconds;
        p.position = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    p.color = clampColor({p.color.r + p.deltaColor.r * seconds, p.color.g + p.deltaColor.g * seconds,
                          p.color.b + p.deltaColor.b * seconds, p.color.a + p.deltaColor.a * seconds});
    p.size = std::max(0.0f, p.size + p.deltaSize * seconds);
    p.rotation += p.deltaRotation * seconds;
}

void ParticleSystem::update(float seconds) {
    // A positive step is also what keeps the bounds of the std::clamp below in order.
    if (!std::isfinite(seconds) || seconds <= 0) {
        return;
    }
    const Vec2 origin = currentOrigin();

    // Age and move the particles already out; the dead ones swap with the
    // last live one, so the live particles stay at the front of the pool.
    size_t index = 0;
    while (index < m_liveCount) {
        Particle& p = m_pool[index];
        p.timeToLive -= seconds;
        if (p.timeToLive <= 0) {
            // The particle moved in has not been aged yet, so index stays put and the next pass
            // handles it. If the dead one is itself the last, the copy changes nothing and the
            // count just drops.
            p = m_pool[m_liveCount - 1];
            --m_liveCount;
            continue;
        }
        step(p, seconds);
        p.drawPosition = p.position + (p.emittedFrom - origin);
        ++index;
    }

    if (m_active) {
        // Only the part of this step that lies inside the duration emits, so a
        // finite system emits the same number whatever the frame length.
        double emitting = seconds;
        const bool endless = m_definition.duration < 0;
        if (!endless) {
            // With a duration of 1 and steps of 0.4 seconds, the third step emits for only 0.2.
            emitting = std::clamp(static_cast<double>(m_definition.duration) - m_elapsed, 0.0, emitting);
        }
        // Fractions carry over between frames: at 50 per second and 60 frames per second each step
        // adds about 0.83, so the first emits none and the second emits one and keeps about 0.67.
        m_emitAccumulator += emitting * m_definition.effectiveEmissionRate();
        // The small allowance keeps rounding from pushing a particle that is
        // due on a frame boundary into the next frame.
        const double whole = std::floor(m_emitAccumulator + 1e-6);
        // What does not fit into the pool is dropped rather than saved up, or
        // the system would burst as soon as particles die.
        m_emitAccumulator = std::max(0.0, m_emitAccumulator - whole);
        const size_t room = m_pool.size() - m_liveCount;
        // The minimum is taken as a double, so a huge value is cut to the room before it is
        // converted to an integer.
        const size_t count = static_cast<size_t>(std::min(whole, static_cast<double>(room)));
        // Emitting after the ageing loop lets new particles use slots freed in this step and keeps
        // them from being aged in the step they appear.
        for (size_t i = 0; i < count; ++i) {
            emitOne(origin);
        }
        m_elapsed += seconds;
        // Checked after emission, so the last partial step still gives its particles before
        // stopSystem clears the accumulator.
        if (!endless && m_elapsed >= static_cast<double>(m_definition.duration) - Scheduler::kTimeTolerance) {
            stopSystem();
        }
    }

    // Stays last because the node leaves its parent here. It waits for the last particle to die,
    // whether the duration ran out or stopSystem was called.
    if (m_autoRemoveOnFinish && !m_active && m_liveCount == 0 && getParent() != nullptr) {
        removeFromParent();
    }
}

}  // namespace engine
