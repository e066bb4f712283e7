// Makes the file of every sound row: voices spoken by the espeak-ng speech
// synthesiser, everything else from SoundSynth, then encoded to MP3 by lame
// when the name ends in ".mp3" and the sound plays once (an MP3 loop would
// not join in the mixer: see encodes()). Where a program is missing the generator still
// gives every name a playable file: a voice becomes a beep, and an ".mp3" holds
// WAV data (the mixer tells the format from the first bytes, not the name).
//
// The programs run as child processes with fixed arguments; the words to speak
// come from the manifest and go to the synthesiser as one argument, never
// through a shell. Finished files are kept in a cache folder under a key made
// of the row's sound columns, the generator's version and which programs were
// there, so a rebuild speaks and encodes only the rows that changed.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/assets/AssetManifest.h"
#include "tools/assetgen/SoundSynth.h"

namespace assetgen {

/// The programs sounds are made with; an empty path means the program is missing.
struct SoundTools {
    std::string speaker;  // espeak-ng
    std::string encoder;  // lame
};

/// Looks for espeak-ng and lame on the PATH.
[[nodiscard]] SoundTools findSoundTools();

class SoundMaker {
public:
    /// `cacheFolder` empty = no cache: every sound is made afresh.
    explicit SoundMaker(SoundTools tools = findSoundTools(), std::string cacheFolder = {});

    /// The samples of a row before encoding: a voice as spoken (or the beep
    /// without a speech synthesiser), anything else synthesised.
    [[nodiscard]] Pcm samplesFor(const engine::assets::AssetRow& row) const;

    /// The bytes of the row's file: MP3 for an ".mp3" name of a sound played
    /// once when lame is there, WAV otherwise. Taken from the cache when it holds the row.
    [[nodiscard]] std::string fileFor(const engine::assets::AssetRow& row) const;

    /// One line saying which programs are missing, what that costs and how to
    /// get them; empty when both are there.
    [[nodiscard]] std::string missingToolsNote() const;

    /// One line saying how many sounds a program failed on (they got the
    /// fallback); empty when none failed.
    [[nodiscard]] std::string failureNote() const;

    /// Removes from the cache every sound that none of `rows` makes any more
    /// (a row taken out or changed, an older generator's sound), and scratch
    /// files that a stopped run left; returns how many files went. The cache
    /// then holds at most one sound a row for each pair of programs at hand.
    size_t prune(const std::vector<engine::assets::AssetRow>& rows) const;

    [[nodiscard]] const SoundTools& tools() const { return m_tools; }
    /// Sounds made by this maker so far, and sounds it took from the cache.
    [[nodiscard]] size_t made() const { return m_made; }
    [[nodiscard]] size_t fromCache() const { return m_fromCache; }

private:
    [[nodiscard]] bool encodes(const engine::assets::AssetRow& row) const;
    [[nodiscard]] std::string cacheKey(const engine::assets::AssetRow& row) const;
    // `fellBack` is set when a program failed and the fallback was used.
    [[nodiscard]] Pcm samplesFor(const engine::assets::AssetRow& row, bool& fellBack) const;
    [[nodiscard]] std::string makeFile(const engine::assets::AssetRow& row, bool& fellBack) const;
    // A path for a scratch file of this run that no other thread uses.
    [[nodiscard]] std::string scratchPath(const char* extension) const;

    SoundTools m_tools;
    std::string m_cacheFolder;
    mutable std::atomic<size_t> m_made{0};
    mutable std::atomic<size_t> m_fromCache{0};
    mutable std::atomic<size_t> m_scratch{0};
    mutable std::atomic<size_t> m_failed{0};
};

}  // namespace assetgen
