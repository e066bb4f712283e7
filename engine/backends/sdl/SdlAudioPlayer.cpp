/*
 * Plays music and sound effects through SDL_mixer, and keeps answering calls quietly when no
 * device is open. Names go through `resolve` to a path; `chunkFor` turns an effect's path into
 * decoded samples cached in `m_chunks`, while music is loaded anew for each start. An effect id
 * maps to its channel in `m_effects`, and `m_channelOwner` holds the reverse, with 0 for a free
 * channel; the two must change together. Finished effects stay listed until `update` removes them
 * or their channel is reused.
 */
#include "engine/backends/sdl/SdlAudioPlayer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

constexpr int kFirstChannelCount = 32;
constexpr int kMostChannels = 256;

// Maps 0..1 onto the mixer's 0..128, so 0.5 becomes 64. Values outside are clamped, and one that
// is not finite plays at full volume.
int mixerVolume(float volume) {
    if (!std::isfinite(volume)) {
        return MIX_MAX_VOLUME;
    }
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool isPattern(const std::string& file) { return file.find('*') != std::string::npos; }

// ALSA prints its own lines on stderr while SDL looks for a sound device (a
// machine with no sound card gets eight of them before our one-line warning).
// They go to the debug log instead, where --verbose shows them; SDL's reason
// still reaches the warning.
void alsaMessage(const char* file, int line, const char* function, int error, const char* format, ...) {
    // Longer messages are cut to fit; `vsnprintf` still ends the text with a zero.
    char text[512] = {};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    log("audio: ALSA %s:%d (%s) %s (error %d)", file != nullptr ? file : "?", line,
        function != nullptr ? function : "?", text, error);
}

void routeAlsaMessagesToTheLog() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // SDL opens the same library by name later and shares this handle; it is
    // never closed, so the handler stays valid.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (alsa == nullptr) {
        return;
    }
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&alsaMessage);
    }
}

}  // namespace

// `m_open` turns true only once the device is open. A failure undoes the steps already taken and
// leaves the player in its silent state, the same as with `openDevice` false.
SdlAudioPlayer::SdlAudioPlayer(bool openDevice) {
    if (!openDevice) {
        return;
    }
    routeAlsaMessagesToTheLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("audio: no sound (%s)", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logWarning("audio: no sound device (%s)", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    // Sized by what the mixer really allocated, so that a channel number can index the table.
    m_channelOwner.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannelCount)), 0);
}

SdlAudioPlayer::~SdlAudioPlayer() {
    if (!m_open) {
        return;
    }
    // Playback stops before anything is freed, and chunks and music are freed before the mixer
    // closes, since the mixer reads their memory while it plays.
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& [path, chunk] : m_chunks) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Finds the path to play for a name, or returns an empty string. The callback judges each
// candidate: `nullopt` accepts it, a text is the reason for refusing it.
std::string SdlAudioPlayer::resolve(const std::string& file, bool music) {
    if (auto it = m_fallbacks.find(file); it != m_fallbacks.end()) {
        return it->second;
    }
    FileUtils* files = Director::getInstance()->getFileUtils();
    // With a device open, a file the mixer cannot read (damaged real art in
    // the override folder) gives way to the next one along the folders. The
    // choice is kept, so the damaged file is tried and logged once.
    bool passedOver = false;
    std::string path = files->firstUsablePath(
        "sound", file, [this, music, &passedOver](const std::string& candidate) -> std::optional<std::string> {
            // Without a device nothing can be test-loaded, so the candidate is accepted as it is;
            // one already decoded has proved itself.
            if (!m_open || m_chunks.count(candidate) != 0) {
                return std::nullopt;
            }
            SDL_RWops* bytes = SDL_RWFromFile(candidate.c_str(), "rb");
            if (music) {
                // Music is opened just to see that it loads and is closed again;
                // `playBackgroundMusic` opens it a second time. The final 1 hands the stream to
                // the mixer, which closes it.
                if (Mix_Music* probe = Mix_LoadMUSType_RW(bytes, MUS_NONE, 1)) {
                    Mix_FreeMusic(probe);
                    return std::nullopt;
                }
            } else if (Mix_Chunk* chunk = Mix_LoadWAV_RW(bytes, 1)) {
                // An effect's test load is kept, so the `chunkFor` call that follows finds it in
                // the cache and does not decode the file twice.
                m_chunks.emplace(candidate, chunk);
                return std::nullopt;
            }
            passedOver = true;
            return std::string(Mix_GetError());
        });
    if (path.empty()) {
        // Logs one line the first time the name is missed.
        files->reportMissing("sound", file);
    } else if (passedOver) {
        m_fallbacks.emplace(file, path);
    }
    return path;
}

// Returns the cached samples of a path, decoding them on first use. The chunk stays owned by
// `m_chunks`. A path that failed goes into `m_unusable`, so it is neither read nor warned about
// again here.
Mix_Chunk* SdlAudioPlayer::chunkFor(const std::string& path) {
    if (auto it = m_chunks.find(path); it != m_chunks.end()) {
        return it->second;
    }
    if (m_unusable.count(path) != 0) {
        return nullptr;
    }
    // The mixer tells the format from the file's first bytes, not its name.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (chunk == nullptr) {
        m_unusable.insert(path);
        logWarning("audio: \"%s\" cannot be played (%s)", path.c_str(), Mix_GetError());
        return nullptr;
    }
    m_chunks.emplace(path, chunk);
    return chunk;
}

// The pointer is cleared after freeing, so calling this with no music loaded does nothing.
void SdlAudioPlayer::freeMusic() {
    if (m_music != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
}

// --- music ------------------------------------------------------------------------------

void SdlAudioPlayer::playBackgroundMusic(std::string_view name, bool loop) {
    const std::string file(name);
    // The old music ends before the new name is looked at, so an empty name, a pattern or a
    // missing file leaves silence rather than the previous track.
    if (m_open) {
        freeMusic();
    }
    m_musicRequested = false;
    m_musicPaused = false;
    if (file.empty() || isPattern(file)) {
        return;
    }
    const std::string path = resolve(file, /*music=*/true);
    if (path.empty()) {
        return;
    }
    m_musicLoops = loop;
    if (!m_open) {
        // With no device the request alone is remembered, and `isBackgroundMusicPlaying` then
        // reports true until the music is stopped or paused.
        m_musicRequested = true;
        return;
    }
    if (m_unusable.count(path) != 0) {
        return;
    }
    m_music = Mix_LoadMUSType_RW(SDL_RWFromFile(path.c_str(), "rb"), MUS_NONE, 1);
    if (m_music == nullptr) {
        m_unusable.insert(path);
        logWarning("audio: music \"%s\" cannot be played (%s)", path.c_str(), Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(m_musicVolume));
    // For music the count is the number of times to play, so 1 is once through; for channels in
    // `playEffect` it is the number of repeats, so once is 0. In both, -1 repeats without end.
    if (Mix_PlayMusic(m_music, loop ? -1 : 1) != 0) {
        logWarning("audio: music \"%s\" did not start (%s)", path.c_str(), Mix_GetError());
        freeMusic();
        return;
    }
    m_musicRequested = true;
}

void SdlAudioPlayer::stopBackgroundMusic() {
    if (m_open) {
        freeMusic();
    }
    m_musicRequested = false;
    m_musicPaused = false;
}

void SdlAudioPlayer::pauseBackgroundMusic() {
    if (!m_musicRequested) {
        return;
    }
    m_musicPaused = true;
    if (m_open) {
        Mix_PauseMusic();
    }
}

void SdlAudioPlayer::resumeBackgroundMusic() {
    if (!m_musicRequested) {
        return;
    }
    m_musicPaused = false;
    if (m_open) {
        Mix_ResumeMusic();
    }
}

bool SdlAudioPlayer::isBackgroundMusicPlaying() const {
    if (!m_musicRequested || m_musicPaused) {
        return false;
    }
    // A track that ran to its end leaves `m_musicRequested` set, so with a device open the mixer
    // has the last word.
    return !m_open || (m_music != nullptr && Mix_PlayingMusic() != 0);
}

void SdlAudioPlayer::setBackgroundMusicVolume(float volume) {
    if (!std::isfinite(volume)) {
        log("audio: music volume %f refused", static_cast<double>(volume));
        return;
    }
    m_musicVolume = volume;
    if (m_open) {
        Mix_VolumeMusic(mixerVolume(volume));
    }
}

// --- effects ------------------------------------------------------------------------------

void SdlAudioPlayer::setEffectsVolume(float volume) {
    if (!std::isfinite(volume)) {
        log("audio: effects volume %f refused", static_cast<double>(volume));
        return;
    }
    m_effectsVolume = volume;
    // Running effects are adjusted at once, each from its own stored gain, so the balance between
    // them is kept.
    for (const auto& [id, effect] : m_effects) {
        applyEffectVolume(effect.channel, effect.gain);
    }
}

void SdlAudioPlayer::applyEffectVolume(int channel, float gain) const {
    // The mixer takes channel -1 to mean every channel, so a negative number must not get through.
    if (m_open && channel >= 0) {
        // Values above 1 are kept as set; what is played is clamped.
        Mix_Volume(channel, mixerVolume(m_effectsVolume * gain));
    }
}

// Returns 0 for an empty name alone; otherwise the caller gets a fresh id even if nothing sounds.
// Such an id is not in `m_effects`, so pausing or stopping it does nothing. The pitch is ignored.
unsigned SdlAudioPlayer::playEffect(std::string_view name, bool loop, float /*pitch*/, float pan, float gain) {
    if (name.empty()) {
        return 0;
    }
    // The file search and the mixer's tables take whole strings.
    const std::string file(name);
    const unsigned id = m_nextId++;
    // When the counter wraps around it skips 0, which stands for no effect here and for a free
    // channel in `m_channelOwner`.
    if (m_nextId == 0) {
        m_nextId = 1;
    }
    if (isPattern(file)) {
        return id;
    }
    const std::string path = resolve(file, /*music=*/false);
    if (path.empty() || !m_open) {
        return id;
    }
    Mix_Chunk* chunk = chunkFor(path);
    if (chunk == nullptr) {
        return id;
    }
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && static_cast<int>(m_channelOwner.size()) < kMostChannels) {
        // Every channel is busy: make more and try once again.
        const int more = std::min(kMostChannels, static_cast<int>(m_channelOwner.size()) * 2);
        m_channelOwner.resize(static_cast<size_t>(Mix_AllocateChannels(more)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || static_cast<size_t>(channel) >= m_channelOwner.size()) {
        return id;
    }
    // A channel another effect held has ended; that effect is forgotten.
    if (const unsigned previous = m_channelOwner[static_cast<size_t>(channel)]; previous != 0) {
        m_effects.erase(previous);
    }
    m_channelOwner[static_cast<size_t>(channel)] = id;
    // A gain above 1 is kept, as it can make up for a low effects volume: 1.5 at volume 0.5 plays
    // at 0.75, which is 96 of 128.
    const float usableGain = std::isfinite(gain) ? std::max(0.0f, gain) : 1.0f;
    m_effects[id] = {channel, usableGain};
    applyEffectVolume(channel, usableGain);
    const float side = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    // Panning only lowers the far side: 0.5 gives left 128 and right 255, and the centre gives 255
    // on both.
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - side)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + side)));
    Mix_SetPanning(channel, left, right);
    return id;
}

bool SdlAudioPlayer::isEffectPlaying(unsigned id) const {
    auto it = m_effects.find(id);
    return it != m_effects.end() && m_open && Mix_Playing(it->second.channel) != 0;
}

float SdlAudioPlayer::playedVolume(unsigned id) const {
    auto it = m_effects.find(id);
    if (it == m_effects.end() || !m_open) {
        return 0;
    }
    // A volume of -1 asks for the current value without changing it.
    return static_cast<float>(Mix_Volume(it->second.channel, -1)) / MIX_MAX_VOLUME;
}

void SdlAudioPlayer::pauseEffect(unsigned id) {
    // No check of `m_open` is needed: entries get into `m_effects` only with a device open.
    if (auto it = m_effects.find(id); it != m_effects.end()) {
        Mix_Pause(it->second.channel);
    }
}

void SdlAudioPlayer::resumeEffect(unsigned id) {
    if (auto it = m_effects.find(id); it != m_effects.end()) {
        Mix_Resume(it->second.channel);
    }
}

void SdlAudioPlayer::stopEffect(unsigned id) {
    auto it = m_effects.find(id);
    if (it == m_effects.end()) {
        return;
    }
    const int channel = it->second.channel;
    Mix_HaltChannel(channel);
    m_channelOwner[static_cast<size_t>(channel)] = 0;
    m_effects.erase(it);
}

void SdlAudioPlayer::pauseAllEffects() {
    for (const auto& [id, effect] : m_effects) {
        Mix_Pause(effect.channel);
    }
}

void SdlAudioPlayer::resumeAllEffects() {
    for (const auto& [id, effect] : m_effects) {
        Mix_Resume(effect.channel);
    }
}

void SdlAudioPlayer::stopAllEffects() {
    for (const auto& [id, effect] : m_effects) {
        Mix_HaltChannel(effect.channel);
        m_channelOwner[static_cast<size_t>(effect.channel)] = 0;
    }
    m_effects.clear();
}

void SdlAudioPlayer::preloadEffect(std::string_view name) {
    const std::string file(name);
    if (file.empty() || isPattern(file) || !m_open) {
        return;
    }
    const std::string path = resolve(file, /*music=*/false);
    if (!path.empty() && chunkFor(path) != nullptr) {
        m_preloaded.insert(path);
    }
}

// Frees decoded sounds that are neither preloaded nor on a channel of a listed effect. They are
// decoded again when next played.
void SdlAudioPlayer::releaseUnusedSounds() {
    // Finished effects are dropped first, or their channels would still name their last chunk and
    // keep it in memory.
    update(0);
    std::set<Mix_Chunk*> playing;
    for (const auto& [id, effect] : m_effects) {
        playing.insert(Mix_GetChunk(effect.channel));
    }
    for (auto it = m_chunks.begin(); it != m_chunks.end();) {
        if (playing.count(it->second) == 0 && m_preloaded.count(it->first) == 0) {
            Mix_FreeChunk(it->second);
            it = m_chunks.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlAudioPlayer::unloadEffect(std::string_view name) {
    const std::string file(name);
    // The chunk is stored under the path that was really loaded, so a name that fell back to
    // another folder has to be looked up through the same table.
    const auto fallback = m_fallbacks.find(file);
    const std::string path = fallback != m_fallbacks.end()
                                 ? fallback->second
                                 : Director::getInstance()->getFileUtils()->fullPathForFilename(file);
    auto it = m_chunks.find(path);
    if (it == m_chunks.end()) {
        return;
    }
    // An effect still playing the sound is stopped first: the mixer must not
    // read freed samples.
    for (auto effect = m_effects.begin(); effect != m_effects.end();) {
        if (Mix_GetChunk(effect->second.channel) == it->second) {
            Mix_HaltChannel(effect->second.channel);
            m_channelOwner[static_cast<size_t>(effect->second.channel)] = 0;
            effect = m_effects.erase(effect);
        } else {
            ++effect;
        }
    }
    Mix_FreeChunk(it->second);
    // Erased before the chunk's entry, because `it->first` lives in that entry.
    m_preloaded.erase(it->first);
    m_chunks.erase(it);
}

void SdlAudioPlayer::update(float /*seconds*/) {
    if (!m_open) {
        return;
    }
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        // The mixer counts a paused channel as playing, so paused effects survive this and can be
        // resumed.
        if (Mix_Playing(it->second.channel) == 0) {
            m_channelOwner[static_cast<size_t>(it->second.channel)] = 0;
            it = m_effects.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
