// The audio player every scene plays its one-shot effects through.
#pragma once

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/media/AudioPlayer.h"

namespace sound {

inline engine::AudioPlayer* audio() { return engine::Director::getInstance()->getAudioPlayer(); }

/// Plays `file` once, at the player's default pitch, pan and gain; returns its id.
inline unsigned play(const char* file) { return audio()->playEffect(file); }

/// An action that plays `file` `count` times, waiting `gap` seconds after each.
inline engine::Action* repeated(const char* file, int count, float gap) {
    return engine::Repeat::create(
        engine::Sequence::create(engine::CallFunc::create([file] { play(file); }), engine::DelayTime::create(gap)),
        static_cast<unsigned>(count));
}

}  // namespace sound
