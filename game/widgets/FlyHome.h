// A tool or object let go before its job is done flies back to its place, and
// one taken again while it still flies there stops on its place, so that the
// place a pick-up saves is its home and not the point where it was caught.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class ActionInterval;
class Node;
}  // namespace engine

namespace fly_home {

/// The flight home: to `home` in `seconds`, eased back in and out (it draws
/// back, goes and settles there). Run it alone or inside a sequence.
engine::ActionInterval* easedTo(engine::Vec2 home, float seconds);

/// A node taken again while it still flies home: its actions stop and it
/// stands at `home`, where the flight was taking it. Nothing for a node with
/// no running action, or null.
void cutShort(engine::Node* node, engine::Vec2 home);

}  // namespace fly_home
