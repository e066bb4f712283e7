// The praise voice the washroom, the laundry and the pool play after a finished
// step: the low three bits of a random number choose one of eight cases, which
// seven clips fill, so "fantastic123.mp3" comes up twice as often as the others.
#pragma once

#include <cstdint>

namespace praise {

/// The clip for the eight cases, by the low three bits of `random`.
const char* clipFor(uint32_t random);

/// Plays one praise clip chosen by the engine's random bits; returns its effect id.
unsigned play();

}  // namespace praise
