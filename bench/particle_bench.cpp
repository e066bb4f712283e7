// Cost of the headless particle simulation: 50 systems of 200 particles each
// (the most the game's busiest scene could show at once, with margin), stepped
// one 1/60 s frame at a time through the director, as in the game.
#include <benchmark/benchmark.h>

#include "engine/core/Director.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/HeadlessHost.h"

namespace {

constexpr int kSystems = 50;
constexpr int kParticles = 200;

void ParticleSystemsStepped(benchmark::State& state) {
    engine::testing::HeadlessHost host;
    engine::Scene* scene = engine::Scene::create();
    host.director().runWithScene(scene);
    std::vector<engine::ParticleSystem*> systems;
    for (int i = 0; i < kSystems; ++i) {
        engine::ParticleSystem* system = engine::ParticleSystem::createWithTotalParticles(kParticles);
        system->setDuration(-1);
        system->setLife(2);
        system->setLifeVar(0);
        system->setEmissionRate(kParticles / 2.0f);
        system->setGravity({0, -40});
        system->setPosition({20.0f * static_cast<float>(i), 300});
        system->setRandomSeed(static_cast<uint32_t>(i + 1));
        scene->addChild(system);
        systems.push_back(system);
    }
    // Fill every pool before measuring: two lives.
    host.advance(4);

    double particleFrames = 0;
    for (auto _ : state) {
        host.director().mainLoop(engine::testing::HeadlessHost::kFrameSeconds);
        // Fifty reads: noise next to the frame itself.
        for (const engine::ParticleSystem* system : systems) {
            particleFrames += static_cast<double>(system->getParticleCount());
        }
    }
    // Inverted rate of a count scaled by 1e-9: nanoseconds per particle and frame.
    state.counters["ns_per_particle_frame"] =
        benchmark::Counter(particleFrames * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["particles"] = particleFrames / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(ParticleSystemsStepped)->Unit(benchmark::kMicrosecond);
