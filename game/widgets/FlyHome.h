// A tool's way back to its home. When its job is done: whatever it still does
// on the spot, then a flight to its home, where it hides (its thumbnail shows
// again), and after a short wait the step that comes next; levels whose tools
// fly home the same way build that sequence here rather than each by hand.
// When it is let go before its job is done: an eased flight back; and one
// taken again while it still flies there stops on its home, so that the place
// a pick-up saves is its home and not the point where it was caught.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class ActionInterval;
class FiniteTimeAction;
class Node;
}  // namespace engine

namespace steps {

/// The flight home and what follows it.
struct FlyHome {
    engine::Vec2 home{};             // where the picture flies, in its parent's space
    float seconds = 0.5f;            // the flight's length
    std::function<void()> landed{};  // called once the picture is hidden at home; may be empty
    float wait = 0;                  // the pause after landing before `next`
    std::function<void()> next{};    // the step after the pause; empty: nothing follows
};

/// One sequence: `before` in order, then a move to `fly.home` in
/// `fly.seconds`, a hide, `fly.landed`, and, when `fly.next` is given, a wait
/// of `fly.wait` and `fly.next`. Run it on the picture that flies.
engine::FiniteTimeAction* flyHome(std::vector<engine::FiniteTimeAction*> before, FlyHome fly);

}  // namespace steps

namespace fly_home {

/// The flight home of a let-go: to `home` in `seconds`, eased back in and out
/// (it draws back, goes and settles there). Run it alone or inside a sequence.
engine::ActionInterval* easedTo(engine::Vec2 home, float seconds);

/// A node taken again while it still flies home: its actions stop and it
/// stands at `home`, where the flight was taking it. Nothing for a node with
/// no running action, or null.
void cutShort(engine::Node* node, engine::Vec2 home);

}  // namespace fly_home
