#include "tools/assetgen/SoundGenerator.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace assetgen {
namespace fs = std::filesystem;
using engine::assets::AssetRow;
using engine::assets::SoundKind;

namespace {

// Part of every cache key: raise it whenever the sounds this file or
// SoundSynth makes change, so that old cache entries are no longer used.
constexpr const char* kSoundVersion = "sound-1";

// What espeak-ng is asked for: American English at an unhurried pace for
// young listeners.
constexpr const char* kSpeechVoice = "en-us";
constexpr const char* kSpeechWordsPerMinute = "140";
// lame: mono at 48 kbit/s is plenty for 22050 Hz placeholders.
constexpr const char* kMp3Bitrate = "48";

std::string programOnPath(const char* name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

// Runs a program with these arguments (no shell), its input and output tied
// to /dev/null, and waits for it. True when it ran and exited with 0.
bool runProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd = 0; fd <= 2; ++fd) {
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    }
    pid_t child = 0;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        return false;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : std::string();
}

bool writeWhole(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// A 64-bit FNV-1a hash as 16 hex digits: the cache file's name.
std::string hexHash(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

// The part of a cache key that comes from the row and the generator: every
// sound column, and the version of the code that makes sounds.
std::string rowCacheKey(const AssetRow& row) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(row.seconds));
    return std::string(kSoundVersion) + "\t" + row.file + "\t" + engine::assets::soundKindName(row.sound) + "\t" +
           seconds + "\t" + row.synth + "\t" + row.voice;
}

bool isMp3Name(const std::string& file) {
    if (file.size() < 4) {
        return false;
    }
    std::string extension = file.substr(file.size() - 4);
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".mp3";
}

// Cuts the silence the synthesiser leaves before and after the words, keeping
// a few milliseconds so the first sound is not clipped.
void trimSilence(Pcm& pcm) {
    constexpr float kQuiet = 0.01f;
    const size_t margin = static_cast<size_t>(pcm.rate / 50);
    size_t first = 0;
    while (first < pcm.samples.size() && std::fabs(pcm.samples[first]) < kQuiet) {
        ++first;
    }
    size_t last = pcm.samples.size();
    while (last > first && std::fabs(pcm.samples[last - 1]) < kQuiet) {
        --last;
    }
    first = first > margin ? first - margin : 0;
    last = std::min(pcm.samples.size(), last + margin);
    pcm.samples = std::vector<float>(pcm.samples.begin() + static_cast<std::ptrdiff_t>(first),
                                     pcm.samples.begin() + static_cast<std::ptrdiff_t>(last));
}

}  // namespace

SoundTools findSoundTools() { return {programOnPath("espeak-ng"), programOnPath("lame")}; }

SoundMaker::SoundMaker(SoundTools tools, std::string cacheFolder)
    : m_tools(std::move(tools)), m_cacheFolder(std::move(cacheFolder)) {
    if (!m_cacheFolder.empty()) {
        std::error_code error;
        fs::create_directories(m_cacheFolder, error);
    }
}

std::string SoundMaker::missingToolsNote() const {
    if (!m_tools.speaker.empty() && !m_tools.encoder.empty()) {
        return {};
    }
    std::string note;
    if (m_tools.speaker.empty() && m_tools.encoder.empty()) {
        note = "espeak-ng and lame are missing: voices are beeps and .mp3 files hold WAV data";
    } else if (m_tools.speaker.empty()) {
        note = "espeak-ng is missing: voices are beeps";
    } else {
        note = "lame is missing: .mp3 files hold WAV data";
    }
    return note + " (scripts/bootstrap installs them; apt-get install espeak-ng lame)";
}

std::string SoundMaker::failureNote() const {
    if (m_failed == 0) {
        return {};
    }
    return "espeak-ng or lame failed " + std::to_string(m_failed) +
           " times: those sounds are beeps or WAV data until a later run (run the program by hand to see why)";
}

std::string SoundMaker::scratchPath(const char* extension) const {
    const fs::path folder = m_cacheFolder.empty() ? fs::temp_directory_path() : fs::path(m_cacheFolder);
    return (folder / ("assetgen-" + std::to_string(::getpid()) + "-" + std::to_string(m_scratch++) + extension))
        .string();
}

Pcm SoundMaker::samplesFor(const AssetRow& row) const {
    bool fellBack = false;
    return samplesFor(row, fellBack);
}

Pcm SoundMaker::samplesFor(const AssetRow& row, bool& fellBack) const {
    if (row.sound != SoundKind::Voice) {
        return synthesise(row);
    }
    if (m_tools.speaker.empty()) {
        return beep(row.file);
    }
    const std::string spoken = scratchPath(".wav");
    Pcm pcm;
    const bool ok =
        runProgram({m_tools.speaker, "-v", kSpeechVoice, "-s", kSpeechWordsPerMinute, "-w", spoken, "--", row.voice}) &&
        decodeWav(readWhole(spoken), pcm) && !pcm.samples.empty();
    std::error_code error;
    fs::remove(spoken, error);
    if (!ok) {
        ++m_failed;
        fellBack = true;
        return beep(row.file);
    }
    trimSilence(pcm);
    return pcm;
}

// An MP3 starts with the encoder's delay and ends padded to a whole frame,
// and the desktop mixer plays both: a loop would stop for some 60 ms at its
// seam. Loops and music therefore stay WAV data, whatever their name (the
// mixer goes by the first bytes); the rest is encoded when lame is there.
bool SoundMaker::encodes(const AssetRow& row) const {
    return isMp3Name(row.file) && !m_tools.encoder.empty() && !engine::assets::soundLoops(row.sound);
}

std::string SoundMaker::makeFile(const AssetRow& row, bool& fellBack) const {
    ++m_made;
    const std::string wav = encodeWav(samplesFor(row, fellBack));
    if (!encodes(row)) {
        return wav;
    }
    const std::string in = scratchPath(".wav");
    const std::string out = scratchPath(".mp3");
    std::string mp3;
    if (writeWhole(in, wav) &&
        runProgram({m_tools.encoder, "--quiet", "--noreplaygain", "-m", "m", "-b", kMp3Bitrate, in, out})) {
        mp3 = readWhole(out);
    }
    std::error_code error;
    fs::remove(in, error);
    fs::remove(out, error);
    if (mp3.empty()) {
        ++m_failed;
        fellBack = true;
        return wav;
    }
    return mp3;
}

std::string SoundMaker::cacheKey(const AssetRow& row) const {
    const bool speaks = row.sound == SoundKind::Voice && !m_tools.speaker.empty();
    return rowCacheKey(row) + "\t" + (speaks ? "espeak-ng" : "-") + "\t" + (encodes(row) ? "lame" : "-");
}

size_t SoundMaker::prune(const std::vector<AssetRow>& rows) const {
    if (m_cacheFolder.empty()) {
        return 0;
    }
    std::set<std::string> wanted;
    for (const AssetRow& row : rows) {
        if (row.kind == engine::assets::AssetKind::Sound) {
            wanted.insert(rowCacheKey(row));
        }
    }
    size_t removed = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_cacheFolder, error)) {
        const std::string name = entry.path().filename().string();
        bool stale = false;
        if (name.ends_with(".sound")) {
            // The key is the entry's first line; its last two fields name the
            // programs, so an entry made with or without them is kept alike.
            std::ifstream in(entry.path(), std::ios::binary);
            std::string key;
            std::getline(in, key);
            const size_t last = key.rfind('\t');
            const size_t programs =
                last == std::string::npos || last == 0 ? std::string::npos : key.rfind('\t', last - 1);
            stale = programs == std::string::npos || wanted.count(key.substr(0, programs)) == 0;
        } else if (name.starts_with("assetgen-")) {
            // A scratch file left by a run that stopped half-way: its process is gone.
            const long pid = std::strtol(name.c_str() + 9, nullptr, 10);
            stale = pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        }
        if (stale && fs::remove(entry.path(), error)) {
            ++removed;
        }
    }
    return removed;
}

std::string SoundMaker::fileFor(const AssetRow& row) const {
    bool fellBack = false;
    if (m_cacheFolder.empty()) {
        return makeFile(row, fellBack);
    }
    // An entry is the key on its first line, then the file's bytes; the key is
    // checked so that a clash of hashes can never hand out the wrong sound.
    const std::string key = cacheKey(row);
    const std::string entryPath = (fs::path(m_cacheFolder) / (hexHash(key) + ".sound")).string();
    const std::string entry = readWhole(entryPath);
    if (entry.size() > key.size() + 1 && entry.compare(0, key.size(), key) == 0 && entry[key.size()] == '\n') {
        ++m_fromCache;
        return entry.substr(key.size() + 1);
    }
    std::string bytes = makeFile(row, fellBack);
    // A fallback left by a failing program is not kept: the next run tries again.
    if (fellBack) {
        return bytes;
    }
    // Written beside and renamed, so a run that stops half-way leaves no cut-short entry.
    const std::string partial = scratchPath(".partial");
    std::error_code error;
    if (writeWhole(partial, key + "\n" + bytes)) {
        fs::rename(partial, entryPath, error);
    }
    fs::remove(partial, error);
    return bytes;
}

}  // namespace assetgen
