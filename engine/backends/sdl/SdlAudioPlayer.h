// The game's audio player on the desktop, through SDL2_mixer: one music track
// (looping or not, pause, resume, volume) and any number of sound effects
// (each on its own mixer channel, with an id that is unique, never reused and
// never 0, looping or not, pause, resume, stop, and the same for all).
//
// Files are found through the director's file search. A name that is not
// found plays nothing, with one log line, and joins the list of missing
// assets; a file that cannot be decoded plays nothing with one log line.
// Names holding '*' (the start-up preload is given a whole folder pattern)
// are ignored quietly. When no audio device opens, nothing is heard but the
// player keeps the state a playing one would have, so the game behaves the
// same.
//
// The player owns the mixer: it opens the audio device when made and closes
// it when destroyed. Make only one at a time.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/media/AudioPlayer.h"

namespace engine::sdl {

class SdlAudioPlayer : public AudioPlayer {
public:
    /// Opens the audio device; with `openDevice` false (or when it cannot be
    /// opened, one log line) the player stays silent.
    explicit SdlAudioPlayer(bool openDevice = true);
    ~SdlAudioPlayer() override;
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    /// True when sound reaches a device.
    [[nodiscard]] bool isOpen() const { return m_open; }

    void playBackgroundMusic(std::string_view file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    [[nodiscard]] bool isBackgroundMusicPlaying() const override;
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
    void unloadEffect(std::string_view file) override;
    void releaseUnusedSounds() override;
    /// Decoded sounds held now.
    [[nodiscard]] size_t loadedSoundCount() const { return m_chunks.size(); }
    /// Forgets the effects that have ended.
    void update(float seconds) override;

    /// True while the effect `id` plays (paused ones included).
    [[nodiscard]] bool isEffectPlaying(unsigned id) const;
    /// The volume the mixer plays effect `id` at, 0..1 (effects volume times
    /// gain, clamped); 0 for an effect that is not playing.
    [[nodiscard]] float playedVolume(unsigned id) const;
    /// Effects started and not yet ended or stopped.
    [[nodiscard]] size_t activeEffectCount() const { return m_effects.size(); }

private:
    struct Effect {
        int channel = -1;
        float gain = 1;
    };
    /// The full path of a sound, or empty (reported once) when it is not found;
    /// the first file along the folders the mixer can read as music or as an
    /// effect.
    std::string resolve(const std::string& file, bool music);
    Mix_Chunk* chunkFor(const std::string& path);
    void applyEffectVolume(int channel, float gain) const;
    void freeMusic();

    bool m_open = false;
    Mix_Music* m_music = nullptr;
    // What the game asked for, kept also when nothing can be heard.
    bool m_musicRequested = false;
    bool m_musicLoops = false;
    bool m_musicPaused = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    unsigned m_nextId = 1;
    std::map<unsigned, Effect> m_effects;
    // Which effect id holds each channel (0 for none).
    std::vector<unsigned> m_channelOwner;
    std::map<std::string, Mix_Chunk*> m_chunks;
    // Sounds the game preloaded: kept until it unloads them.
    std::set<std::string> m_preloaded;
    std::set<std::string> m_unusable;
    /// Sounds whose first file could not be read, and the file used instead.
    std::map<std::string, std::string> m_fallbacks;
};

}  // namespace engine::sdl
