// Placeholder sounds made from numbers: clicks for buttons, chimes, sweeps and
// noise bursts for effects, loops whose last sample leads smoothly into their
// first, and a short generated tune for music. Also the WAV reading and writing
// the sound generator needs (16-bit PCM). Everything here is a pure function of
// the manifest row, so the same row always gives the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetManifest.h"

namespace assetgen {

using engine::assets::SoundKind;

/// Samples per second of every sound the generator makes (the speech synthesiser's own rate).
inline constexpr int kSoundRate = 22050;

/// Mono samples from -1 to 1 at a sample rate.
struct Pcm {
    int rate = kSoundRate;
    std::vector<float> samples;
    [[nodiscard]] double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

/// A stable hash of a text (FNV-1a), for per-file variety that never changes between runs or machines.
[[nodiscard]] uint32_t stableHash(std::string_view text);

/// The length a sound of this kind gets when its row gives none, in seconds.
[[nodiscard]] float usualSeconds(SoundKind kind);

/// The synth a row uses: its synth column, or one chosen from its file name
/// among those that suit its kind.
[[nodiscard]] std::string synthFor(const engine::assets::AssetRow& row);

/// 0.2 s of a soft beep whose pitch comes from the name: what a voice becomes
/// when no speech synthesiser is installed.
[[nodiscard]] Pcm beep(const std::string& name);

/// The samples of a row that is not a voice, by its kind, seconds and synth.
/// Loops and music are periodic: the sample after the last is the first.
[[nodiscard]] Pcm synthesise(const engine::assets::AssetRow& row);

/// 16-bit mono PCM WAV bytes of `pcm`.
[[nodiscard]] std::string encodeWav(const Pcm& pcm);

/// Reads 16-bit PCM WAV bytes (mono, or several channels mixed down). A data
/// size past the end of the bytes, as a writer that streams leaves it, is taken
/// to mean "to the end". Returns false when the bytes are not such a WAV.
[[nodiscard]] bool decodeWav(std::string_view bytes, Pcm& pcm);

}  // namespace assetgen
