// The audio player every scene plays its one-shot effects through.
#pragma once

#include "engine/core/Director.h"
#include "engine/media/AudioPlayer.h"

namespace sound {

inline engine::AudioPlayer* audio() { return engine::Director::getInstance()->getAudioPlayer(); }

/// Plays `file` once, at the player's default pitch, pan and gain; returns its id.
inline unsigned play(const char* file) { return audio()->playEffect(file); }

}  // namespace sound
