// How long generating the placeholder assets takes: the project's manifest as
// it is, and a made-up manifest the size of the whole game (about 900
// pictures, 60 of them full-screen, 85 particle files, 17 skeletons and 180
// sounds). Each run writes into a fresh folder, so every file is written.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tools/assetgen/Generator.h"

namespace fs = std::filesystem;

namespace {

// The process id keeps runs going on at the same time out of each other's folders, and the tag
// keeps the manifest apart from the output, which is wiped before every run.
fs::path benchFolder(const std::string& tag) {
    return fs::temp_directory_path() / ("hotel-assetgen-bench-" + tag + "-" + std::to_string(::getpid()));
}

fs::path gameSizedManifest() {
    const fs::path folder = benchFolder("manifest");
    fs::create_directories(folder);
    std::ofstream out(folder / "game.tsv", std::ios::trunc);
    out << "file\tkind\twidth\theight\tcolour\tlabel\tslots\tanimations\n";
    const char* colours[] = {"#3366CC", "#2E9E4F", "#C94F7C", "#F2E6C9", "#7A5CC9", "#FFD54A"};
    for (int i = 0; i < 900; ++i) {
        // Picture 0 and every fifteenth after it are full-screen: 900 / 15 = 60.
        const bool fullScreen = i % 15 == 0;
        // The other sizes follow from the index alone, so every run gets the same manifest: widths
        // 40 to 299, heights 40 to 259. Picture 1 is 77 x 93.
        const int width = fullScreen ? 1024 : 40 + (i * 37) % 260;
        const int height = fullScreen ? 768 : 40 + (i * 53) % 220;
        out << "scene_part_" << i << "_thumeqxvj.png\tpng\t" << width << "\t" << height << "\t" << colours[i % 6]
            << "\n";
    }
    for (int i = 0; i < 85; ++i) {
        out << "burst_" << i << ".plist\tplist\t32\t32\t" << colours[i % 6] << "\n";
    }
    for (int i = 0; i < 17; ++i) {
        // The two tabs in a row leave the label column empty, so the part names land under slots
        // and the timings under animations.
        out << "character_" << i << "\tskeleton\t300\t400\t" << colours[i % 6]
            << "\t\tbody,head,arm_left,arm_right,legs\tidle:1,walk:0.8,happy:1.5\n";
    }
    for (int i = 0; i < 180; ++i) {
        out << "sound effect " << i << ".mp3\tsound\n";
    }
    out << "arial.ttf\tfont\n";
    // The stream closes on return, which flushes the last rows before the caller has the manifest
    // read. The caller removes the folder.
    return folder;
}

void generateInto(benchmark::State& state, const fs::path& manifest) {
    const fs::path output = benchFolder("output");
    size_t files = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing the last run's files is kept off the clock.
        fs::remove_all(output);
        state.ResumeTiming();
        assetgen::Options options;
        options.manifestFolder = manifest.string();
        options.outputFolder = output.string();
        options.fontPath = HOTEL_ASSET_FONT;
        options.threads = static_cast<unsigned>(state.range(0));
        const assetgen::Report report = assetgen::generate(options);
        if (!report.ok()) {
            state.SkipWithError(report.errors.front().c_str());
            // The loop must be left after an error; the clean-up below still runs.
            break;
        }
        files = report.files;
    }
    // Assigned, not summed, so this is the file count of the last successful run.
    state.counters["files"] = static_cast<double>(files);
    fs::remove_all(output);
}

void BM_GenerateProjectManifest(benchmark::State& state) { generateInto(state, HOTEL_MANIFEST_DIR); }
BENCHMARK(BM_GenerateProjectManifest)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_GenerateGameSizedManifest(benchmark::State& state) {
    // Written before the timed loop starts, so making the manifest is not measured.
    const fs::path manifest = gameSizedManifest();
    generateInto(state, manifest);
    fs::remove_all(manifest);
}
// 0 = one thread per core; 1 = a single thread, for comparison.
BENCHMARK(BM_GenerateGameSizedManifest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
