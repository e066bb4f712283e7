// A node sliding by a distance after a wait, the way panels, tools and
// pictures come into a scene and leave it: eased back out (it overshoots and
// settles, a thing coming in), eased back in (it draws back, then goes, a thing
// leaving), or at an even pace. Each is one action on the node, so stopping
// the node's actions stops the slide, wait included.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Node;
}  // namespace engine

namespace slide {

/// After `delay` seconds, moves `node` by `by` in `seconds`, eased back out.
/// Adds to whatever else moves the node.
void comeIn(engine::Node* node, float delay, float seconds, engine::Vec2 by);

/// After `delay` seconds, moves `node` by `by` in `seconds`, eased back in.
/// Adds to whatever else moves the node.
void leave(engine::Node* node, float delay, float seconds, engine::Vec2 by);

/// After `delay` seconds, moves `node` by `by` in `seconds` at an even pace.
/// Adds to whatever else moves the node.
void plain(engine::Node* node, float delay, float seconds, engine::Vec2 by);

}  // namespace slide
