// The frog net, first on the third panel (its catch, carry and delivery are
// the nets' own, Pool_Cleaning_View_nets.cpp): a frog carried to the drop
// marker over the bin hops off the left edge; one let go hops back to its
// place. The sixth delivery stops the croak and makes the soap machine's
// thumb ready.
#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/levels/pool/Pool_Cleaning_View_nodes.h"
#include "game/widgets/FlyHome.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {

constexpr int kFrogs = 6;
constexpr Vec2 kHopsOutOfTheNet[] = {{419.154907f, 361.2f}, {231.66188f, 296.4f}, {45.971642f, 296.4f}, {-100, 296.4f}};
constexpr Vec2 kSoapHintSpot{98.25338f, 453.6f};

}  // namespace

void Pool_Cleaning_View::frogDelivered(int k) {
    std::vector<engine::FiniteTimeAction*> hops;
    for (Vec2 to : kHopsOutOfTheNet) {
        hops.push_back(engine::JumpTo::create(1, layout::at(to), 100, 1));
    }
    frog_inNet[static_cast<size_t>(k)]->runAction(engine::Sequence::create(hops));
    scheduleOnce(&Pool_Cleaning_View::rendomsound, 2);
    schedule(&Pool_Cleaning_View::Jump_Sound, 1, 2, 1);
    scheduleOnce(&Pool_Cleaning_View::Frog_Done, 3);
}

void Pool_Cleaning_View::frogBackHome(int k) {
    // Back home the frog hops again, and its ring with it, no longer turning.
    if (!kFrogHops[k].empty()) {
        frog[static_cast<size_t>(k)]->runAction(hopLoop(kFrogHops[k]));
        Round_frog[static_cast<size_t>(k)]->runAction(hopLoop(kFrogHops[k]));
    }
}

void Pool_Cleaning_View::Frog_Done(float /*seconds*/) {
    if (frogCount != kFrogs) {
        return;
    }
    frogCount = kNetJobEnded;
    step = 32;
    frog_net->runAction(engine::Sequence::create(fly_home::easedTo(toolHome, kReturnSeconds), engine::Hide::create()));
    sound::audio()->stopEffect(frogSoundId);
    hintTapSpot = kSoapHintSpot;
    stepLater(0.15f, 32);
    endRow({.thumb = &Pool_Cleaning_View::frog_net_thume,
            .at = 0.5f,
            .next = &Pool_Cleaning_View::soap_gun_thume,
            .hint = 2,
            .step = 33});
    scheduleOnce(&Pool_Cleaning_View::Etc_Method, 0.5f);
}

void Pool_Cleaning_View::Jump_Sound(float /*seconds*/) { sound::play("jump_once.mp3"); }
