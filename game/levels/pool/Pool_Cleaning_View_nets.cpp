// What the garbage net and the frog net share: one catch, carry and delivery.
// Dragged over a creature's ring, the net catches it (one at a time, the
// lowest-numbered first, every other one locked); carried onto the drop
// target, the creature is delivered, the net jumps over the bin and flies
// home, and 3.1 s later it is ready for the next. A net let go with a
// creature in it lets the creature go back home. Each job adds its own part
// through the hooks of its row (Pool_Cleaning_View_garbage.cpp, _frogs.cpp).
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/levels/pool/Pool_Cleaning_View_nodes.h"
#include "game/widgets/FlyHome.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {

using P = Pool_Cleaning_View;

constexpr float kPraiseAfterCatch = 0.01f;
constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 100;
constexpr float kOverTheBinFor = 1.0f;
constexpr float kNetHomeSeconds = 1.0f;
constexpr float kThrowAfter = 1.0f;
constexpr float kThumbBackAfter = 3.0f;
constexpr float kNetReadyAfter = 3.1f;  // a delivery until the net is ready again

// A jump to `to`, a wait, the flight home and a hide: the net's trip to the bin.
engine::Action* netTrip(Vec2 to, Vec2 home) {
    return engine::Sequence::create(engine::JumpTo::create(kJumpSeconds, layout::at(to), kJumpHeight, 1),
                                    engine::DelayTime::create(kOverTheBinFor), fly_home::easedTo(home, kNetHomeSeconds),
                                    engine::Hide::create());
}

}  // namespace

const P::NetJob Pool_Cleaning_View::kGarbageNet{
    .ready = 1,
    .delivering = 9636,
    .lettingGo = 999,
    .letGoState = 500,
    .states = [](P& view) { return std::span<int>(view.garbageFlag); },
    .count = &P::garbageCount,
    .net = &P::garbeg_cleaner,
    .second = &P::garbeg_cleaner_top,
    .hotSpot = &P::garbeg_cleaner_top,
    .spotOffset = kNetTopOffset,
    .carryOffset = kNetTopOffset,
    .netJumpTo = kNetJumpTo,
    .secondJumpTo = kNetTopJumpTo,
    .rings = &P::Round_garbeg,
    .creatures = &P::garbeg,
    .inNet = &P::garbeg_inNet,
    .homes = kGarbagePoints,
    .drop = &P::Round_dustbin,
    .thumb = &P::garbeg_cleaner_thume,
    .caught = &P::garbageCaught,
    .delivered = &P::garbageDelivered,
    .letGo = &P::garbageLetGo,
    .backHome = &P::garbageBackHome,
};

const P::NetJob Pool_Cleaning_View::kFrogNet{
    .ready = 30,
    .delivering = 7130,
    .lettingGo = 3033,
    .letGoState = 333,
    .states = [](P& view) { return std::span<int>(view.frogState); },
    .count = &P::frogCount,
    .net = &P::frog_net,
    .hotSpot = &P::Gen_efault_frogNet,
    .spotOffset = {10, 40},
    .carryOffset = {25, -20},
    .netJumpTo = {388.506989f, 362.4f},
    .rings = &P::Round_frog,
    .creatures = &P::frog,
    .inNet = &P::frog_inNet,
    .homes = kFrogPoints,
    .drop = &P::Hand_Indicator_frogDrop,
    .showsDrop = true,
    .thumb = &P::frog_net_thume,
    .delivered = &P::frogDelivered,
    .backHome = &P::frogBackHome,
};

bool Pool_Cleaning_View::garbageDrag() { return netDrag(kGarbageNet); }
bool Pool_Cleaning_View::garbageReleasedWithItem() { return netLetGo(kGarbageNet); }
bool Pool_Cleaning_View::frogNetDrag() { return netDrag(kFrogNet); }
bool Pool_Cleaning_View::frogReleasedWithFrog() { return netLetGo(kFrogNet); }

bool Pool_Cleaning_View::netDrag(const NetJob& job) {
    Sprite* hotSpot = this->*job.hotSpot;
    const std::span<int> states = job.states(*this);
    (this->*job.net)->setPosition(finger);
    hotSpot->setPosition(finger + job.spotOffset);
    const Vec2 carried = finger + job.carryOffset;
    for (size_t i = 1; i < states.size(); ++i) {
        if (states[i] == kNetFree &&
            hotSpot->getBoundingBox().intersectsRect((this->*job.rings)[i]->getBoundingBox())) {
            netCatch(job, static_cast<int>(i));
        }
        if (states[i] == kNetHolds) {
            Sprite* inNet = (this->*job.inNet)[i];
            inNet->setPosition(carried);
            (this->*job.creatures)[i]->setPosition(carried);
            if ((this->*job.drop)->getBoundingBox().intersectsRect(inNet->getBoundingBox())) {
                netDeliver(job, static_cast<int>(i));
                return false;
            }
        }
    }
    return false;
}

void Pool_Cleaning_View::netCatch(const NetJob& job, int k) {
    const size_t i = static_cast<size_t>(k);
    // Caught: every other creature is locked until the next reset.
    setStates(job.states(*this), kNetLocked, k, kNetHolds);
    Sprite* ring = (this->*job.rings)[i];
    ring->stopAllActions();
    ring->setVisible(false);
    park(ring);
    sound::play("button_touch123.mp3");
    (this->*job.creatures)[i]->stopAllActions();
    (this->*job.creatures)[i]->setVisible(false);
    (this->*job.inNet)[i]->setVisible(true);
    if (job.showsDrop) {
        (this->*job.drop)->setVisible(true);
    }
    if (job.caught != nullptr) {
        (this->*job.caught)(k);
    }
    scheduleOnce(&Pool_Cleaning_View::rendomsound, kPraiseAfterCatch);
}

void Pool_Cleaning_View::netDeliver(const NetJob& job, int k) {
    step = job.delivering;
    setStates(job.states(*this), kNetLocked, k, kNetDelivered);
    this->*job.count += 1;
    if (job.showsDrop) {
        (this->*job.drop)->setVisible(false);
    }
    sound::play("open_the_popup.mp3");
    layout::later(this, kThrowAfter, [] { sound::play("throw.mp3"); });
    (this->*job.net)->runAction(netTrip(job.netJumpTo, toolHome));
    if (job.second != nullptr) {
        (this->*job.second)->runAction(netTrip(job.secondJumpTo, toolHome2));
    }
    show_later::show(this->*job.thumb, kThumbBackAfter);
    (this->*job.delivered)(k);
    const NetJob* row = &job;
    layout::later(this, kNetReadyAfter, [this, row] {
        // Once the last delivery has ended the job, the net must not come
        // back: a tap while `step` read ready here would take it out for good.
        if (this->*row->count == kNetJobEnded) {
            return;
        }
        step = row->ready;
        setStates(row->states(*this), kNetFree);
    });
}

bool Pool_Cleaning_View::netLetGo(const NetJob& job) {
    const std::span<int> states = job.states(*this);
    const int k = firstWith(states, kNetHolds);
    if (k == 0) {
        return false;
    }
    const size_t i = static_cast<size_t>(k);
    step = job.lettingGo;
    states[i] = job.letGoState;
    if (job.showsDrop) {
        (this->*job.drop)->setVisible(false);
    }
    sound::play("general_tools_back_to_place.mp3");
    (this->*job.net)
        ->runAction(engine::Sequence::create(engine::MoveTo::create(kReturnSeconds, toolHome), engine::Hide::create()));
    if (job.second != nullptr) {
        (this->*job.second)
            ->runAction(
                engine::Sequence::create(engine::MoveTo::create(kReturnSeconds, toolHome2), engine::Hide::create()));
    }
    show_later::show(this->*job.thumb, kReturnSeconds);
    if (job.letGo != nullptr) {
        (this->*job.letGo)(k);
    }
    // The creature goes from the net back to its home, where its ring waits.
    const Vec2 home = layout::at(job.homes[i - 1]);
    (this->*job.inNet)[i]->setVisible(false);
    Sprite* creature = (this->*job.creatures)[i];
    creature->setVisible(true);
    creature->runAction(engine::MoveTo::create(kReturnSeconds, home));
    Sprite* ring = (this->*job.rings)[i];
    ring->setPosition(home);
    show_later::show(ring, kReturnSeconds);
    const NetJob* row = &job;
    layout::later(this, kReturnSeconds, [this, row, k] {
        (this->*row->backHome)(k);
        step = row->ready;
        setStates(row->states(*this), kNetFree);
    });
    return true;
}
