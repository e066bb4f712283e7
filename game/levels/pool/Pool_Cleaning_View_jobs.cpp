// What the scrubbing and carrying jobs share: wearing a patch, filling a bar,
// the window that ends a job once, a faded patch's burst, parking, and the
// common end of a tool's job on its panel row.
#include <algorithm>
#include <cstdint>

#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/pool/Pool_Cleaning_View_data.h"
#include "game/levels/pool/Pool_Cleaning_View_nodes.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {
constexpr int kPatchBurstZ = 5000;
constexpr float kPatchPraiseAfter = 0.01f;
constexpr float kHomeSeconds = 1.0f;
}  // namespace

void Pool_Cleaning_View::park(engine::Node* node) { node->setPosition(layout::at(kOutOfReach)); }

void Pool_Cleaning_View::setStates(std::span<int> states, int value, int except, int exceptValue) {
    for (size_t k = 1; k < states.size(); ++k) {
        states[k] = static_cast<int>(k) == except ? exceptValue : value;
    }
}

int Pool_Cleaning_View::firstWith(std::span<const int> states, int value) {
    for (size_t k = 1; k < states.size(); ++k) {
        if (states[k] == value) {
            return static_cast<int>(k);
        }
    }
    return 0;
}

void Pool_Cleaning_View::hideArrow(Sprite* arrow) {
    arrow->setVisible(false);
    arrow->stopAllActions();
    park(arrow);
}

void Pool_Cleaning_View::wear(Sprite* sprite, double decrement) {
    sprite->setOpacity(static_cast<uint8_t>(std::max(0.0, static_cast<double>(sprite->getOpacity()) - decrement)));
}

void Pool_Cleaning_View::fill(Bar* bar, double increment) {
    bar->setPercentage(static_cast<float>(static_cast<double>(bar->getPercentage()) + increment));
}

void Pool_Cleaning_View::burstPatch(Sprite* patch, Sprite* arrow, Vec2 at, float scale) {
    effectParticle = burst("Gen_Par.plist", layout::at(at), scale, kPatchBurstZ);
    sound::play("particles_sound.mp3");
    scheduleOnce(&Pool_Cleaning_View::rendomsound, kPatchPraiseAfter);
    patch->setOpacity(kPatchSpent);
    park(patch);
    hideArrow(arrow);
}

void Pool_Cleaning_View::endToolJob(Sprite* tool, unsigned soundId, Sprite* Pool_Cleaning_View::*thumb,
                                    Sprite* Pool_Cleaning_View::*nextThumb, int next, int hintType) {
    tool->stopAllActions();
    tool->runAction(engine::Sequence::create(
        engine::EaseBackInOut::create(engine::MoveTo::create(kHomeSeconds, toolHome)), engine::Hide::create()));
    if (soundId != 0) {
        sound::audio()->stopEffect(soundId);
    }
    const PanelRow& row = rowOf(thumb);
    showLater(this->*thumb, kTickAfterJob);
    tickAward(this->*row.tick, this->*row.grey, kTickAfterJob);
    layout::later(this, kStarAfterJob, [] { sound::play("character give star.mp3"); });
    markUsed(this->*row.grey, kNextRowAfterJob);
    if (nextThumb != nullptr) {
        Sprite* nextGrey = this->*rowOf(nextThumb).grey;
        makeCurrent(nextGrey, kNextRowAfterJob);
        layout::later(this, kNextRowAfterJob, [this, nextGrey, hintType] {
            readySparkle(nextGrey);
            GenRightPointer_Method(hintType);
        });
    }
    if (next >= 0) {
        stepLater(kNextRowAfterJob + 0.1f, next);
    }
}

void Pool_Cleaning_View::particlesHome(int held, float seconds) {
    for (const PickUp& pick : kPickUps) {
        if (pick.held != held) {
            continue;
        }
        for (Particle* Pool_Cleaning_View::*member : pick.particles) {
            if (member == nullptr) {
                continue;
            }
            // Home is where the set-up put it.
            for (const NodeRow& row : kNodeRows) {
                if (row.particle == member) {
                    (this->*member)
                        ->runAction(engine::Sequence::create(
                            engine::EaseBackInOut::create(engine::MoveTo::create(seconds, layout::at(row.position))),
                            engine::Hide::create()));
                }
            }
        }
    }
}

bool Pool_Cleaning_View::reached(Bar* bar, float low, bool& done) {
    if (done || bar->getPercentage() < low) {
        return false;
    }
    done = true;
    bar->setPercentage(100);
    return true;
}
