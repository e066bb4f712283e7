#include "game/widgets/Slide.h"

#include "engine/actions/Actions.h"

namespace slide {

engine::ActionInterval* by(float dx, float seconds) {
    return engine::EaseBackOut::create(engine::MoveBy::create(seconds, {dx, 0}));
}

engine::ActionInterval* after(float wait, float dx, float seconds) {
    return engine::Sequence::create(engine::DelayTime::create(wait), by(dx, seconds));
}

}  // namespace slide
