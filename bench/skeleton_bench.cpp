// How long skeletons take: loading the 40-slot dress-up sized skeleton from
// its files (read, parse, build the node), parsing it from memory alone, and
// one frame of playing it (advance, apply, world transforms, draw quads).
// The files are written to a fresh temporary folder once, before the first run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/media/SkeletonData.h"
#include "engine/nodes/Skeleton.h"
#include "engine/testing/HeadlessHost.h"

namespace fs = std::filesystem;

namespace {

struct Fixture {
    fs::path folder;
    std::string json;
    std::string atlas;
};

/// Forty outfit slots (ten in each of four families) over a body of six,
/// each on its own bone under a spine, with two animations that turn and
/// move every bone and fade a few slots.
const Fixture& dressupFixture() {
    // The lambda runs on the first call only; later calls return the same object, so the
    // benchmarks share one folder and one pair of texts.
    static const Fixture fixture = [] {
        Fixture made;
        made.folder = fs::temp_directory_path() / ("hotel-skeleton-bench-" + std::to_string(::getpid()));
        fs::create_directories(made.folder);

        nlohmann::ordered_json bones = nlohmann::ordered_json::array();
        bones.push_back({{"name", "root"}});
        bones.push_back({{"name", "spine"}, {"parent", "root"}, {"y", 120}, {"length", 200}});
        nlohmann::ordered_json slots = nlohmann::ordered_json::array();
        nlohmann::ordered_json skin = nlohmann::ordered_json::object();
        std::ostringstream atlas;
        atlas << "\ndressup.png\nsize: 1024,1024\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";

        std::vector<std::string> names = {"leg_left", "leg_right", "body", "arm_left", "arm_right", "head"};
        for (const char* family : {"dress", "shoue", "hair", "earering"}) {
            for (int item = 1; item <= 10; ++item) {
                names.push_back(std::string(family) + "_" + std::to_string(item));
            }
        }
        // One name ties the entries together: the slot, its attachment, both skin keys and the
        // atlas region are spelled alike, so a change to one has to be made in the others. Indexes
        // 0 to 5 are the body, 6 to 45 the outfits.
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string& name = names[i];
            const std::string bone = name + "_bone";
            // The remainder is cast to int before the subtraction, because size_t would wrap below
            // zero. For i = 5 the bone gets x -20, y 30 and rotation 25; for i = 8, x 10, y 48 and
            // rotation 5.
            bones.push_back({{"name", bone},
                             {"parent", "spine"},
                             {"x", static_cast<int>(i % 5) * 10 - 20},
                             {"y", static_cast<int>(i) * 6},
                             {"rotation", static_cast<int>(i % 7) * 5},
                             {"length", 40}});
            // The first 16 names, the body and the ten dresses, are opaque. The last two digits
            // are alpha, so the other 30 slots have an attachment but start fully transparent.
            slots.push_back(
                {{"name", name}, {"bone", bone}, {"color", i < 16 ? "FFFFFFFF" : "FFFFFF00"}, {"attachment", name}});
            skin[name] = {{name, {{"x", 0}, {"y", 10}, {"width", 80}, {"height", 60}}}};
            // Twelve cells a row on an 84 by 64 grid leave 4 pixels between the 80 by 60 regions
            // and fit the page: 11 * 84 + 80 = 1004 of 1024. The last, index 45, lands at 756,
            // 192.
            atlas << name << "\n  rotate: false\n  xy: " << (i % 12) * 84 << ", " << (i / 12) * 64
                  << "\n  size: 80, 60\n  orig: 80, 60\n  offset: 0, 0\n  index: -1\n";
        }

        nlohmann::ordered_json animations = nlohmann::ordered_json::object();
        for (const auto& [animation, seconds] :
             {std::pair{"normal_animation", 2.0}, {"dress_change_animation", 0.84}}) {
            nlohmann::ordered_json boneTimelines = nlohmann::ordered_json::object();
            boneTimelines["spine"] = {
                {"translate", {{{"time", 0}}, {{"time", seconds / 2}, {"y", 6}}, {{"time", seconds}}}}};
            for (size_t i = 0; i < names.size(); ++i) {
                // Neighbours turn opposite ways, 8 degrees for even indexes and -8 for odd, with
                // the peak halfway: at 1 s of the 2 s animation, 0.42 s of the other.
                boneTimelines[names[i] + "_bone"] = {
                    {"rotate",
                     {{{"time", 0}}, {{"time", seconds / 2}, {"angle", i % 2 == 0 ? 8 : -8}}, {{"time", seconds}}}},
                    {"scale", {{{"time", 0}}, {{"time", seconds}, {"x", 1.05}, {"y", 1.05}}}}};
            }
            nlohmann::ordered_json slotTimelines = nlohmann::ordered_json::object();
            // The first six names are the body parts; their tint goes from white to EEEEEE while
            // alpha stays FF.
            for (size_t i = 0; i < 6; ++i) {
                slotTimelines[names[i]] = {
                    {"color", {{{"time", 0}, {"color", "FFFFFFFF"}}, {{"time", seconds}, {"color", "EEEEEEFF"}}}}};
            }
            animations[animation] = {{"bones", boneTimelines}, {"slots", slotTimelines}};
        }

        nlohmann::ordered_json root = {{"skeleton", {{"width", 400}, {"height", 700}}},
                                       {"bones", bones},
                                       {"slots", slots},
                                       {"skins", {{"default", skin}}},
                                       {"animations", animations}};
        made.json = root.dump(2);
        made.atlas = atlas.str();
        // Each temporary stream closes at the end of its statement, so both files are complete
        // before a benchmark opens them.
        std::ofstream(made.folder / "dressup.json") << made.json;
        std::ofstream(made.folder / "dressup.atlas") << made.atlas;
        return made;
    }();
    return fixture;
}

engine::testing::HeadlessHost& hostFor(const Fixture& fixture) {
    static engine::testing::HeadlessHost host;
    // A static initializer runs once, so the folder is added a single time however many benchmarks
    // call this; a different fixture passed later would not be added.
    static const bool searched = [&] {
        host.director().getFileUtils()->addSearchPath(fixture.folder.string(), true);
        return true;
    }();
    (void)searched;
    return host;
}

void BM_SkeletonLoadFromFiles(benchmark::State& state) {
    const Fixture& fixture = dressupFixture();
    hostFor(fixture);
    for (auto _ : state) {
        engine::Skeleton* skeleton = engine::Skeleton::createWithFile("dressup.json", "dressup.atlas", 1);
        benchmark::DoNotOptimize(skeleton);
        // Draining inside the loop keeps autoreleased objects from piling up across iterations,
        // and puts the cost of freeing them into the measured time.
        engine::AutoreleasePool::instance().drain();
    }
    // Six body slots plus four families of ten.
    state.counters["slots"] = 46;
}
BENCHMARK(BM_SkeletonLoadFromFiles)->Unit(benchmark::kMicrosecond);

void BM_SkeletonParseFromMemory(benchmark::State& state) {
    const Fixture& fixture = dressupFixture();
    hostFor(fixture);
    for (auto _ : state) {
        auto data = engine::SkeletonData::parse(fixture.json, fixture.atlas, 1, "dressup.json");
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fixture.json.size() + fixture.atlas.size()));
}
BENCHMARK(BM_SkeletonParseFromMemory)->Unit(benchmark::kMicrosecond);

void BM_SkeletonFrame(benchmark::State& state) {
    const Fixture& fixture = dressupFixture();
    hostFor(fixture);
    engine::Skeleton* skeleton = engine::Skeleton::createWithFile("dressup.json", "dressup.atlas", 1);
    // This hold keeps the skeleton alive through the loop whatever happens to the pool; the
    // matching release comes before the final drain, so nothing is left over for the next
    // benchmark.
    skeleton->retain();
    skeleton->setTimeScale(0.2f);
    skeleton->setAnimation(0, "normal_animation", true);
    for (auto _ : state) {
        skeleton->update(1.0f / 60);
        auto quads = skeleton->computeDrawQuads();
        benchmark::DoNotOptimize(quads);
    }
    skeleton->release();
    engine::AutoreleasePool::instance().drain();
}
BENCHMARK(BM_SkeletonFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
