// The restaurant's guests: waves of one to three, each guest taking the first
// free seat, ordering one of five dishes and waiting; a guest whose patience
// bar empties leaves sad, a served one leaves happy and the serve is counted.
#include "engine/actions/Actions.h"
#include "engine/actions/ProgressActions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace restaurant;

namespace {
using layout::later;
using sound::play;

// The comparison is exact on purpose: a bubble passes for 1 only when ScaleTo has finished, so one
// that is still growing or was set to 0 is not treated as open.
bool scaleIsExactly(const engine::Node* node, float scale) {
    return node->getScaleX() == scale && node->getScaleY() == scale;
}
}  // namespace

void Restaurant_View::Custmor_Gernarate(float /*seconds*/) {
    // A new wave replaces whatever the last one still had to seat.
    guests_to_come = engine::random::uniformInt(1, wave_max);
    scheduleOnce(&Restaurant_View::Enter_Custmor, 0.1f);
}

void Restaurant_View::Enter_Custmor(float /*seconds*/) {
    // The draw covers all guests, including those already in the room. A guest who is present
    // costs one second and another draw, and guests_to_come stays as it is.
    const int c = engine::random::uniformInt(1, kGuests);
    if (guest_present[c] == 1) {
        scheduleOnce(&Restaurant_View::Enter_Custmor, 1);
        return;
    }
    // Seats count from 1, so 0 can mean that none is free. In that case nothing is booked and the
    // check at the end tries again a second later.
    int seat = 0;
    for (int i = 1; i <= kSeats && seat == 0; ++i) {
        if (!seat_taken[i]) {
            seat = i;
        }
    }
    if (seat != 0) {
        // Guest and seat are both booked before the walk begins, otherwise the next draw, one
        // second later, could pick either of them again.
        guest_present[c] = 1;
        seat_taken[seat] = true;
        guests[c]->runAction(engine::MoveTo::create(kWalkInSeconds, design::point(seat_x[seat], guest_y[c])));
        seat_guest[seat] = c;
        guests_to_come -= 1;
        guests[c]->setLocalZOrder(2);
        later(this, kWalkInSeconds, [this, seat, c] {
            Think_popup(seat);
            guests[c]->setAnimation(0, "Waiting", true);
        });
    }
    if (guests_to_come >= 1) {
        scheduleOnce(&Restaurant_View::Enter_Custmor, 1);
    }
}

void Restaurant_View::Think_popup(int seat) {
    const int order = engine::random::uniformInt(1, kOrders);
    engine::Sprite* bubble = bubbles[seat];
    engine::ProgressTimer* bar = patienceBars[seat];
    patienceBacks[seat]->setVisible(true);
    bar->setVisible(true);
    bar->setPercentage(100);
    bubble->setTexture(kOrderTable[order].bubblePicture);
    bubble->runAction(engine::Spawn::create(engine::ScaleTo::create(kBubbleGrowSeconds, 1),
                                            engine::CallFunc::create([] { play("pop_up_open.mp3"); })));
    // The name is the order itself: serve() looks for the first bubble whose name equals that of
    // the ready dish.
    bubble->setName(kOrderTable[order].dish);
    bar->setPercentage(100);
    bar->runAction(engine::Sequence::create(engine::DelayTime::create(kBubbleGrowSeconds),
                                            engine::ProgressTo::create(kPatienceSeconds, 0)));
}

void Restaurant_View::progressbar_check(float /*seconds*/) {
    for (int i = 1; i <= kSeats; ++i) {
        // An empty bar alone is not enough. leaveSad sets the bubble's scale to 0 but leaves the
        // bar at 0, so the scale test stops the same guest from leaving again at the next check.
        if (patienceBars[i]->getPercentage() == 0 && scaleIsExactly(bubbles[i], 1)) {
            leaveSad(i);
        }
    }
}

void Restaurant_View::leaveSad(int seat) {
    const int c = seat_guest[seat];
    engine::Skeleton* guest = guests[c];
    bubbles[seat]->setScale(0);
    bubbles[seat]->setName(kLeftSeat);
    guest->setLocalZOrder(1);
    if (seat == 1) {
        play("Sad.mp3");
    }
    guest->setAnimation(0, "sad", true);
    later(guest, kSadFaceSeconds, [guest] { guest->setAnimation(0, "normal", true); });
    freeSeatLater(seat, c);
    scheduleOnce(&Restaurant_View::Custmor_Gernarate, seat == 1 ? 6.0f : 5.0f);
    walkOut(c);
}

// Place puts the guest back at the waiting spot without a walk, ready for a later entry. The seat
// is released by freeSeatLater on its own timer, not by the end of this sequence, so the two
// durations must be changed together.
void Restaurant_View::walkOut(int guest) {
    guests[guest]->runAction(engine::Sequence::create(
        engine::DelayTime::create(kLeaveWaitSeconds),
        engine::MoveTo::create(kWalkOutSeconds, design::point(kGuestSides[guest].leaveX, guest_y[guest])),
        engine::Place::create(design::point(kGuestSides[guest].waitX, guest_y[guest]))));
}

void Restaurant_View::freeSeatLater(int seat, int guest) {
    later(this, kFreeSeatAfter, [this, seat, guest] {
        guest_present[guest] = 0;
        seat_taken[seat] = false;
    });
}

void Restaurant_View::go_cutomer(int seat) {
    engine::Sprite* bubble = bubbles[seat];
    bubble->setName(kLeftSeat);
    // A guest who has already left sad keeps the seat until that exit frees it.
    if (scaleIsExactly(bubble, 1)) {
        const int c = seat_guest[seat];
        bubble->setScale(0);
        patienceBars[seat]->setPercentage(100);
        guests[c]->setLocalZOrder(1);
        guests[c]->setAnimation(0, "normal", true);
        freeSeatLater(seat, c);
        walkOut(c);
        scheduleOnce(&Restaurant_View::Custmor_Gernarate, 6);
    }
    // The count comes after the next wave is scheduled: on the winning serve countServe
    // unschedules Custmor_Gernarate, which also cancels the wave requested just above.
    countServe();
}
