// What the reception, the key board and the lift build alike: the progress
// bar in its frame, the slide of that bar in and out (the desk and the key
// board share one bar on the left edge), and the swallowing touch listener
// bound to a scene's three handlers.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Node.h"
#include "game/widgets/SceneSupport.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace reception {

/// A bar frame "Progress_Bar_Up_Part.png" at the design point of `frameSpot`,
/// added to `layer`, holding an empty upward-filling bar over
/// "Progress_Bar_Down_Part.png" at `timerSpot` inside it (z 2). Returns the
/// bar; the frame goes to `*frame`.
engine::ProgressTimer* addProgressBar(engine::Node* layer, engine::Vec2 frameSpot, engine::Vec2 timerSpot,
                                      engine::Sprite** frame);

/// Moves `frame` right by `distance` in 0.4 s.
void slideBarIn(engine::Sprite* frame, float distance);
/// Moves `frame` left by `distance` in 0.5 s with "tool_back_to_place.mp3",
/// and empties `bar` 0.5 s after the start.
void slideBarOut(engine::Sprite* frame, engine::ProgressTimer* bar, float distance);

/// The bar the desk and the key board share: its frame stands at (50, 378)
/// when shown and waits 300 to the left of there until `slideDeskBarIn`.
/// Adds it to `layer`; the frame goes to `*frame`.
engine::ProgressTimer* addDeskBar(engine::Node* layer, engine::Sprite** frame);
/// Slides the desk bar's frame in to its shown place.
void slideDeskBarIn(engine::Sprite* frame);
/// Slides the desk bar's frame back out to the left and empties `bar`.
void slideDeskBarOut(engine::Sprite* frame, engine::ProgressTimer* bar);

/// Registers a swallowing one-by-one listener on `layer` bound to its
/// onTouchBegan, onTouchMoved and onTouchEnded (a cut-off touch ends too).
template <typename Scene>
void listenToHandlers(Scene* layer) {
    listenWithOwnHandlers(layer, true);
}

}  // namespace reception
