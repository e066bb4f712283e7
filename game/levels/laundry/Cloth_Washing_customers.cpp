// The last phase: the folded packages are dragged onto the thought bubble of
// the customer who wants them. The left queue (three customers in turn) and
// the right queue (two) take five each; each package has its own flag (0
// free, 1 held, 2 delivered) and `step` stays 184. When both queues have five,
// the panel leaves, the next button slides in and the end burst plays.
#include "engine/actions/Actions.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/laundry/Cloth_Washing_data.h"
#include "game/levels/laundry/Cloth_Washing_nodes.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"

using namespace laundry;

namespace {
using sound::play;

engine::FiniteTimeAction* afterWait(float seconds, engine::FiniteTimeAction* action) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), action);
}
engine::FiniteTimeAction* growIn(float wait) {
    return afterWait(wait, engine::EaseBackOut::create(engine::ScaleTo::create(1, 1)));
}
}  // namespace

// The first free package under the finger, in number order.
void Cloth_Washing::takePackage() {
    for (size_t k = 1; k <= static_cast<size_t>(kPackages); ++k) {
        if (!takeUp(packageState[k], packages[k])) {
            continue;
        }
        raise(packages, k, kHeldPackageZ, kPackageZ);
        // Let go, it goes to its spot on the panel: one caught by its edge while
        // sliding in would otherwise rest with most of it off screen.
        toolHome = layout::at(kPackagePoints[k - 1]) + engine::Vec2{kPanelSlide, 0};
        return;
    }
}

void Cloth_Washing::carryPackages() {
    for (size_t k = 1; k <= static_cast<size_t>(kPackages); ++k) {
        Sprite* package = packages[k];
        Sprite* wanted = wantedCloths[k];
        // A picture still growing in is not asked for yet.
        if (!carried(packageState[k], package, wanted) || wanted->getScaleX() != 1) {
            continue;
        }
        const PackageRow& row = kPackageRows[k - 1];
        packageState[k] = 2;
        deliveredCount += 1;
        (row.side == Side::Left ? leftDelivered : rightDelivered) += 1;
        play("open_the_popup.mp3");
        package->runAction(
            engine::Sequence::create(engine::JumpTo::create(1, wanted->getPosition(), 100, 1), engine::Hide::create()));
        wanted->runAction(engine::Sequence::create(engine::DelayTime::create(1.5f), engine::Hide::create(),
                                                   engine::DelayTime::create(0.1f),
                                                   engine::MoveTo::create(0.01f, layout::at(kGone))));
        if (row.followUp != 0) {
            wantedCloths[static_cast<size_t>(row.followUp)]->runAction(growIn(2));
        }
        if (k >= 9) {
            scheduleOnce(&CW::Final_Method, 0.01f);
        }
        scheduleOnce(row.side == Side::Left ? &CW::LeftCustomer_Method : &CW::RightCustomer_Method, 0.01f);
        scheduleOnce(&CW::PanelCloth_Change, 0.01f);
        scheduleOnce(row.burst, 1);
    }
}

void Cloth_Washing::returnPackages() {
    for (size_t k = 1; k <= static_cast<size_t>(kPackages); ++k) {
        letGo(packageState[k], {&packages[k], 1});
    }
}

namespace {
// A queue's change of customer: the bubble blinks off for 2 s, the current
// customer walks out by `out`, the next walks in from the same side, and the
// next picture grows.
void changeCustomer(CW& view, CW::Sprite* bubble, engine::Skeleton* leaving, engine::Skeleton* coming, CW::Sprite* next,
                    engine::Vec2 out) {
    bubble->runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::Hide::create(),
                                               engine::DelayTime::create(2), engine::Show::create()));
    next->runAction(growIn(4));
    slide::leave(leaving, 2, 1, out);
    slide::comeIn(coming, 3, 1, out * -1.0f);
    view.scheduleOnce(&CW::ToolBack_Sound, 2);
    view.scheduleOnce(&CW::ToolCome_Sound, 3);
}
// A queue's last customer leaves and its bubble hides.
void lastCustomerLeaves(CW& view, CW::Sprite* bubble, engine::Skeleton* leaving, engine::Vec2 out) {
    bubble->runAction(afterWait(2, engine::Hide::create()));
    slide::leave(leaving, 2, 1, out);
    view.scheduleOnce(&CW::ToolBack_Sound, 2);
}
}  // namespace

void Cloth_Washing::LeftCustomer_Method(float /*seconds*/) {
    const engine::Vec2 out = kCustomerWalk * -1.0f;
    if (leftDelivered == 2) {
        changeCustomer(*this, leftBubble, customers[1], customers[5], wantedCloths[5], out);
    } else if (leftDelivered == 4) {
        changeCustomer(*this, leftBubble, customers[5], customers[3], wantedCloths[9], out);
    } else if (leftDelivered == kPerQueue) {
        lastCustomerLeaves(*this, leftBubble, customers[3], out);
    }
}

void Cloth_Washing::RightCustomer_Method(float /*seconds*/) {
    if (rightDelivered == 2) {
        changeCustomer(*this, rightBubble, customers[4], customers[2], wantedCloths[6], kCustomerWalk);
    } else if (rightDelivered == kPerQueue) {
        lastCustomerLeaves(*this, rightBubble, customers[2], kCustomerWalk);
    }
}

void Cloth_Washing::PanelCloth_Change(float /*seconds*/) {
    const size_t first = deliveredCount == 4 ? 5 : deliveredCount == 8 ? 9 : 0;
    const size_t last = deliveredCount == 4 ? 8 : 10;
    for (size_t k = first; first != 0 && k <= last; ++k) {
        packages[k]->runAction(engine::MoveBy::create(1, {kPanelSlide, 0}));
    }
}

void Cloth_Washing::Final_Method(float /*seconds*/) {
    if (leftDelivered != kPerQueue || rightDelivered != kPerQueue) {
        return;
    }
    slide::plain(packagePanel, 2, 1, kBarSlide);
    slide::plain(nextButton, 2, 1, kBarSlide);
    scheduleOnce(&CW::View_End_Method, 2);
}
