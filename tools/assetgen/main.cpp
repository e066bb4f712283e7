// assetgen <manifest folder> <output folder> [--font PATH] [--emoji-font PATH] [--threads N] [--sound-cache FOLDER]
//
// Writes the placeholder assets that the manifest lists into the output
// folder. The build runs it whenever the manifest or the generator changes.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/assetgen/Generator.h"

// Turns the command line into an Options, hands it to generate() and reports what came back.
// Arguments are checked before any work starts, so a wrong call costs nothing. Notes and errors go
// to stderr and the closing summary to stdout. The exit code is 0 on success, 1 when the report is
// not ok and 2 for wrong usage.
int main(int argc, char** argv) {
    assetgen::Options options;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option counts only when a value follows it; as the last argument it falls through to
        // the folder branches below.
        if (argument == "--font" && i + 1 < argc) {
            options.fontPath = argv[++i];
        } else if (argument == "--emoji-font" && i + 1 < argc) {
            options.emojiFontPath = argv[++i];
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
            // A third folder must spoil the count: left at 2, it would pass the check after the
            // loop.
            positional = -1;
            break;
        }
    }
    if (positional != 2) {
        std::fprintf(stderr,
                     "usage: assetgen <manifest folder> <output folder> [--font PATH] [--emoji-font PATH] "
                     "[--threads N] [--sound-cache FOLDER]\n");
        return 2;
    }
    // A rebuilt generator may draw differently: its size and time go into every row's key.
    std::error_code error;
    // On Linux this link leads to the running executable. Where it can't be read, the stamp keeps
    // the value Options gave it and the run goes on.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto size = std::filesystem::file_size(self, error);
        const auto time = std::filesystem::last_write_time(self, error).time_since_epoch().count();
        options.generatorStamp = std::to_string(size) + "@" + std::to_string(time);
    }

    // A steady clock keeps the measured time right even if the system time is changed during the
    // run.
    const auto start = std::chrono::steady_clock::now();
    const assetgen::Report report = assetgen::generate(options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& note : report.notes) {
        std::fprintf(stderr, "assetgen: %s\n", note.c_str());
    }
    for (const std::string& problem : report.errors) {
        std::fprintf(stderr, "assetgen: %s\n", problem.c_str());
    }
    // Tested after both lists are printed, so a failed run still shows its notes and problems but
    // no summary.
    if (!report.ok()) {
        return 1;
    }
    std::printf(
        "assetgen: %zu rows (%zu drawn), %zu files (%zu written, %zu removed; %zu sounds made, %zu from the cache, "
        "%zu pruned from it) in %.2f s\n",
        report.rows, report.drawn, report.files, report.written, report.removed, report.soundsMade,
        report.soundsFromCache, report.soundsPruned, seconds);
    return 0;
}
