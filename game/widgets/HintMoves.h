// The two moves of the pointing hint hand that the washroom, the laundry and
// the pool share: a slide from one point to another, over and over, and a
// bounce in place. Neither stops what the hand already runs; the caller stops
// and hides the hand when a tool is picked up.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Node;
}  // namespace engine

namespace hint_moves {

/// Turns the hand 45 degrees, places it at `from` and shows it, then for ever:
/// moves to `to` in 2 s, hides, moves back to `from` in 0.5 s, shows. Points
/// are in the hand's parent's space.
void slide(engine::Node* hand, engine::Vec2 from, engine::Vec2 to);

/// Turns the hand upside down (-180 degrees), places it at `at` and shows it,
/// then for ever: one jump of height 30 in place, lasting 1 s.
void jump(engine::Node* hand, engine::Vec2 at);

}  // namespace hint_moves
