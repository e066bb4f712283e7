// The small moves the washroom's problems build their steps from: a wait, a
// flight home, a jump, a close-up's hop, a panel slot sliding out, a sprite
// shown or hidden later, a wobble, parking a node or a family of markers out
// of play, stopping the hint hand, and the sprite and particle makers the
// problems' own set-ups use. Positions are layer points unless a name says
// design point.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"

namespace washroom {

/// The tag of every delayed show or hide of a sprite: a pick-up cancels those
/// of the thumbnail or twin it hides, so none shows beside the tool in the hand.
inline constexpr int kShowTag = 4001;

/// The tag of what a release leaves waiting on the layer (the hint's restart,
/// a duck's z): the next pick-up cancels it.
inline constexpr int kReleaseTag = 4002;

inline engine::FiniteTimeAction* wait(float seconds) { return engine::DelayTime::create(seconds); }

/// A move to `home` in `seconds`, with a back-in-out ease when `eased`.
inline engine::ActionInterval* flyTo(Vec2 home, float seconds, bool eased = true) {
    engine::ActionInterval* move = engine::MoveTo::create(seconds, home);
    return eased ? engine::EaseBackInOut::create(move) : move;
}

/// Sends `node` to `home` in `seconds` the way `flight` says: shown or hidden
/// on the way, hidden or left as it is on arrival. Adds to what the node runs.
inline void flyHome(engine::Node* node, DV::Flight flight, Vec2 home, float seconds = kHomeSeconds, bool eased = true) {
    engine::ActionInterval* move = flyTo(home, seconds, eased);
    switch (flight) {
        case DV::Flight::ShowFlyHide:
            node->runAction(engine::Sequence::create(engine::Show::create(), move, engine::Hide::create()));
            break;
        case DV::Flight::HideFly:
            node->runAction(engine::Sequence::create(engine::Hide::create(), move));
            break;
        case DV::Flight::FlyHide:
            node->runAction(engine::Sequence::create(move, engine::Hide::create()));
            break;
        case DV::Flight::Fly:
            node->runAction(move);
            break;
        case DV::Flight::ShowFly:
            node->runAction(engine::Sequence::create(engine::Show::create(), move));
            break;
    }
}

/// One jump of `height` to the design point `to` in `seconds`.
inline engine::ActionInterval* jumpTo(float seconds, Vec2 to, float height) {
    return engine::JumpTo::create(seconds, layout::at(to), height, 1);
}

/// A close-up grows from nothing (or shrinks to it) while it makes one hop in place.
inline engine::FiniteTimeAction* closeUpTo(float scale) {
    return engine::Spawn::create(engine::ScaleTo::create(0.5f, scale), engine::JumpBy::create(0.5f, {0, 0}, 100, 1));
}

/// After `delay`, `action`.
inline engine::Action* after(float delay, engine::FiniteTimeAction* action) {
    return engine::Sequence::create(wait(delay), action);
}

/// After `delay`, a move by -500 in x over 1 s with a back-in ease: a panel slot leaves.
inline void slideOut(engine::Node* node, float delay) {
    node->runAction(after(delay, engine::EaseBackIn::create(engine::MoveBy::create(kSlideSeconds, {-kSlide, 0}))));
}

/// Shows `node` after `seconds`, through an action a pick-up can cancel (kShowTag).
inline void showLater(engine::Node* node, float seconds) {
    engine::Action* show = after(seconds, engine::Show::create());
    show->setTag(kShowTag);
    node->runAction(show);
}

/// Shows every member of a family (from 1) after `seconds`, as showLater.
inline void showLater(const DV::Sprites& family, float seconds) {
    for (size_t k = 1; k < family.size(); ++k) {
        showLater(family[k], seconds);
    }
}

/// Hides `node` after `seconds`, through an action a pick-up can cancel (kShowTag).
inline void hideLater(engine::Node* node, float seconds) {
    engine::Action* hide = after(seconds, engine::Hide::create());
    hide->setTag(kShowTag);
    node->runAction(hide);
}

/// Calls `call` on the layer after `seconds`, unless a pick-up comes first (kReleaseTag).
inline void afterRelease(engine::Node* layer, float seconds, std::function<void()> call) {
    layout::later(layer, seconds, std::move(call))->setTag(kReleaseTag);
}

/// The bin's or the basket's wobble, after 1 s: to -5, to 5 and back to 0 degrees.
inline engine::ActionInterval* wobble() {
    return engine::Sequence::create(wait(1), engine::RotateTo::create(0.1f, -5), engine::RotateTo::create(0.1f, 5),
                                    engine::RotateTo::create(0.1f, 0));
}

inline void hintOff(engine::Sprite* hand) {
    hand->stopAllActions();
    hand->setVisible(false);
}

/// Hidden and moved to the parking point, where no box reaches it.
inline void park(engine::Node* node) {
    node->setVisible(false);
    node->setPosition(layout::at(kTargetParking));
}

/// A marker stops its motion, hides and is parked.
inline void retire(engine::Node* marker) {
    marker->stopAllActions();
    park(marker);
}

/// Every marker of a family (from 1) stops its motion, hides and is parked.
inline void retireMarkers(const DV::Sprites& markers) {
    for (size_t k = 1; k < markers.size(); ++k) {
        retire(markers[k]);
    }
}

/// Whether every part of a job (its item states, from index 1) holds `value`.
inline bool allAre(std::span<const int> parts, int value) {
    return parts.size() > 1 && std::all_of(parts.begin() + 1, parts.end(), [value](int part) { return part == value; });
}

/// A job whose parts all hold `from` closes: every part takes `to`. Returns whether it did.
inline bool closeJob(std::span<int> parts, int from, int to) {
    if (!allAre(parts, from)) {
        return false;
    }
    std::fill(parts.begin() + 1, parts.end(), to);
    return true;
}

/// A sprite at the design point `point` with the design scale, added to `parent` at `z`.
inline engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, Vec2 point, int z, bool shown) {
    engine::Sprite* sprite = layout::addSprite(parent, picture.c_str(), point, z, design::spriteScale());
    sprite->setVisible(shown);
    return sprite;
}

/// A particle system from `plist` at the design point `point`, scaled by the
/// design scale times `scaleX` and `scaleY`, added to `parent` at `z`.
inline engine::ParticleSystem* addParticle(engine::Node* parent, const char* plist, Vec2 point, int z, bool shown,
                                           float scaleX = 1, float scaleY = 1) {
    engine::ParticleSystem* particle = engine::ParticleSystem::create(plist);
    particle->setPosition(layout::at(point));
    particle->setScale(scaleX * design::spriteScale(), scaleY * design::spriteScale());
    particle->setVisible(shown);
    parent->addChild(particle, z);
    return particle;
}

}  // namespace washroom
