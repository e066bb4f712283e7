// The moves the guest room and its washing machine both play: the squash of
// the dustbin or the laundry basket, a piece falling into it, the big tick's flight to a finished
// tool's tile, and the unlock of the next tool on the panel. The two scenes
// keep their own nodes; these take the nodes they act on.
#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace engine {
class FiniteTimeAction;
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace guest_room {

struct DropZone;

/// The squash of the dustbin or the basket as a piece lands in it, and of a
/// drawer thing as it lands on its place.
void squashOnLanding(engine::Node* node);

/// The fall of a dropped piece: up to the drop's lift height in 0.2 s, the
/// piece's z for the fall, then down onto `to` in 0.5 s, turning to 720
/// degrees (two turns), scaling back to 1 and playing the catch sound.
engine::FiniteTimeAction* fallInto(const DropZone& drop, engine::Sprite* piece, engine::Vec2 to);

/// The big tick's flight. `tick` is put at `from`, waits `lead` seconds (none
/// when 0), shows with `sound`, grows to full size in 0.5 s, then flies to `to`
/// in 1 s, eased back-in, shrinking to the tiles' tick size, and hides; with
/// `starAtEnd` the star sound plays as it hides.
void flyBigTick(engine::Sprite* tick, engine::Vec2 from, engine::Vec2 to, float lead, const char* sound,
                bool starAtEnd);

/// Unlocks the tool in `slot`: the star sound, a stopped success burst added
/// to `scene` over the slot, and 0.5 s later `lock` hides, "starTouch 3.mp3"
/// plays, `hint` runs and the burst starts. Returns the burst.
engine::ParticleSystem* unlockSlot(engine::Node* scene, const engine::Sprite* slot, engine::Sprite* lock,
                                   std::function<void()> hint);

}  // namespace guest_room
