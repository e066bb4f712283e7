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
#include "game/widgets/FlyHome.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Sound.h"

using namespace pool;

namespace {
// Far above the highest z in `kNodeRows`, which is 100.
constexpr int kPatchBurstZ = 5000;
constexpr float kPatchPraiseAfter = 0.01f;
constexpr float kHomeSeconds = 1.0f;
}  // namespace

// Hit tests here compare boxes and ignore visibility, so hiding a node is not enough: moving it
// away is what ends its hits. Running actions are left alone.
void Pool_Cleaning_View::park(engine::Node* node) { node->setPosition(layout::at(kOutOfReach)); }

// Slot 0 is skipped because members are numbered from 1. With `except` 3, member 3 gets
// `exceptValue` and the others get `value`.
void Pool_Cleaning_View::setStates(std::span<int> states, int value, int except, int exceptValue) {
    for (size_t k = 1; k < states.size(); ++k) {
        states[k] = static_cast<int>(k) == except ? exceptValue : value;
    }
}

// 0 can mean "none" because slot 0 is never searched; `netLetGo` relies on that.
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
    // A bob still running could carry the arrow away from where it is parked.
    arrow->stopAllActions();
    park(arrow);
}

// The clamp comes before the cast, as a negative double does not fit `uint8_t`. The cast drops
// fractions: 200 worn by 0.4 gives 199, so even a tiny decrement costs a whole step.
void Pool_Cleaning_View::wear(Sprite* sprite, double decrement) {
    sprite->setOpacity(static_cast<uint8_t>(std::max(0.0, static_cast<double>(sprite->getOpacity()) - decrement)));
}

void Pool_Cleaning_View::fill(Bar* bar, double increment) {
    bar->setPercentage(static_cast<float>(static_cast<double>(bar->getPercentage()) + increment));
}

// Runs the `kScrubs` row whose `held` equals `step`; at other steps nothing moves.
bool Pool_Cleaning_View::scrubDrag() {
    for (const Scrub& job : kScrubs) {
        if (job.held != step) {
            continue;
        }
        Sprite* hotSpot = this->*job.hotSpot;
        (this->*job.tool)->setPosition(finger);
        hotSpot->setPosition(finger + job.offset);
        if (job.particle != nullptr) {
            (this->*job.particle)->setPosition(finger + job.offset);
        }
        // A family loses its unused slot 0 here, and a single spot becomes a span of one, so the
        // loop below serves both.
        const std::span<Sprite* const> spots = job.spots != nullptr
                                                   ? std::span<Sprite* const>(this->*job.spots).subspan(1)
                                                   : std::span<Sprite* const>(&(this->*job.spot), 1);
        // Taken after the move above, so the hits belong to the finger's present place.
        const engine::Rect reach = hotSpot->getBoundingBox();
        for (size_t k = 0; k < spots.size(); ++k) {
            // Hits count per spot: a move across two of them wears both and fills the bar twice.
            if (spots[k]->getOpacity() >= kPatchSpent && reach.intersectsRect(spots[k]->getBoundingBox())) {
                wear(spots[k], job.wear);
                if (job.twins != nullptr) {
                    // The span starts at member 1 but `twins` still has slot 0, hence `k + 1`.
                    wear((this->*job.twins)[k + 1], job.wear);
                }
                fill(this->*job.bar, job.gain);
                sound::audio()->resumeEffect(this->*job.soundId);
            }
        }
    }
    return false;
}

void Pool_Cleaning_View::burstPatch(Sprite* patch, Sprite* arrow, Vec2 at, float scale) {
    effectParticle = burst("Gen_Par.plist", layout::at(at), scale, kPatchBurstZ);
    sound::play("particles_sound.mp3");
    scheduleOnce(&Pool_Cleaning_View::rendomsound, kPatchPraiseAfter);
    // `squeegeePatches` compares this opacity with `kPatchBurstsAt` on later moves.
    patch->setOpacity(kPatchSpent);
    park(patch);
    hideArrow(arrow);
}

void Pool_Cleaning_View::endToolJob(Sprite* tool, unsigned soundId, Sprite* Pool_Cleaning_View::*thumb,
                                    Sprite* Pool_Cleaning_View::*nextThumb, int next, int hintType) {
    tool->stopAllActions();
    tool->runAction(engine::Sequence::create(fly_home::easedTo(toolHome, kHomeSeconds), engine::Hide::create()));
    if (soundId != 0) {
        sound::audio()->stopEffect(soundId);
    }
    // With no next row the hint is dropped, and a negative `next` leaves `step` alone. `brushBar`
    // passes both and schedules its own sparkle, hint and step.
    endRow({.thumb = thumb,
            .at = kTickAfterJob,
            .next = nextThumb,
            .hint = nextThumb != nullptr ? hintType : 0,
            .step = next});
}

// Times count from the call: tick at `at`, then the star sound and the used mark, then the next
// row's sparkle, then the new step.
void Pool_Cleaning_View::endRow(const RowEnd& end) {
    const PanelRow& row = rowOf(end.thumb);
    if (end.showsThumb) {
        show_later::show(this->*end.thumb, end.at);
    }
    tickAward(this->*row.tick, this->*row.grey, end.at);
    layout::later(this, end.at + kStarAfterTick, [] { sound::play("character give star.mp3"); });
    const float used = end.at + kUsedAfterTick;
    markUsed(this->*row.grey, used);
    // 0 is a valid time; only a negative one falls back to `used`.
    const float nextAt = end.nextAt >= 0 ? end.nextAt : used;
    Sprite* nextGrey = nullptr;
    if (end.next != nullptr) {
        const PanelRow& nextRow = rowOf(end.next);
        nextGrey = this->*nextRow.grey;
        // A row on another panel comes in current already.
        if (nextRow.panel == row.panel) {
            makeCurrent(nextGrey, used);
        }
    }
    if (nextGrey != nullptr || end.hint != 0) {
        // Captures copies, because `end` may be a temporary that is gone when this runs.
        layout::later(this, nextAt, [this, nextGrey, hint = end.hint] {
            if (nextGrey != nullptr) {
                readySparkle(nextGrey);
            }
            if (hint != 0) {
                GenRightPointer_Method(hint);
            }
        });
    }
    if (end.step >= 0) {
        stepLater(nextAt + kStepAfterSparkle, end.step);
    }
    if (end.changesPanel && end.next != nullptr) {
        slideOut(row.panel, used);
        slideIn(rowOf(end.next).panel, used + kNextPanelAfter);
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
                // Member pointers identify the row; rows of other kinds hold null here and cannot
                // match.
                if (row.particle == member) {
                    (this->*member)
                        ->runAction(engine::Sequence::create(fly_home::easedTo(layout::at(row.position), seconds),
                                                             engine::Hide::create()));
                }
            }
        }
    }
}

// True once per `done` flag. With `low` 87, a bar going from 86.8 to 87.2 ends the job; without
// the flag, the 100 set here would end it again on the next call.
bool Pool_Cleaning_View::reached(Bar* bar, float low, bool& done) {
    if (done || bar->getPercentage() < low) {
        return false;
    }
    done = true;
    bar->setPercentage(100);
    return true;
}
