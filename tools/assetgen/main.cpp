// assetgen <manifest folder> <output folder> [--font PATH] [--threads N] [--sound-cache FOLDER]
//
// Writes the placeholder assets that the manifest lists into the output
// folder. The build runs it whenever the manifest or the generator changes.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/assetgen/Generator.h"

int main(int argc, char** argv) {
    assetgen::Options options;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--font" && i + 1 < argc) {
            options.fontPath = argv[++i];
        } else if (argument == "--sound-cache" && i + 1 < argc) {
            options.soundCache = argv[++i];
        } else if (argument == "--threads" && i + 1 < argc) {
            options.threads = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (positional == 0) {
            options.manifestFolder = argument;
            ++positional;
        } else if (positional == 1) {
            options.outputFolder = argument;
            ++positional;
        } else {
            positional = -1;
            break;
        }
    }
    if (positional != 2) {
        std::fprintf(
            stderr,
            "usage: assetgen <manifest folder> <output folder> [--font PATH] [--threads N] [--sound-cache FOLDER]\n");
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const assetgen::Report report = assetgen::generate(options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& note : report.notes) {
        std::fprintf(stderr, "assetgen: %s\n", note.c_str());
    }
    for (const std::string& problem : report.errors) {
        std::fprintf(stderr, "assetgen: %s\n", problem.c_str());
    }
    if (!report.ok()) {
        return 1;
    }
    std::printf(
        "assetgen: %zu rows, %zu files (%zu written, %zu removed; %zu sounds made, %zu from the cache) in %.2f s\n",
        report.rows, report.files, report.written, report.removed, report.soundsMade, report.soundsFromCache, seconds);
    return 0;
}
