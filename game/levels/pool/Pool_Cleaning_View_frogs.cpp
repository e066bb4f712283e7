// The frog net, first on the third panel: the net catches a frog by its ring
// (one at a time, the lowest-numbered first) and carries it to the drop
// marker over the bin, from where it hops off the left edge while the net
// flies home for the next. A frog let go hops back to its place. The sixth
// delivery stops the croak and makes the soap machine's thumb ready.
#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/levels/pool/Pool_Cleaning_View_nodes.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {

constexpr int kFrogs = 6;
constexpr Vec2 kNetSpotOffset{10, 40};
constexpr Vec2 kFrogInNetOffset{25, -20};
constexpr Vec2 kFrogNetJumpTo{388.506989f, 362.4f};
constexpr Vec2 kHopsOutOfTheNet[] = {{419.154907f, 361.2f}, {231.66188f, 296.4f}, {45.971642f, 296.4f}, {-100, 296.4f}};
constexpr float kDeliverySeconds = 3.1f;
constexpr int kJobEnded = 15;
constexpr int kFree = 0;
constexpr int kInNet = 1;
constexpr int kDelivered = 2;
constexpr int kLocked = 10;
constexpr int kLetGo = 333;
constexpr Vec2 kSoapHintSpot{98.25338f, 453.6f};

}  // namespace

bool Pool_Cleaning_View::frogNetDrag() {
    frog_net->setPosition(finger);
    Gen_efault_frogNet->setPosition(finger + kNetSpotOffset);
    for (int k = 1; k <= kFrogs; ++k) {
        const size_t i = static_cast<size_t>(k);
        if (frogState[i] == kFree &&
            Gen_efault_frogNet->getBoundingBox().intersectsRect(Round_frog[i]->getBoundingBox())) {
            setStates(frogState, kLocked, k, kInNet);
            Round_frog[i]->stopAllActions();
            Round_frog[i]->setVisible(false);
            park(Round_frog[i]);
            sound::play("button_touch123.mp3");
            frog[i]->stopAllActions();
            frog[i]->setVisible(false);
            frog_inNet[i]->setVisible(true);
            Hand_Indicator_frogDrop->setVisible(true);
            scheduleOnce(&Pool_Cleaning_View::rendomsound, 0.01f);
        }
        if (frogState[i] == kInNet) {
            frog_net->setPosition(finger);
            frog_inNet[i]->setPosition(finger + kFrogInNetOffset);
            frog[i]->setPosition(finger + kFrogInNetOffset);
            if (Hand_Indicator_frogDrop->getBoundingBox().intersectsRect(frog_inNet[i]->getBoundingBox())) {
                deliverFrog(k);
            }
        }
    }
    return false;
}

void Pool_Cleaning_View::deliverFrog(int k) {
    const size_t i = static_cast<size_t>(k);
    step = 7130;
    setStates(frogState, kLocked, k, kDelivered);
    frogCount += 1;
    Hand_Indicator_frogDrop->setVisible(false);
    sound::play("open_the_popup.mp3");
    frog_net->runAction(engine::Sequence::create(
        engine::JumpTo::create(1, layout::at(kFrogNetJumpTo), 100, 1), engine::DelayTime::create(1),
        engine::EaseBackInOut::create(engine::MoveTo::create(1, toolHome)), engine::Hide::create()));
    std::vector<engine::FiniteTimeAction*> hops;
    for (Vec2 to : kHopsOutOfTheNet) {
        hops.push_back(engine::JumpTo::create(1, layout::at(to), 100, 1));
    }
    frog_inNet[i]->runAction(engine::Sequence::create(hops));
    showLater(frog_net_thume, 3);
    scheduleOnce(&Pool_Cleaning_View::rendomsound, 2);
    layout::later(this, 1, [] { sound::play("throw.mp3"); });
    schedule(&Pool_Cleaning_View::Jump_Sound, 1, 2, 1);
    scheduleOnce(&Pool_Cleaning_View::Frog_Done, 3);
    layout::later(this, kDeliverySeconds, [this] {
        // Once the sixth delivery has ended the job the net must not come
        // back: a tap while `step` read 30 here would take it out for good.
        if (frogCount == kJobEnded) {
            return;
        }
        step = 30;
        setStates(frogState, kFree);
    });
}

bool Pool_Cleaning_View::frogReleasedWithFrog() {
    const int k = firstWith(frogState, kInNet);
    if (k == 0) {
        return false;
    }
    const size_t i = static_cast<size_t>(k);
    step = 3033;
    frogState[i] = kLetGo;
    Hand_Indicator_frogDrop->setVisible(false);
    sound::play("general_tools_back_to_place.mp3");
    frog_net->runAction(
        engine::Sequence::create(engine::MoveTo::create(kReturnSeconds, toolHome), engine::Hide::create()));
    showLater(frog_net_thume, kReturnSeconds);
    const Vec2 home = layout::at(kFrogPoints[i - 1]);
    frog_inNet[i]->setVisible(false);
    frog[i]->setVisible(true);
    frog[i]->runAction(engine::MoveTo::create(kReturnSeconds, home));
    Round_frog[i]->setPosition(home);
    showLater(Round_frog[i], kReturnSeconds);
    layout::later(this, kReturnSeconds, [this, k, i] {
        // Back home the frog hops again, and its ring with it, no longer turning.
        if (!kFrogHops[k].empty()) {
            frog[i]->runAction(hopLoop(kFrogHops[k]));
            Round_frog[i]->runAction(hopLoop(kFrogHops[k]));
        }
        step = 30;
        setStates(frogState, kFree);
    });
    return true;
}

void Pool_Cleaning_View::Frog_Done(float /*seconds*/) {
    if (frogCount != kFrogs) {
        return;
    }
    frogCount = kJobEnded;
    step = 32;
    frog_net->runAction(engine::Sequence::create(
        engine::EaseBackInOut::create(engine::MoveTo::create(kReturnSeconds, toolHome)), engine::Hide::create()));
    sound::audio()->stopEffect(frogSoundId);
    hintTapSpot = kSoapHintSpot;
    stepLater(0.15f, 32);
    showLater(frog_net_thume, 0.5f);
    tickAward(right_button_frogNet, frog_net_bw_thume, 0.5f);
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, 0.5f);
    layout::later(this, 1, [] { sound::play("character give star.mp3"); });
    markUsed(frog_net_bw_thume, 2);
    makeCurrent(soap_gun_bw_thume, 2);
    layout::later(this, 2, [this] {
        readySparkle(soap_gun_bw_thume);
        GenRightPointer_Method(2);
    });
    stepLater(2.1f, 33);
}

void Pool_Cleaning_View::Jump_Sound(float /*seconds*/) { sound::play("jump_once.mp3"); }
