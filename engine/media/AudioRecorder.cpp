#include "engine/media/AudioRecorder.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Director.h"
#include "engine/core/Files.h"

namespace engine {
namespace {

// Room for this many calls and effects is reserved when a recorder is made: a
// level played to its end stays well inside it, so recording never grows the
// log in a frame. Reserved memory that is never written costs no resident size.
constexpr size_t kReservedCalls = 16384;
constexpr size_t kReservedEffects = 8192;
constexpr size_t kReservedTimedEffects = 256;

// The method names a call is recorded under.
const std::string kPlayBackgroundMusic = "playBackgroundMusic";
const std::string kStopBackgroundMusic = "stopBackgroundMusic";
const std::string kPauseBackgroundMusic = "pauseBackgroundMusic";
const std::string kResumeBackgroundMusic = "resumeBackgroundMusic";
const std::string kSetBackgroundMusicVolume = "setBackgroundMusicVolume";
const std::string kSetEffectsVolume = "setEffectsVolume";
const std::string kPlayEffect = "playEffect";
const std::string kPauseEffect = "pauseEffect";
const std::string kResumeEffect = "resumeEffect";
const std::string kStopEffect = "stopEffect";
const std::string kPauseAllEffects = "pauseAllEffects";
const std::string kResumeAllEffects = "resumeAllEffects";
const std::string kStopAllEffects = "stopAllEffects";
const std::string kPreloadEffect = "preloadEffect";

}  // namespace

AudioRecorder::AudioRecorder() {
    m_calls.reserve(kReservedCalls);
    m_effects.reserve(kReservedEffects);
    m_timed.reserve(kReservedTimedEffects);
}

const std::string& AudioRecorder::noName() {
    static const std::string none;
    return none;
}

const std::string& AudioRecorder::intern(std::string_view name) {
    if (name.empty()) {
        return noName();
    }
    auto it = m_names.find(name);
    if (it == m_names.end()) {
        it = m_names.emplace(std::string(name), false).first;
    }
    return it->first;
}

// A sound the file search cannot find goes to the list of missing assets (one
// log line per name), so tests notice a name the asset manifest lacks. A name
// with '*' is a pattern the game preloads with, not a file. Each name is
// searched for once: a search builds paths, and a sound played again in a
// steady frame should not.
const std::string& AudioRecorder::soundName(std::string_view file) {
    if (file.empty()) {
        return noName();
    }
    const std::string& name = intern(file);
    bool& searched = m_names.find(name)->second;
    if (!searched) {
        searched = true;
        FileUtils* files = Director::getInstance()->getFileUtils();
        if (name.find('*') == std::string::npos && !files->isFileExist(name)) {
            files->reportMissing("sound", name);
        }
    }
    return name;
}

AudioRecorder::Effect* AudioRecorder::findEffect(unsigned id) {
    return id == 0 || id > m_effects.size() ? nullptr : &m_effects[id - 1];
}

const AudioRecorder::Effect* AudioRecorder::findEffect(unsigned id) const {
    return id == 0 || id > m_effects.size() ? nullptr : &m_effects[id - 1];
}

void AudioRecorder::record(const std::string& method, const std::string& file, unsigned id, float value, bool loop) {
    m_calls.push_back({m_time, method, file, id, value, loop});
}

void AudioRecorder::playBackgroundMusic(std::string_view file, bool loop) {
    const std::string& name = soundName(file);
    record(kPlayBackgroundMusic, name, 0, 0, loop);
    if (name.empty()) {
        return;
    }
    m_music = name;
    m_musicLoop = loop;
    m_musicPlaying = true;
    m_musicPaused = false;
}

void AudioRecorder::stopBackgroundMusic() {
    record(kStopBackgroundMusic);
    m_musicPlaying = false;
    m_musicPaused = false;
}

void AudioRecorder::pauseBackgroundMusic() {
    record(kPauseBackgroundMusic);
    if (m_musicPlaying) {
        m_musicPaused = true;
    }
}

void AudioRecorder::resumeBackgroundMusic() {
    record(kResumeBackgroundMusic);
    m_musicPaused = false;
}

void AudioRecorder::setBackgroundMusicVolume(float volume) {
    record(kSetBackgroundMusicVolume, noName(), 0, volume);
    m_musicVolume = volume;
}

void AudioRecorder::setEffectsVolume(float volume) {
    record(kSetEffectsVolume, noName(), 0, volume);
    m_effectsVolume = volume;
}

unsigned AudioRecorder::playEffect(std::string_view file, bool loop, float /*pitch*/, float /*pan*/, float /*gain*/) {
    if (file.empty()) {
        record(kPlayEffect, noName(), 0, 0, loop);
        return 0;
    }
    const std::string& name = soundName(file);
    const unsigned id = m_nextId++;
    Effect effect;
    effect.file = &name;
    effect.loop = loop;
    auto length = m_lengths.find(file);
    if (length != m_lengths.end() && !loop) {
        effect.remaining = length->second;
    }
    m_effects.push_back(effect);
    if (effect.remaining >= 0) {
        m_timed.push_back(id);
    }
    record(kPlayEffect, name, id, 0, loop);
    return id;
}

void AudioRecorder::pauseEffect(unsigned id) {
    Effect* effect = findEffect(id);
    record(kPauseEffect, effect == nullptr ? noName() : *effect->file, id);
    if (effect != nullptr && effect->state == EffectState::Playing) {
        effect->state = EffectState::Paused;
    }
}

void AudioRecorder::resumeEffect(unsigned id) {
    Effect* effect = findEffect(id);
    record(kResumeEffect, effect == nullptr ? noName() : *effect->file, id);
    if (effect != nullptr && effect->state == EffectState::Paused) {
        effect->state = EffectState::Playing;
    }
}

void AudioRecorder::stopEffect(unsigned id) {
    Effect* effect = findEffect(id);
    record(kStopEffect, effect == nullptr ? noName() : *effect->file, id);
    if (effect != nullptr && effect->state != EffectState::Ended) {
        effect->state = EffectState::Stopped;
    }
}

void AudioRecorder::pauseAllEffects() {
    record(kPauseAllEffects);
    for (Effect& effect : m_effects) {
        if (effect.state == EffectState::Playing) {
            effect.state = EffectState::Paused;
        }
    }
}

void AudioRecorder::resumeAllEffects() {
    record(kResumeAllEffects);
    for (Effect& effect : m_effects) {
        if (effect.state == EffectState::Paused) {
            effect.state = EffectState::Playing;
        }
    }
}

void AudioRecorder::stopAllEffects() {
    record(kStopAllEffects);
    for (Effect& effect : m_effects) {
        if (effect.state == EffectState::Playing || effect.state == EffectState::Paused) {
            effect.state = EffectState::Stopped;
        }
    }
}

void AudioRecorder::preloadEffect(std::string_view file) {
    record(kPreloadEffect, soundName(file));
    if (file.find('*') != std::string_view::npos) {
        knowSoundsLike(file);
    }
}

// A pattern ("/assets/*.mp3": one '*' in the file part) preloads every sound
// it matches, as a player decodes them all: each such file along the search
// folders has its name copied and marked found now, so the first play of a
// sound, in whatever frame, neither searches nor copies.
void AudioRecorder::knowSoundsLike(std::string_view pattern) {
    const size_t slash = pattern.find_last_of('/');
    const std::string_view files = slash == std::string_view::npos ? pattern : pattern.substr(slash + 1);
    const size_t star = files.find('*');
    if (star == std::string_view::npos || files.find('*', star + 1) != std::string_view::npos) {
        return;
    }
    const std::string_view prefix = files.substr(0, star);
    const std::string_view suffix = files.substr(star + 1);
    for (const std::string& folder : Director::getInstance()->getFileUtils()->getSearchPaths()) {
        std::error_code error;
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            if (name.size() >= prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix) &&
                entry->is_regular_file(error)) {
                m_names.try_emplace(name, false).first->second = true;
            }
        }
    }
}

void AudioRecorder::update(float seconds) {
    m_time += seconds;
    // Only the effects that can still end by themselves are walked, so a long
    // run that has played thousands of sounds costs no more a frame.
    size_t kept = 0;
    for (const unsigned id : m_timed) {
        Effect& effect = m_effects[id - 1];
        if (effect.state == EffectState::Playing) {
            effect.remaining -= seconds;
            if (effect.remaining <= 0) {
                effect.state = EffectState::Ended;
            }
        }
        if (effect.state == EffectState::Playing || effect.state == EffectState::Paused) {
            m_timed[kept++] = id;
        }
    }
    m_timed.resize(kept);
}

std::vector<AudioRecorder::Call> AudioRecorder::callsOf(const std::string& method) const {
    std::vector<Call> result;
    for (const Call& call : m_calls) {
        if (call.method == method) {
            result.push_back(call);
        }
    }
    return result;
}

std::vector<std::string> AudioRecorder::effectsPlayed() const {
    std::vector<std::string> result;
    for (const Call& call : m_calls) {
        if (call.method == kPlayEffect) {
            result.push_back(call.file);
        }
    }
    return result;
}

std::vector<std::string> AudioRecorder::trace() const {
    std::vector<std::string> result;
    for (const Call& call : m_calls) {
        result.push_back(call.file.empty() ? call.method : call.method + " " + call.file);
    }
    return result;
}

AudioRecorder::EffectState AudioRecorder::effectState(unsigned id) const {
    const Effect* effect = findEffect(id);
    return effect == nullptr ? EffectState::Stopped : effect->state;
}

const std::string& AudioRecorder::effectFile(unsigned id) const {
    const Effect* effect = findEffect(id);
    return effect == nullptr ? noName() : *effect->file;
}

std::vector<unsigned> AudioRecorder::playingEffects() const {
    std::vector<unsigned> result;
    for (size_t i = 0; i < m_effects.size(); ++i) {
        if (m_effects[i].state == EffectState::Playing) {
            result.push_back(static_cast<unsigned>(i + 1));
        }
    }
    return result;
}

}  // namespace engine
