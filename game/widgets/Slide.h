// A node sliding by a distance after a wait, the way panels, tools and
// pictures come into a scene and leave it: eased back out (it overshoots and
// settles, a thing coming in), eased back in (it draws back, then goes, a thing
// leaving), or at an even pace. Each is one action on the node, so stopping
// the node's actions stops the slide, wait included. The sideways slide is
// also given as an action, for a scene that runs it inside a sequence.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class ActionInterval;
class Node;
}  // namespace engine

namespace slide {

/// A move by `dx` along x (left when negative) over `seconds`, eased back-out.
engine::ActionInterval* by(float dx, float seconds);

/// The same slide after a wait of `wait` seconds.
engine::ActionInterval* after(float wait, float dx, float seconds);

/// After `delay` seconds, moves `node` by `distance` in `seconds`, eased back out.
/// Adds to whatever else moves the node.
void comeIn(engine::Node* node, float delay, float seconds, engine::Vec2 distance);

/// After `delay` seconds, moves `node` by `distance` in `seconds`, eased back in.
/// Adds to whatever else moves the node.
void leave(engine::Node* node, float delay, float seconds, engine::Vec2 distance);

/// After `delay` seconds, moves `node` by `distance` in `seconds` at an even pace.
/// Adds to whatever else moves the node.
void plain(engine::Node* node, float delay, float seconds, engine::Vec2 distance);

}  // namespace slide
