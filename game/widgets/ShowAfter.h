// A node that appears a while from now: a tick, a thumbnail or a lock that
// comes back once a flight or a pour has played.
#pragma once

namespace engine {
class Action;
}  // namespace engine

namespace show {

/// An action that waits `seconds` and then shows its node.
engine::Action* after(float seconds);

}  // namespace show
