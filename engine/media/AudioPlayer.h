// The audio player the game talks to: background music and sound effects, the
// calls of the platform's simple audio engine. Hosts plug in a real player (the
// desktop mixer) or a recorder (tests); with none plugged in, nothing plays.
//
// Effect ids are unique, never reused and never 0; stopping an unknown or ended
// id is harmless; file names may hold spaces; an empty name plays nothing (id 0).
// Names are taken as views, so a sound named by a literal makes no string: a
// player keeps its own copy of a name when it needs one.
#pragma once

#include <string_view>

namespace engine {

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    /// Starts `file` as the background music, replacing what plays.
    virtual void playBackgroundMusic(std::string_view file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    /// True while music plays (not while it is paused or after it ended).
    [[nodiscard]] virtual bool isBackgroundMusicPlaying() const = 0;
    /// Sets the music volume; replaces the previous one. Default 1.
    virtual void setBackgroundMusicVolume(float volume) = 0;
    [[nodiscard]] virtual float getBackgroundMusicVolume() const = 0;
    /// Sets the effects volume; replaces the previous one; values above 1 are
    /// kept (the mixer clamps what it plays). Default 1.
    virtual void setEffectsVolume(float volume) = 0;
    [[nodiscard]] virtual float getEffectsVolume() const = 0;

    /// Plays an effect and returns its id (0 for an empty name).
    virtual unsigned playEffect(std::string_view file, bool loop = false, float pitch = 1, float pan = 0,
                                float gain = 1) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(std::string_view file) = 0;
    virtual void unloadEffect(std::string_view /*file*/) {}
    /// Frees the decoded sounds that no effect is playing (paused ones count
    /// as playing) and that were not preloaded; they are read again when next
    /// played. The director calls it when a scene has gone.
    virtual void releaseUnusedSounds() {}

    /// Lets time pass for the player (ends effects that ran their length).
    virtual void update(float /*seconds*/) {}
};

}  // namespace engine
