/*
 * Picks a clip by masking random bits and plays it through the sound helper.
 */
#include "game/widgets/Praise.h"

#include "engine/core/Random.h"
#include "game/widgets/Sound.h"

namespace praise {

namespace {
// The mask in clipFor needs exactly eight entries; 10 & 7 is 2, the first "fantastic123.mp3".
constexpr const char* kClips[8] = {"amezing123.mp3",   "awesome123.mp3", "fantastic123.mp3", "wonderful123.mp3",
                                   "fantastic123.mp3", "great123.mp3",   "perfect123.mp3",   "well_done123.mp3"};
}  // namespace

const char* clipFor(uint32_t random) { return kClips[random & 7U]; }

unsigned play() { return sound::play(clipFor(engine::random::arc4random())); }

}  // namespace praise
