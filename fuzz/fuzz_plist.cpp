// Feeds arbitrary bytes to the particle plist reader, then checks what the
// reader promises: whatever the file, the definition it gives is usable (a
// pool of 0..10000 particles, a life that is not negative, finite numbers, a
// finite emission rate), and a particle system made from it can be stepped
// without its particle count ever passing its pool.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleDefinition.h"
#include "engine/nodes/ParticleSystem.h"

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool finite(engine::Color4F c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

void checkUsable(const engine::ParticleDefinition& d) {
    check(d.maxParticles >= 0 && d.maxParticles <= 10000);
    check(std::isfinite(d.life) && d.life >= 0);
    check(std::isfinite(d.duration) && (d.duration >= 0 || d.duration == engine::ParticleDefinition::kEndless));
    check(std::isfinite(d.effectiveEmissionRate()) && d.effectiveEmissionRate() >= 0);
    const float numbers[] = {d.angle,
                             d.angleVariance,
                             d.speed,
                             d.speedVariance,
                             d.radialAcceleration,
                             d.tangentialAcceleration,
                             d.maxRadius,
                             d.minRadius,
                             d.rotatePerSecond,
                             d.startSize,
                             d.endSize,
                             d.startSpin,
                             d.endSpin,
                             d.lifeVariance};
    for (const float number : numbers) {
        check(std::isfinite(number));
    }
    check(d.gravity.isFinite() && d.sourcePositionVariance.isFinite());
    check(finite(d.startColor) && finite(d.startColorVariance) && finite(d.endColor) && finite(d.endColorVariance));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;

    std::string problem;
    engine::ParticleDefinition definition =
        engine::ParticleDefinition::parse(std::string_view(reinterpret_cast<const char*>(data), size), &problem);
    checkUsable(definition);

    // No picture lookups: they would only measure the file system.
    definition.textureFileName.clear();
    engine::ParticleSystem* system = engine::ParticleSystem::createWithDefinition(definition);
    system->retain();
    for (int frame = 0; frame < 8; ++frame) {
        system->update(frame < 4 ? 1.0f / 60 : 0.5f);
        check(system->getParticleCount() <= static_cast<size_t>(system->getTotalParticles()));
    }
    engine::AutoreleasePool::instance().drain();
    system->release();
    return 0;
}
