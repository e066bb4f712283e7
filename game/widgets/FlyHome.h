// A tool's way back when its job is done: whatever it still does on the spot,
// then a flight to its home, where it hides (its thumbnail shows again), and
// after a short wait the step that comes next. Levels whose tools fly home
// the same way build that sequence here rather than each by hand.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class FiniteTimeAction;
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
