#include "engine/media/AudioRecorder.h"

#include "engine/core/Director.h"
#include "engine/core/Files.h"

namespace engine {
namespace {}  // namespace

// A sound the file search cannot find goes to the list of missing assets (one
// log line per name), so tests notice a name the asset manifest lacks. A name
// with '*' is a pattern the game preloads with, not a file. Each name is
// searched for once: a search builds paths, and a sound played again in a
// steady frame should not.
void AudioRecorder::checkSoundExists(const std::string& file) {
    if (file.empty() || file.find('*') != std::string::npos || m_checked.contains(file)) {
        return;
    }
    m_checked.insert(file);
    FileUtils* files = Director::getInstance()->getFileUtils();
    if (!files->isFileExist(file)) {
        files->reportMissing("sound", file);
    }
}

void AudioRecorder::record(const std::string& method, const std::string& file, unsigned id, float value, bool loop) {
    m_calls.push_back({m_time, method, file, id, value, loop});
}

void AudioRecorder::playBackgroundMusic(const std::string& file, bool loop) {
    record("playBackgroundMusic", file, 0, 0, loop);
    checkSoundExists(file);
    if (file.empty()) {
        return;
    }
    m_music = file;
    m_musicLoop = loop;
    m_musicPlaying = true;
    m_musicPaused = false;
}

void AudioRecorder::stopBackgroundMusic() {
    record("stopBackgroundMusic");
    m_musicPlaying = false;
    m_musicPaused = false;
}

void AudioRecorder::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    if (m_musicPlaying) {
        m_musicPaused = true;
    }
}

void AudioRecorder::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    m_musicPaused = false;
}

void AudioRecorder::setBackgroundMusicVolume(float volume) {
    record("setBackgroundMusicVolume", {}, 0, volume);
    m_musicVolume = volume;
}

void AudioRecorder::setEffectsVolume(float volume) {
    record("setEffectsVolume", {}, 0, volume);
    m_effectsVolume = volume;
}

unsigned AudioRecorder::playEffect(const std::string& file, bool loop, float /*pitch*/, float /*pan*/, float /*gain*/) {
    if (file.empty()) {
        record("playEffect", file, 0, 0, loop);
        return 0;
    }
    checkSoundExists(file);
    const unsigned id = m_nextId++;
    Effect effect;
    effect.file = file;
    effect.loop = loop;
    auto length = m_lengths.find(file);
    if (length != m_lengths.end() && !loop) {
        effect.remaining = length->second;
    }
    m_effects[id] = effect;
    if (effect.remaining >= 0) {
        m_timed.push_back(id);
    }
    record("playEffect", file, id, 0, loop);
    return id;
}

void AudioRecorder::pauseEffect(unsigned id) {
    auto it = m_effects.find(id);
    record("pauseEffect", it == m_effects.end() ? std::string() : it->second.file, id);
    if (it != m_effects.end() && it->second.state == EffectState::Playing) {
        it->second.state = EffectState::Paused;
    }
}

void AudioRecorder::resumeEffect(unsigned id) {
    auto it = m_effects.find(id);
    record("resumeEffect", it == m_effects.end() ? std::string() : it->second.file, id);
    if (it != m_effects.end() && it->second.state == EffectState::Paused) {
        it->second.state = EffectState::Playing;
    }
}

void AudioRecorder::stopEffect(unsigned id) {
    auto it = m_effects.find(id);
    record("stopEffect", it == m_effects.end() ? std::string() : it->second.file, id);
    if (it != m_effects.end() && it->second.state != EffectState::Ended) {
        it->second.state = EffectState::Stopped;
    }
}

void AudioRecorder::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& [id, effect] : m_effects) {
        if (effect.state == EffectState::Playing) {
            effect.state = EffectState::Paused;
        }
    }
}

void AudioRecorder::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& [id, effect] : m_effects) {
        if (effect.state == EffectState::Paused) {
            effect.state = EffectState::Playing;
        }
    }
}

void AudioRecorder::stopAllEffects() {
    record("stopAllEffects");
    for (auto& [id, effect] : m_effects) {
        if (effect.state == EffectState::Playing || effect.state == EffectState::Paused) {
            effect.state = EffectState::Stopped;
        }
    }
}

void AudioRecorder::preloadEffect(const std::string& file) {
    record("preloadEffect", file);
    checkSoundExists(file);
}

void AudioRecorder::update(float seconds) {
    m_time += seconds;
    // Only the effects that can still end by themselves are walked, so a long
    // run that has played thousands of sounds costs no more a frame.
    size_t kept = 0;
    for (const unsigned id : m_timed) {
        Effect& effect = m_effects[id];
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
        if (call.method == "playEffect") {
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
    auto it = m_effects.find(id);
    return it == m_effects.end() ? EffectState::Stopped : it->second.state;
}

const std::string& AudioRecorder::effectFile(unsigned id) const {
    static const std::string none;
    auto it = m_effects.find(id);
    return it == m_effects.end() ? none : it->second.file;
}

std::vector<unsigned> AudioRecorder::playingEffects() const {
    std::vector<unsigned> result;
    for (const auto& [id, effect] : m_effects) {
        if (effect.state == EffectState::Playing) {
            result.push_back(id);
        }
    }
    return result;
}

}  // namespace engine
