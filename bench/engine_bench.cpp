// How fast the engine steps actions: 2,000 and 20,000 sprites in a tree four
// levels deep, in a running scene under the headless host, each running
// RepeatForever(Sequence(MoveBy, ScaleTo, FadeTo, DelayTime, CallFunc)). One
// benchmark iteration is 600 frames of 1/60 s; the counter ns_per_node_frame is
// the cost of one sprite for one frame, everything in the frame included. The
// step should cost about the same per sprite at both sizes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/HeadlessHost.h"

namespace {

namespace eng = engine;

constexpr int kFramesPerIteration = 600;
constexpr float kFrameSeconds = 1.0f / 60;
// Sprites per level: roots, children, grandchildren; the rest are great-grandchildren.
constexpr int kRoots = 10;
constexpr int kChildrenPerNode = 4;

eng::Sprite* addSprite(eng::Node* parent, std::vector<eng::Sprite*>& all) {
    eng::Sprite* sprite = eng::Sprite::create();
    parent->addChild(sprite);
    all.push_back(sprite);
    return sprite;
}

// 10 roots, 40 children, 160 grandchildren and the rest (1,790 of 2,000)
// great-grandchildren spread evenly over the grandchildren.
std::vector<eng::Sprite*> buildTree(eng::Scene* scene, size_t count) {
    std::vector<eng::Sprite*> all;
    std::vector<eng::Sprite*> level;
    for (int i = 0; i < kRoots; ++i) {
        level.push_back(addSprite(scene, all));
    }
    for (int depth = 1; depth < 3; ++depth) {
        std::vector<eng::Sprite*> next;
        for (eng::Sprite* parent : level) {
            for (int i = 0; i < kChildrenPerNode; ++i) {
                next.push_back(addSprite(parent, all));
            }
        }
        level = std::move(next);
    }
    for (size_t i = 0; all.size() < count; ++i) {
        addSprite(level[i % level.size()], all);
    }
    return all;
}

void BM_ActionsOnSpriteTree(benchmark::State& state) {
    eng::testing::HeadlessHost host;
    eng::Scene* scene = eng::Scene::create();
    host.director().runWithScene(scene);
    host.frames(1);
    const auto count = static_cast<size_t>(state.range(0));
    const std::vector<eng::Sprite*> sprites = buildTree(scene, count);

    uint64_t calls = 0;
    for (size_t i = 0; i < sprites.size(); ++i) {
        // Durations differ a little from sprite to sprite so that loops do not
        // all end in the same frame.
        const float spread = static_cast<float>(i % 7) / 60;
        sprites[i]->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveBy::create(0.5f + spread, {4, -2}), eng::ScaleTo::create(0.25f, i % 2 == 0 ? 1.2f : 0.8f),
            eng::FadeTo::create(0.25f, static_cast<uint8_t>(100 + i % 100)), eng::DelayTime::create(0.1f + spread),
            eng::CallFunc::create([&calls] { ++calls; }))));
    }
    host.frames(1);

    // Timed here as well as by the library, so that the counter is a plain
    // number of nanoseconds (an inverted rate would print as seconds).
    std::chrono::nanoseconds spent{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFramesPerIteration; ++frame) {
            host.director().mainLoop(kFrameSeconds);
        }
        spent += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(calls);
    }

    if (host.director().getActionManager()->getNumberOfRunningActions() != sprites.size()) {
        state.SkipWithError("an action stopped running");
        return;
    }
    const double nodeFrames =
        static_cast<double>(state.iterations()) * static_cast<double>(count) * kFramesPerIteration;
    state.counters["ns_per_node_frame"] = static_cast<double>(spent.count()) / nodeFrames;
    state.counters["calls_per_iteration"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_ActionsOnSpriteTree)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
