#include "tools/assetgen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace assetgen {
namespace {

using engine::assets::AssetRow;

const double kPi = std::acos(-1.0);

// A small seeded generator with our own mapping to numbers, so a name gives
// the same noise on every standard library.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_state(seed != 0 ? seed : 0x9E3779B9u) {}
    // A number from -1 to 1.
    float next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(static_cast<double>(m_state) / 2147483647.5 - 1.0);
    }
    // A whole number from 0 to count - 1.
    uint32_t pick(uint32_t count) {
        next();
        return m_state % count;
    }

private:
    uint32_t m_state;
};

size_t sampleCount(double seconds) {
    return std::max<size_t>(1, static_cast<size_t>(std::lround(seconds * kSoundRate)));
}

// Scales the samples so that the loudest one has the given size.
void normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float sample : samples) {
        loudest = std::max(loudest, std::fabs(sample));
    }
    if (loudest > 0) {
        for (float& sample : samples) {
            sample *= peak / loudest;
        }
    }
}

// Rises from silence over the first `in` seconds and falls back to it over the
// last `out` seconds, so a sound played once never starts or ends with a click.
void fadeEnds(std::vector<float>& samples, double in, double out) {
    const size_t size = samples.size();
    const auto rise = std::min(size / 2, sampleCount(in));
    const auto fall = std::min(size / 2, sampleCount(out));
    for (size_t i = 0; i < rise; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(rise);
    }
    for (size_t i = 0; i < fall; ++i) {
        samples[size - 1 - i] *= static_cast<float>(i) / static_cast<float>(fall);
    }
}

// Adds `sound` into `out` from `start` on; what runs past the end goes on from
// the beginning. Mixing every note of a loop this way makes the loop join: the
// tail of a note that rings over the end is heard at the start.
void addWrapped(std::vector<float>& out, size_t start, const std::vector<float>& sound, float gain = 1) {
    for (size_t i = 0; i < sound.size(); ++i) {
        out[(start + i) % out.size()] += gain * sound[i];
    }
}

// A struck note: a sine and a quieter octave that die away over `decay` seconds.
std::vector<float> pluck(double frequency, double seconds, double decay) {
    std::vector<float> note(sampleCount(seconds));
    for (size_t i = 0; i < note.size(); ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        const double tone = std::sin(2 * kPi * frequency * t) + 0.3 * std::sin(4 * kPi * frequency * t);
        note[i] = static_cast<float>(tone * std::exp(-t / decay));
    }
    fadeEnds(note, 0.004, 0.02);
    return note;
}

// A sine whose pitch glides from `from` to `to` Hz, loudest in the middle.
std::vector<float> sweep(double from, double to, double seconds) {
    std::vector<float> out(sampleCount(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double along = static_cast<double>(i) / static_cast<double>(out.size());
        phase += 2 * kPi * (from * std::pow(to / from, along)) / kSoundRate;
        out[i] = static_cast<float>(std::sin(phase) * std::sin(kPi * along));
    }
    return out;
}

// Noise through a low-pass filter whose opening follows `opening(along)`
// (0..1 over the sound). With `periodic`, the filter runs round the buffer
// twice so that its state at the end is the one the start needs: the noise
// then has no seam.
std::vector<float> filteredNoise(size_t size, uint32_t seed, const std::function<double(double)>& opening,
                                 bool periodic) {
    Noise noise(seed);
    std::vector<float> white(size);
    for (float& sample : white) {
        sample = noise.next();
    }
    std::vector<float> out(size);
    double state = 0;
    for (int pass = 0; pass < (periodic ? 2 : 1); ++pass) {
        for (size_t i = 0; i < size; ++i) {
            const double along = static_cast<double>(i) / static_cast<double>(size);
            const double amount = 0.02 + 0.5 * std::clamp(opening(along), 0.0, 1.0);
            state += amount * (white[i] - state);
            out[i] = static_cast<float>(state);
        }
    }
    return out;
}

// Sounds played once --------------------------------------------------------------------------

std::vector<float> onceSound(const std::string& synth, double seconds, uint32_t hash) {
    const double base = 300.0 + static_cast<double>(hash % 400);
    const size_t size = sampleCount(seconds);
    if (synth == "click") {
        // A short knock: a high tone that dies at once over a burst of noise.
        std::vector<float> out = pluck(base * 3, seconds, seconds / 5);
        const std::vector<float> tap = filteredNoise(
            size, hash, [](double along) { return 1 - along * 8; }, false);
        for (size_t i = 0; i < size; ++i) {
            out[i] += 0.5f * tap[i] * static_cast<float>(std::exp(-static_cast<double>(i) / (0.01 * kSoundRate)));
        }
        return out;
    }
    if (synth == "chime") {
        // Three bell notes climbing a major chord, each ringing under the next.
        std::vector<float> out(size + sampleCount(0.01));
        const double steps[] = {1.0, 1.26, 1.5};
        for (int k = 0; k < 3; ++k) {
            const size_t start = size * static_cast<size_t>(k) / 4;
            const std::vector<float> note = pluck(base * 2 * steps[k], seconds - seconds * k / 4, seconds / 4);
            for (size_t i = 0; i < note.size() && start + i < out.size(); ++i) {
                out[start + i] += note[i];
            }
        }
        out.resize(size);
        return out;
    }
    if (synth == "rise" || synth == "fall") {
        return synth == "rise" ? sweep(base, base * 3, seconds) : sweep(base * 3, base, seconds);
    }
    if (synth == "noise") {
        // A whoosh: the filter opens and closes again while the noise swells.
        std::vector<float> out = filteredNoise(
            size, hash, [](double along) { return std::sin(kPi * along); }, false);
        for (size_t i = 0; i < size; ++i) {
            out[i] *= static_cast<float>(std::sin(kPi * static_cast<double>(i) / static_cast<double>(size)));
        }
        return out;
    }
    if (synth == "pulse") {
        // A few quick taps, like a tool at work.
        std::vector<float> out(size);
        const size_t taps = std::max<size_t>(2, static_cast<size_t>(seconds / 0.12));
        for (size_t k = 0; k < taps; ++k) {
            const std::vector<float> tap = pluck(base * 2, seconds / static_cast<double>(taps), 0.02);
            const size_t start = size * k / taps;
            for (size_t i = 0; i < tap.size() && start + i < size; ++i) {
                out[start + i] += tap[i];
            }
        }
        return out;
    }
    // "tone": a held note with a little vibrato.
    std::vector<float> out(size);
    double phase = 0;
    for (size_t i = 0; i < size; ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        phase += 2 * kPi * base * (1 + 0.01 * std::sin(2 * kPi * 5 * t)) / kSoundRate;
        out[i] = static_cast<float>(std::sin(phase) + 0.2 * std::sin(3 * phase));
    }
    return out;
}

// Loops: every part repeats a whole number of times over the loop -------------------------------

std::vector<float> loopSound(const std::string& synth, double seconds, uint32_t hash) {
    const size_t size = sampleCount(seconds);
    std::vector<float> out(size);
    if (synth == "noise") {
        // A spray or a hum of air: noise that swells a whole number of times.
        const double swells = std::max(1.0, std::round(seconds / 0.5));
        out = filteredNoise(
            size, hash, [swells](double along) { return 0.3 + 0.3 * std::cos(2 * kPi * swells * along); }, true);
        for (size_t i = 0; i < size; ++i) {
            const double along = static_cast<double>(i) / static_cast<double>(size);
            out[i] *= static_cast<float>(0.75 + 0.25 * std::cos(2 * kPi * swells * along));
        }
        return out;
    }
    if (synth == "tone") {
        // A motor's hum: partials that each fit a whole number of cycles in the loop.
        const double cycles = std::round((90.0 + static_cast<double>(hash % 60)) * seconds);
        const double wobble = std::max(1.0, std::round(seconds * 4));
        for (size_t i = 0; i < size; ++i) {
            const double along = static_cast<double>(i) / static_cast<double>(size);
            const double phase = 2 * kPi * cycles * along;
            const double hum = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase);
            out[i] = static_cast<float>(hum * (0.8 + 0.2 * std::sin(2 * kPi * wobble * along)));
        }
        return out;
    }
    // Struck sounds (pulse, click, chime, rise, fall) repeat evenly; each rings
    // on past the next, and the last one's ring wraps round to the start.
    const size_t strikes = std::max<size_t>(1, static_cast<size_t>(std::lround(seconds / 0.25)));
    const double spacing = seconds / static_cast<double>(strikes);
    for (size_t k = 0; k < strikes; ++k) {
        const std::vector<float> strike =
            synth == "pulse" || synth == "click"
                ? pluck(300.0 + static_cast<double>((hash + 37 * (k % 2)) % 400) * 2, spacing * 1.5, spacing / 3)
                : onceSound(synth, spacing * 1.5, hash);
        addWrapped(out, size * k / strikes, strike);
    }
    return out;
}

// A tune: four bars of chords, a bass note on every beat and a melody of
// eighth notes from the scale, chosen from the name. Notes that ring over the
// end wrap round to the start, so the tune loops without a seam.
std::vector<float> tune(double seconds, uint32_t hash) {
    const size_t size = sampleCount(seconds);
    std::vector<float> out(size);
    Noise choice(hash);
    const double keys[] = {261.63, 293.66, 349.23, 392.00};
    const double key = keys[hash % 4];
    auto note = [key](int semitones) { return key * std::pow(2.0, semitones / 12.0); };
    // I - V - vi - IV, as semitones above the key.
    const int chords[4][3] = {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}};
    const int scale[] = {0, 2, 4, 7, 9, 12, 14};
    const double beat = seconds / 16;
    for (int bar = 0; bar < 4; ++bar) {
        for (int voice = 0; voice < 3; ++voice) {
            std::vector<float> pad = pluck(note(chords[bar][voice] - 12), beat * 4.5, beat * 3);
            addWrapped(out, size * static_cast<size_t>(bar) / 4, pad, 0.15f);
        }
        for (int b = 0; b < 4; ++b) {
            const size_t at = size * static_cast<size_t>(bar * 4 + b) / 16;
            addWrapped(out, at, pluck(note(chords[bar][0] - 24), beat * 1.2, beat / 2), 0.35f);
        }
        for (int e = 0; e < 8; ++e) {
            // Some eighths rest; the others take a note of the scale.
            if (choice.pick(4) == 0) {
                continue;
            }
            const size_t at = size * static_cast<size_t>(bar * 8 + e) / 32;
            addWrapped(out, at, pluck(note(scale[choice.pick(7)]), beat * 1.5, beat / 2), 0.3f);
        }
    }
    return out;
}

}  // namespace

uint32_t stableHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

float usualSeconds(SoundKind kind) {
    switch (kind) {
        case SoundKind::Button:
            return 0.08f;
        case SoundKind::Loop:
            return 2.0f;
        case SoundKind::Music:
            return 8.0f;
        case SoundKind::Effect:
        case SoundKind::Voice:
            break;
    }
    return 0.5f;
}

std::string synthFor(const AssetRow& row) {
    if (!row.synth.empty()) {
        return row.synth;
    }
    const uint32_t hash = stableHash(row.file);
    switch (row.sound) {
        case SoundKind::Button:
            return "click";
        case SoundKind::Loop: {
            static const char* const loops[] = {"noise", "tone", "pulse"};
            return loops[hash % 3];
        }
        case SoundKind::Music:
            return "tune";
        case SoundKind::Effect:
        case SoundKind::Voice:
            break;
    }
    static const char* const effects[] = {"chime", "rise", "fall", "noise"};
    return effects[hash % 4];
}

Pcm beep(const std::string& name) {
    Pcm pcm;
    const double pitch = 440.0 + static_cast<double>(stableHash(name) % 551);
    pcm.samples.resize(sampleCount(0.2));
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        pcm.samples[i] = static_cast<float>(0.25 * std::sin(2 * kPi * pitch * t));
    }
    fadeEnds(pcm.samples, 0.01, 0.19);
    return pcm;
}

Pcm synthesise(const AssetRow& row) {
    Pcm pcm;
    const double seconds = row.seconds > 0 ? row.seconds : usualSeconds(row.sound);
    const uint32_t hash = stableHash(row.file);
    const std::string synth = synthFor(row);
    if (row.sound == SoundKind::Music) {
        pcm.samples = tune(seconds, hash);
        normalise(pcm.samples, 0.5f);
    } else if (row.sound == SoundKind::Loop) {
        pcm.samples = loopSound(synth, seconds, hash);
        normalise(pcm.samples, 0.4f);
    } else {
        pcm.samples = onceSound(synth, seconds, hash);
        normalise(pcm.samples, 0.5f);
        fadeEnds(pcm.samples, 0.002, row.sound == SoundKind::Button ? 0.004 : 0.01);
    }
    return pcm;
}

namespace {

void putLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

uint32_t readLittleEndian(std::string_view bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    }
    return value;
}

}  // namespace

std::string encodeWav(const Pcm& pcm) {
    std::string data;
    data.reserve(pcm.samples.size() * 2);
    for (float sample : pcm.samples) {
        const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
        putLittleEndian(data, static_cast<uint16_t>(value), 2);
    }
    const auto rate = static_cast<uint32_t>(pcm.rate);
    std::string wav = "RIFF";
    putLittleEndian(wav, static_cast<uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    putLittleEndian(wav, 16, 4);        // format chunk size
    putLittleEndian(wav, 1, 2);         // PCM
    putLittleEndian(wav, 1, 2);         // mono
    putLittleEndian(wav, rate, 4);      // samples per second
    putLittleEndian(wav, rate * 2, 4);  // bytes per second
    putLittleEndian(wav, 2, 2);         // bytes per frame
    putLittleEndian(wav, 16, 2);        // bits per sample
    wav += "data";
    putLittleEndian(wav, static_cast<uint32_t>(data.size()), 4);
    return wav + data;
}

bool decodeWav(std::string_view bytes, Pcm& pcm) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return false;
    }
    uint32_t channels = 0;
    uint32_t bits = 0;
    uint32_t rate = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const size_t size = readLittleEndian(bytes, at + 4, 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            if (readLittleEndian(bytes, body, 2) != 1) {
                return false;  // not plain PCM
            }
            channels = readLittleEndian(bytes, body + 2, 2);
            rate = readLittleEndian(bytes, body + 4, 4);
            bits = readLittleEndian(bytes, body + 14, 2);
        } else if (id == "data") {
            if (channels == 0 || bits != 16 || rate == 0) {
                return false;
            }
            const size_t end = size > bytes.size() - body ? bytes.size() : body + size;
            const size_t frame = 2 * channels;
            pcm.rate = static_cast<int>(rate);
            pcm.samples.clear();
            for (size_t i = body; i + frame <= end; i += frame) {
                float sum = 0;
                for (size_t c = 0; c < channels; ++c) {
                    sum += static_cast<float>(static_cast<int16_t>(readLittleEndian(bytes, i + 2 * c, 2))) / 32768.0f;
                }
                pcm.samples.push_back(sum / static_cast<float>(channels));
            }
            return true;
        }
        at = body + size + (size % 2);
    }
    return false;
}

}  // namespace assetgen
