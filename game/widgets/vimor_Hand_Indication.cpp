/*
 * Feeds the shared tutorial-hand layer its picture settings through one constant, and overrides
 * the arrow operations so that opacity follows showing and hiding.
 */
#include "game/widgets/vimor_Hand_Indication.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/SceneSupport.h"

namespace {
constexpr TutorialHandLayer::Look kLook{
    "vimor_Hand_Indication.png", "vimor_Hand_Indication.png", {0.5f, 0.9f}, 0, 0, 20};
}

vimor_Hand_Indication::vimor_Hand_Indication() : TutorialHandLayer(kLook) {}

vimor_Hand_Indication* vimor_Hand_Indication::create() { return initOrDelete(new vimor_Hand_Indication()); }

vimor_Hand_Indication::~vimor_Hand_Indication() { forgetDestroyedWidget(this); }

void vimor_Hand_Indication::Arrow2Indi(engine::Vec2 point, float delay, float scale, int repeat, int arrowNumber) {
    if (engine::Sprite* marker = arrow(arrowNumber)) {
        // HideArrow2 leaves the arrow at opacity 0, so without this a hop after a hide would run
        // unseen.
        marker->setOpacity(255);
        hop(marker, point, delay, scale, repeat);
    }
}

void vimor_Hand_Indication::HideArrow2(int arrowNumber) {
    if (engine::Sprite* marker = arrow(arrowNumber)) {
        // Stopped before parking, since a hop still running could move the arrow out of its parked
        // place.
        marker->stopAllActions();
        marker->setOpacity(0);
        marker->setPosition(design::kParked);
    }
}

void vimor_Hand_Indication::TapEffect(engine::Vec2 point, float delay, float scale, int repeat, int rotation) {
    hand->setPosition(point);
    hand->setOpacity(0);
    hand->setRotation(static_cast<float>(rotation));
    // With `scale` 1 and `repeat` 3 the hand shrinks to 0.9 and back three times, 0.6 s each. A
    // `repeat` of -1 casts to the largest unsigned value, so the pulse practically never ends.
    hand->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::FadeTo::create(0, 255),
        engine::Repeat::create(
            engine::Sequence::create(engine::ScaleTo::create(0.3f, scale - 0.1f), engine::ScaleTo::create(0.3f, scale)),
            static_cast<unsigned>(repeat))));
}
