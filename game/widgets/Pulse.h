// A picture's endless breathing: it scales to a size and back, over and over,
// to show that it waits for a finger (a piece of litter, a button, an icon).
#pragma once

namespace engine {
class Action;
}  // namespace engine

namespace steps {

/// An endless action: a scale to `scale` in `seconds`, then back to `rest` in
/// `seconds`, repeated. Run it on the node that breathes; stopping the node's
/// actions ends it.
engine::Action* pulse(float scale, float seconds, float rest = 1);

}  // namespace steps
