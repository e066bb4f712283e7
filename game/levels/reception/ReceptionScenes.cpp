/*
 * Builds a progress bar inside a frame and slides that frame sideways, with a fixed-distance pair
 * for the desk. The fill sits inside the frame, so moving the frame carries both. The slides are
 * relative, so a slide in must be matched by one out of equal distance.
 */
#include "game/levels/reception/ReceptionScenes.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/widgets/Layout.h"
#include "game/widgets/SoundAction.h"

namespace reception {

namespace {
constexpr engine::Vec2 kDeskBarFrameSpot{50, 378.000305f};
constexpr engine::Vec2 kDeskBarTimerSpot{15.323761f, 18.000174f};
constexpr float kDeskBarSlide = 300;
}  // namespace

engine::ProgressTimer* addProgressBar(engine::Node* layer, engine::Vec2 frameSpot, engine::Vec2 timerSpot,
                                      engine::Sprite** frame) {
    layout::RisingBar look;
    look.back = "Progress_Bar_Up_Part.png";
    look.fill = "Progress_Bar_Down_Part.png";
    look.backSpot = frameSpot;
    look.fillSpot = timerSpot;
    look.fillZ = 2;
    return layout::addRisingBar(layer, look, frame);
}

void slideBarIn(engine::Sprite* frame, float distance) {
    // MoveBy adds to the current place: two calls in a row would carry the frame twice as far.
    frame->runAction(engine::MoveBy::create(0.4f, {distance, 0}));
}

void slideBarOut(engine::Sprite* frame, engine::ProgressTimer* bar, float distance) {
    frame->runAction(engine::Spawn::create(engine::MoveBy::create(0.5f, {-distance, 0}),
                                           SoundAction::create("tool_back_to_place.mp3", 0.5f)));
    // The delay equals the slide time, so the bar empties when the frame has arrived.
    layout::later(frame, 0.5f, [bar] { bar->setPercentage(0); });
}

// A frame built at x 50 starts at 50 - 300 = -250, and slideDeskBarIn brings it back to 50.
// `frame` must not be null, as it is read here.
engine::ProgressTimer* addDeskBar(engine::Node* layer, engine::Sprite** frame) {
    engine::ProgressTimer* bar = addProgressBar(layer, kDeskBarFrameSpot, kDeskBarTimerSpot, frame);
    (*frame)->setPosition((*frame)->getPosition() - engine::Vec2(kDeskBarSlide, 0));
    return bar;
}

void slideDeskBarIn(engine::Sprite* frame) { slideBarIn(frame, kDeskBarSlide); }

void slideDeskBarOut(engine::Sprite* frame, engine::ProgressTimer* bar) { slideBarOut(frame, bar, kDeskBarSlide); }

}  // namespace reception
