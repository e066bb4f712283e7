// An audio player that plays nothing and writes down every call with the time
// it was made, and keeps the state a real player would have (what music plays,
// which effect ids are playing, paused or ended). Tests and playthrough bots
// read it; the headless host plugs it in.
//
// Effects loop or end by themselves after a length the test may set per file
// (default: they never end on their own).
//
// Recording a call makes no allocation in a steady frame: each name is copied
// once, the first time it is seen, and a call is a fixed-size record that
// refers to that copy; the log and the table of effects are reserved ahead
// for many thousand calls when the recorder is made (untouched memory, so it
// costs no resident size) and only grow, by doubling, past that.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/AudioPlayer.h"

namespace engine {

class AudioRecorder : public AudioPlayer {
public:
    // The names are the recorder's own copies: a call read from it is valid
    // while the recorder lives.
    struct Call {
        double time = 0;            // seconds since the recorder started
        const std::string& method;  // e.g. "playEffect"
        const std::string& file;    // the file name, when the call has one (else empty)
        unsigned id = 0;            // the effect id, when the call has one
        float value = 0;            // volume, when the call sets one
        bool loop = false;
    };
    enum class EffectState { Playing, Paused, Stopped, Ended };

    AudioRecorder();

    void playBackgroundMusic(std::string_view file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    [[nodiscard]] bool isBackgroundMusicPlaying() const override { return m_musicPlaying && !m_musicPaused; }
    void setBackgroundMusicVolume(float volume) override;
    [[nodiscard]] float getBackgroundMusicVolume() const override { return m_musicVolume; }
    void setEffectsVolume(float volume) override;
    [[nodiscard]] float getEffectsVolume() const override { return m_effectsVolume; }

    unsigned playEffect(std::string_view file, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void preloadEffect(std::string_view file) override;
    void update(float seconds) override;

    /// Effects of `file` end by themselves after `seconds` (unless looping).
    void setEffectLength(std::string_view file, float seconds) { m_lengths[std::string(file)] = seconds; }
    /// Makes the music stop by itself (as a track that reached its end).
    void endMusic() { m_musicPlaying = false; }

    [[nodiscard]] const std::vector<Call>& calls() const { return m_calls; }
    /// The calls of one method, in order.
    [[nodiscard]] std::vector<Call> callsOf(const std::string& method) const;
    /// File names of every playEffect call, in order.
    [[nodiscard]] std::vector<std::string> effectsPlayed() const;
    /// The calls as "method file" lines, for readable test failures.
    [[nodiscard]] std::vector<std::string> trace() const;
    [[nodiscard]] const std::string& currentMusic() const { return m_music; }
    [[nodiscard]] bool isMusicLooping() const { return m_musicLoop; }
    [[nodiscard]] bool isMusicPaused() const { return m_musicPaused; }
    /// The state of an effect id; Stopped for ids never handed out.
    [[nodiscard]] EffectState effectState(unsigned id) const;
    [[nodiscard]] const std::string& effectFile(unsigned id) const;
    /// Ids that are playing (not paused, not ended).
    [[nodiscard]] std::vector<unsigned> playingEffects() const;
    void clearCalls() { m_calls.clear(); }
    [[nodiscard]] double now() const { return m_time; }

private:
    struct Effect {
        const std::string* file = nullptr;  // one of m_names
        double remaining = -1;              // < 0: no length, never ends by itself
        EffectState state = EffectState::Playing;
        bool loop = false;
    };
    void record(const std::string& method, const std::string& file, unsigned id = 0, float value = 0,
                bool loop = false);
    void record(const std::string& method) { record(method, noName()); }
    /// The recorder's copy of `name`, made the first time it is seen.
    const std::string& intern(std::string_view name);
    /// The name of a sound the game asked for, searched for once among the files.
    const std::string& soundName(std::string_view file);
    /// Copies and marks found every sound file a preload pattern matches.
    void knowSoundsLike(std::string_view pattern);
    [[nodiscard]] Effect* findEffect(unsigned id);
    [[nodiscard]] const Effect* findEffect(unsigned id) const;
    static const std::string& noName();

    std::vector<Call> m_calls;
    // Effect `id` is m_effects[id - 1]: ids are handed out in order from 1.
    std::vector<Effect> m_effects;
    std::vector<unsigned> m_timed;  // effects with a length that have not ended or stopped
    std::map<std::string, float, std::less<>> m_lengths;
    // Every name seen, with whether its file was searched for yet; a map's
    // keys never move, so calls and effects refer to them.
    std::map<std::string, bool, std::less<>> m_names;
    unsigned m_nextId = 1;
    double m_time = 0;
    std::string m_music;
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    bool m_musicLoop = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

}  // namespace engine
