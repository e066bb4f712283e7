// Feeds arbitrary bytes to the key-value store as its file, then checks what a
// loaded store promises: every key answers a value of one type only, and what
// was loaded survives a flush and a second load unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Storage.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMarker = "fuzz.marker";

// One folder per fuzzing process, so parallel jobs (-jobs=N) do not share
// files. It is memory-backed when the system has /dev/shm: every run flushes,
// and syncing to a real disk makes the fuzzer fifteen times slower. The folder
// goes away when the fuzzer exits normally; after a crash it is left for a look.
struct Folder {
    Folder() {
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = base / ("hotel-fuzz-store-" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
    fs::path path;
};

const fs::path& folder() {
    static const Folder made;
    return made.path;
}

struct Entry {
    std::string key;
    int integer = 0;
    std::string text;
};

std::vector<Entry> readAll(const engine::KeyValueStore& store) {
    std::vector<Entry> entries;
    for (const std::string& key : store.getKeys()) {
        Entry entry{key, store.getIntegerForKey(key, 7), store.getStringForKey(key, "\x01")};
        const bool isInteger = entry.integer != 7 || store.getIntegerForKey(key, 8) == 7;
        const bool isText = entry.text != "\x01" || store.getStringForKey(key, "\x02") == "\x01";
        if (isInteger == isText) {
            std::abort();  // a key holds exactly one of the two types
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool operator==(const Entry& a, const Entry& b) { return a.key == b.key && a.integer == b.integer && a.text == b.text; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;

    const fs::path path = folder() / "store.json";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    engine::KeyValueStore store;
    store.setPath(path.string());
    const std::vector<Entry> loaded = readAll(store);

    // A change forces a write of everything loaded; a second store reads it back.
    store.setIntegerForKey(kMarker, 1);
    if (!store.flushAndWait()) {
        std::abort();
    }
    engine::KeyValueStore again;
    again.setPath(path.string());
    if (again.getIntegerForKey(kMarker, 0) != 1) {
        std::abort();
    }
    again.deleteValueForKey(kMarker);
    std::vector<Entry> expected;
    for (const Entry& entry : loaded) {
        if (entry.key != kMarker) {
            expected.push_back(entry);
        }
    }
    if (!(readAll(again) == expected)) {
        std::abort();
    }
    return 0;
}
