// The guest room's hint hands: a hint number becomes a moving hand (a drag from
// an object to its target), a tapping hand, or bouncing arrows over the next
// tool or the spots still to be worked. The arrows' boxes are also the drop
// targets of several tools, so where they stand is a game rule.
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace guest_room;

namespace {
// The first member of `family` (from 1) that `test` accepts, or 0.
template <typename Test>
size_t firstOf(const std::vector<engine::Sprite*>& family, Test test) {
    // Families are numbered from 1, so entry 0 is never looked at. That leaves 0 free to mean
    // "none": callers write the search straight into an if, and a family with no match left gives
    // no hint instead of a wrong one.
    for (size_t i = 1; i < family.size(); ++i) {
        if (test(family[i])) {
            return i;
        }
    }
    return 0;
}

// Reads the spot without a null check, so the caller has to make sure it exists. The sprite's own
// look carries its state here: opacity tells ready from finished work, and a rotation of exactly 0
// tells a spot that is still open.
bool passes(const engine::Sprite* spot, Test test) {
    switch (test) {
        case Test::None:
            return true;
        case Test::Opacity255:
            return spot->getOpacity() == kReady;
        case Test::Opacity254:
            return spot->getOpacity() == kFinished;
        case Test::Rotation0:
            return spot->getRotation() == 0;
    }
    return false;
}

// Both ends must already be in node coordinates. Callers pass getPosition() as it is and put table
// constants through layout::at first.
void moveHint(engine::Vec2 from, engine::Vec2 to, float delay) {
    Hand_Vilmo_Kes_View->OneWayMove(from, to, 0, delay, 1, kForever);
}
void tapHint(engine::Vec2 at, float delay) { Hand_Vilmo_Kes_View->TapEffect(at, delay, 1, kForever, 0); }
}  // namespace

// The tap table is searched before the switch, so a type listed there never reaches its case
// below. Types 4, 7 and 12, asked for by groupLeft, have no case and depend on the table; a type
// found in neither place shows nothing.
void RoomCleaning::OneWayHand(int type) {
    for (const TapHint& hint : kTapHints) {
        if (hint.type == type) {
            tapHint(layout::at(hint.at), hint.delay);
            return;
        }
    }
    auto tagged = [](int tag) { return [tag](const engine::Sprite* s) { return s->getTag() == tag; }; };
    auto opaque = [](int opacity) { return [opacity](const engine::Sprite* s) { return s->getOpacity() == opacity; }; };
    switch (type) {
        case 1:
            // A dropped or carried piece no longer has the in-room tag, so each new call points at
            // the lowest-numbered piece still lying about.
            if (size_t i = firstOf(garbage, tagged(kInRoom))) {
                moveHint(garbage[i]->getPosition(), layout::at(kDustbinOpening), kGarbageHintDelay);
            }
            break;
        case 2:
            if (size_t d = firstOf(drawerObject, opaque(kReady))) {
                moveHint(drawerObject[d]->getPosition(), drawerShadow[d]->getPosition(), 0);
            }
            break;
        case 3:
            // Here the shadow is tested, not the object as in case 2. Both families share their
            // numbering, so a ready shadow 3 makes the hand travel from object 3 to shadow 3.
            if (size_t d = firstOf(zoomShadow, opaque(kReady))) {
                moveHint(zoomObject[d]->getPosition(), zoomShadow[d]->getPosition(), 0);
            }
            break;
        case 8:
            if (size_t i = firstOf(cloth, tagged(kInRoom))) {
                moveHint(cloth[i]->getPosition(), layout::at(kBasketOpening), 0);
            }
            break;
        case 14:
            tapFirst(painting, -1, kReady);
            break;
        case 15:
            tapFirst(messyPillow, 1, -1);
            break;
        // No state is tested here: the hand always goes from messy pillow 2 to made pillow 2, so
        // ask for this hint only while that pillow still has to be moved.
        case 16:
            moveHint(messyPillow[2]->getPosition(), pillow[2]->getPosition(), 0);
            break;
        case 17:
            tapFirst(flower, -1, kFinished, kFlowersWithHint);
            break;
        default:
            break;
    }
}

// Looks the type up without stopping at a match, so of two rows with the same type the later one
// counts, the reverse of the tap table in OneWayHand. An unknown type leaves everything as it was.
void RoomCleaning::ArrowHand(int type) {
    const ArrowHint* hint = nullptr;
    for (const ArrowHint& row : kArrowHints) {
        if (row.type == type) {
            hint = &row;
        }
    }
    if (hint == nullptr) {
        return;
    }
    auto show = [hint](engine::Vec2 at, int arrow) {
        if (engine::Sprite* sprite = Hand_Vilmo_Kes_View->arrow(arrow)) {
            sprite->setFlippedY(true);
        }
        Hand_Vilmo_Kes_View->Arrow2Indi(at, hint->delay, hint->scale, kForever, arrow);
    };
    switch (hint->which) {
        // For a fixed arrow the row's offset is a whole point in the design and needs layout::at.
        // In the other cases it is a distance added to a node's position and is used unconverted.
        case Which::Fixed:
            show(layout::at(hint->offset), 1);
            break;
        // The target is a numbered family member if the row names a family, otherwise a single
        // sprite. A row must therefore fill in one of the two. A null target or a failed test
        // shows no arrow.
        case Which::It: {
            const engine::Sprite* target =
                hint->family != nullptr ? member(this->*hint->family, hint->member) : this->*hint->sprite;
            if (target != nullptr && passes(target, hint->test)) {
                show(target->getPosition() + hint->offset, 1);
            }
            break;
        }
        case Which::First:
        // The arrow takes the number of the member it stands over, even when just one is shown: if
        // members 1 and 2 fail the test and 3 passes, First uses arrow 3, not arrow 1. Each goes
        // on and gives every passing member its own arrow.
        case Which::Each: {
            const std::vector<engine::Sprite*>& family = this->*hint->family;
            for (size_t i = 1; i < family.size(); ++i) {
                if (passes(family[i], hint->test)) {
                    show(family[i]->getPosition() + hint->offset, static_cast<int>(i));
                    if (hint->which == Which::First) {
                        break;
                    }
                }
            }
            break;
        }
    }
}

void RoomCleaning::RoundIndi(int /*type*/) {}
