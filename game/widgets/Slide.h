// The sideways slide that brings a panel, a tile or a bin in from off-screen
// and sends it away again: a move by a distance along x, eased back-out so it
// overshoots a little and settles.
#pragma once

namespace engine {
class ActionInterval;
}  // namespace engine

namespace slide {

/// A move by `dx` along x (left when negative) over `seconds`, eased back-out.
engine::ActionInterval* by(float dx, float seconds);

/// The same slide after a wait of `wait` seconds.
engine::ActionInterval* after(float wait, float dx, float seconds);

}  // namespace slide
