// Jobs 1 and 2: the fallen bottle is stood up on its shadow, then the wiper
// rubs the spilled water away until the bar is full.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/levels/room_repair/RoomCleaningFixing_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace room_repair;

namespace {
using layout::later;
using sound::play;
}  // namespace

bool RoomCleaningFixing::bottleTapped() {
    if (!pickUpTool(fallenBottle, 1, bottle)) {
        return false;
    }
    // The shadow is the drag target: bottleCarried tests the bottle's box against it and takes the
    // final place from it.
    bottleShadow->setVisible(true);
    return true;
}

bool RoomCleaningFixing::bottleCarried() {
    bottle->setPosition(touchPoint);
    if (!bottle->getBoundingBox().intersectsRect(bottleShadow->getBoundingBox())) {
        return false;
    }
    // Overlapping boxes are enough to count, so the snap gives the bottle one standing place
    // wherever the two first met.
    bottle->setPosition(bottleShadow->getPosition());
    bottleShadow->setVisible(false);
    play("starTouch.mp3");
    burst("toolsParticle_3.plist", bottleShadow->getPosition(), 1);
    praise();
    ToolCome(1);
    // The wiper still needs a second to fly in, but 2 is already set; ToolCome(1) asks for
    // touch_manage after 1.1 s.
    step = 2;
    return true;
}

bool RoomCleaningFixing::wiperPicked() { return pickUpBarTool(wiper, 3, "salting.mp3"); }

bool RoomCleaningFixing::waterRubbed() {
    wiper->setPosition(touchPoint);
    hotSpot->setPosition(touchPoint + kWiperHotSpotOffset);
    // The opacity test also ends the job once: the last rub sets 0, so a further move returns
    // false here.
    if (!hotSpot->getBoundingBox().intersectsRect(water->getBoundingBox()) || water->getOpacity() <= kFadeDone) {
        return false;
    }
    // Opacity is above 10 at this point, so the subtraction cannot wrap below zero.
    water->setOpacity(static_cast<uint8_t>(water->getOpacity() - 1));
    addToBar(kWaterIncrement);
    resumeLoop();
    if (water->getOpacity() > kFadeDone) {
        return true;
    }
    stopLoop();
    water->setOpacity(0);
    // The added increments end slightly short of 100, so the full bar is set outright.
    bar->setPercentage(100);
    praise();
    play("particles_sparkle12.mp3");
    burst("activitySelection.plist", water->getPosition(), 0.8f);
    sendHome(wiper, toolHome, false);
    // ToolOut(1) also slides the bar away and shows hint 3.
    later(this, 1.0f, [this] { ToolOut(1); });
    step = 4;
    return true;
}
