// The parking area's frame around the jobs: the cars that drive away, the
// guest's entrance, the tool thumbnails sliding in and out and being armed,
// the progress bar, and the two hints (the moving hand and the hopping arrow).
#include <optional>

#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/parking/Parking_View.h"
#include "game/levels/parking/Parking_View_data.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Pulse.h"

using namespace parking;

namespace {
/// The first member of `family` (numbered from 1) that `armed` accepts.
template <typename Family, typename Test>
std::optional<int> firstOf(const Family& family, Test armed) {
    // Index 0 is the unused slot of these families, so the search starts at 1 and the result can
    // index the position tables directly.
    for (size_t i = 1; i < family.size(); ++i) {
        if (armed(family[i])) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}
// Hints use the tag as a progress mark: a node stops being a target as soon as its tag leaves
// kArmed.
bool tagArmed(const engine::Node* node) { return node->getTag() == kArmed; }
// Here opacity is the mark instead: a half-faded spot still counts, and only one at exactly 0 is
// passed over.
bool notClear(const engine::Node* node) { return node->getOpacity() != 0; }
bool tagUsed(const engine::Node* node) { return node->getTag() == kUsed; }

engine::FiniteTimeAction* entrySound() { return steps::playing("Entry_SFX.mp3"); }
}  // namespace

// --- Cars -----------------------------------------------------------------------------------

void Parking_View::click_car() {
    // Rows 6 and 7 have a null horn and no drive, so this guard must stay ahead of the row lookup
    // and play().
    if (tappedCar < 1 || tappedCar > kDrivenCars) {
        return;
    }
    const CarRow& row = kCarRows[tappedCar];
    play(row.horn);
    // The delay moves nothing. It keeps an action running on the background for as long as the
    // drive lasts, which is the busy lock that `seconds` in the row refers to.
    background->runAction(engine::DelayTime::create(row.seconds));
    // The turns have to fill the drive: 6 turns of 0.5 s match the 3 s of cars 1 and 2, and 2
    // turns match the 1 s of cars 3 to 5. The sign follows the direction: car 1 goes right with
    // 360, the others left with -360.
    for (engine::Sprite* tyre : {carTyreA[tappedCar], carTyreB[tappedCar]}) {
        tyre->runAction(engine::Repeat::create(engine::RotateBy::create(kTyreTurnSeconds, row.turn),
                                               static_cast<unsigned>(row.turns)));
    }
    engine::FiniteTimeAction* drive =
        row.driveBy ? static_cast<engine::FiniteTimeAction*>(engine::MoveBy::create(row.seconds, at(row.drive)))
                    : engine::MoveTo::create(row.seconds, at(row.drive));
    // The callback carries no car number; carArrived reads carIndex when the drive ends, so the
    // index must already be on the next car by then.
    car[tappedCar]->runAction(engine::Sequence::create(drive, engine::CallFunc::create([this] { carArrived(); })));
}

// The car that left is the one before carIndex: the next car is armed, or,
// after the fifth, the extinguisher.
void Parking_View::carArrived() {
    // With carIndex at 2 the second car is armed; at 6, past the last driven car, control falls
    // through to the extinguisher.
    if (carIndex <= kDrivenCars) {
        armWithArrow(car[carIndex]);
        return;
    }
    toolThumb[2]->setTag(kArmed);
    show_hand_hint(2);
}

void Parking_View::Enter_Character() {
    character->runAction(engine::Spawn::create(
        entrySound(), engine::EaseBackOut::create(engine::MoveTo::create(kCharacterEntrySeconds, characterPos))));
}

// --- The progress bar -----------------------------------------------------------------------

void Parking_View::Enter_Progress_Bar() {
    // The bar's own tag records whether it is in: kArmed means out, kWaiting means in. A repeated
    // call while it is in therefore does not restart the slide.
    if (bar->getTag() != kArmed) {
        return;
    }
    bar->setTag(kWaiting);
    const bool right = barOnTheRight(currentTool);
    barBack->stopAllActions();
    // The last exit may have been on the other side, so the bar is first put just outside the edge
    // it is to enter from.
    barBack->setPosition(at({right ? 1250.0f : -300.0f, 384}));
    barBack->runAction(engine::Spawn::create(entrySound(), engine::EaseBackOut::create(engine::MoveTo::create(
                                                               kBarSeconds, at({right ? 990.0f : 45.0f, 384})))));
}

// The side is worked out again from currentTool, so call this before currentTool changes to a tool
// of the other side; otherwise the bar would cross the whole screen to leave.
void Parking_View::Exit_Progress_Bar() {
    bar->setTag(kArmed);
    const bool right = barOnTheRight(currentTool);
    barBack->stopAllActions();
    barBack->runAction(engine::Sequence::create(
        engine::Spawn::create(entrySound(), engine::EaseBackOut::create(engine::MoveTo::create(
                                                kBarSeconds, at({right ? 1300.0f : -300.0f, 384})))),
        engine::CallFunc::create([this] { bar->setPercentage(0); })));
}

// --- Thumbnails -----------------------------------------------------------------------------

void Parking_View::Enter_Tool(int tool, float delay) {
    if (tool < 1 || tool > kTools) {
        return;
    }
    // The extinguisher already stands at its home, so it is armed at once and `delay` has no
    // effect.
    if (tool == 2) {
        toolThumb[2]->setTag(kArmed);
        show_hand_hint(2);
        return;
    }
    // Enable_Tool greys tool 16 and tags it kUsed along with the rest, whichever tool it enables.
    // That is undone here, before the slide starts.
    if (tool == 16) {
        toolThumb[16]->setColor(engine::Color3B::WHITE);
        toolThumb[16]->setTag(kArmed);
    }
    toolThumb[tool]->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Spawn::create(entrySound(), engine::MoveTo::create(kThumbSlideSeconds, toolPos[tool])),
        engine::CallFunc::create([this, tool] {
            // The litter becomes droppable only once the bin has landed, since Tool1_Action
            // ignores items that are not kArmed. Arming must also come before the hint below,
            // which looks for the first armed item and would otherwise show no hand.
            if (tool == 1) {
                toolUse[1]->setPosition(at(kLitterToolSpot));
                toolUse[1]->setVisible(true);
                for (int i = 1; i <= kLitter; ++i) {
                    litter[i]->setTag(kArmed);
                    pulse(litter[i]);
                }
            }
            // The tools left out (4, 5, 6, 14, 15, 17 and 18) are those that start grey; their
            // hand comes from Enable_Tool.
            if (tool <= 3 || (tool >= 7 && tool <= 13) || tool == 16) {
                show_hand_hint(tool);
            }
        })));
}

// Slides a thumbnail in like Enter_Tool but without the sound, with no special handling of tools 1
// and 2, and with a hand only for 3, 13 and 16.
void Parking_View::Enter_Tool_1(int tool, float delay) {
    if (tool < 1 || tool > kTools) {
        return;
    }
    if (tool == 16) {
        toolThumb[16]->setColor(engine::Color3B::WHITE);
        toolThumb[16]->setTag(kArmed);
    }
    toolThumb[tool]->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                        engine::MoveTo::create(kThumbSlideSeconds, toolPos[tool]),
                                                        engine::CallFunc::create([this, tool] {
                                                            if (tool == 3 || tool == 13 || tool == 16) {
                                                                show_hand_hint(tool);
                                                            }
                                                        })));
}

// Only the position changes: the tag stays as it is, so a caller that wants the thumbnail disarmed
// sets it itself, as litterFallen does.
void Parking_View::Exit_Tool(int tool, float delay) {
    if (tool < 1 || tool > kTools) {
        return;
    }
    // Tools 2 to 6 have their homes on the right and leave that way. Only x is mapped below,
    // because toolPos already holds the y to keep, which makes the slide level.
    const float x = tool >= 2 && tool <= 6 ? 1500.0f : -800.0f;
    toolThumb[tool]->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Spawn::create(entrySound(),
                              engine::MoveTo::create(kThumbSlideSeconds, {at({x, 0}).x, toolPos[tool].y}))));
}

// Greys and disarms the listed tools first, the chosen one included, so none of them is armed
// until the delay is over. A number outside 1 to kTools, such as 0, just greys them all. The delay
// is in whole seconds.
void Parking_View::Enable_Tool(int tool, int delay) {
    for (int t : {2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18}) {
        toolThumb[t]->setColor(kGrey);
        toolThumb[t]->setTag(kUsed);
    }
    if (tool < 1 || tool > kTools) {
        return;
    }
    toolThumb[tool]->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(delay)),
                                                        engine::CallFunc::create([this, tool] {
                                                            toolThumb[tool]->setColor(engine::Color3B::WHITE);
                                                            toolThumb[tool]->setTag(kArmed);
                                                            show_hand_hint(tool);
                                                        })));
}

void Parking_View::pulse(engine::Sprite* item) { item->runAction(steps::pulse(kPulseScale, kPulseSeconds)); }

void Parking_View::armWithArrow(engine::Sprite* node) {
    node->setTag(kArmed);
    Hand_Parking_View->Arrow1Indi(node->getPosition(), 0, 1, -1);
}

// Plays `before`, the flight home and then `after` as one sequence on the in-use sprite. Any home
// or seconds set in `fly` is overwritten. Actions already running on the sprite are not stopped
// here; fireSprayed does that before calling.
void Parking_View::sendHome(int tool, std::vector<engine::FiniteTimeAction*> before, steps::FlyHome fly,
                            std::vector<engine::FiniteTimeAction*> after) {
    fly.home = toolPos[tool];
    fly.seconds = kHomeSeconds;
    // The capture moves the caller's callback out before fly.landed is replaced, so the wrapper
    // calls the old one and not itself. The thumbnail is visible again by the time that callback
    // runs.
    fly.landed = [this, tool, landed = std::move(fly.landed)] {
        toolThumb[tool]->setVisible(true);
        if (landed) {
            landed();
        }
    };
    // flyHome takes over the old steps and returns a single action, so the vector restarts with
    // that one entry and `after` follows it.
    before = {steps::flyHome(std::move(before), std::move(fly))};
    before.insert(before.end(), after.begin(), after.end());
    toolUse[tool]->runAction(engine::Sequence::create(before));
}

// --- Hints ----------------------------------------------------------------------------------

namespace {
struct Hint {
    engine::Vec2 from;
    engine::Vec2 to;
};
}  // namespace

// Where the hand slides for a tool, or for the cables (100); none when the
// type has no hint or no target qualifies.
static std::optional<Hint> handHint(const Parking_View& v, int type) {
    // Passes a missing target on as no hint. It indexes toolPos by `type`, so it suits tool
    // numbers only; the cable case builds its Hint directly.
    auto fromHome = [&v, type](std::optional<engine::Vec2> to) -> std::optional<Hint> {
        if (!to) {
            return std::nullopt;
        }
        return Hint{v.toolPos[type], *to};
    };
    auto point = [](auto&& table, std::optional<int> m) -> std::optional<engine::Vec2> {
        if (!m) {
            return std::nullopt;
        }
        return at(table[*m]);
    };
    switch (type) {
        // The hand starts at the piece of litter, not at the bin's home, because the item itself
        // is what gets dragged.
        case 1: {
            const std::optional<int> m = firstOf(v.litter, tagArmed);
            return m ? std::optional<Hint>(Hint{at(kLitterPos[*m]), at(kBinHint)}) : std::nullopt;
        }
        case 2:
            return fromHome(point(kFireSpotPos, firstOf(v.fireSpot, tagArmed)));
        case 3:
            return fromHome(at(kPipeDirtPos));
        case 4:
            return fromHome(at({329.92f, 459.6f}));
        case 5:
            return fromHome(at({352.45f, 450}));
        case 6:
            return fromHome(at({438.99f, 528}));
        // The hoses' home at (-483, -158) is off the canvas, so the hand starts from a fixed
        // visible point instead.
        case 7:
        case 9: {
            const std::optional<engine::Vec2> to = type == 7 ? point(kFireSpotPos, firstOf(v.fireSpot, notClear))
                                                             : point(kBubblePos, firstOf(v.bubble, tagUsed));
            return to ? std::optional<Hint>(Hint{at(kHoseHintStart), *to}) : std::nullopt;
        }
        // Tools 8 and 9 share the bubbles and are told apart by tag: kArmed ones are targets for
        // 8, kUsed ones for 9.
        case 8:
            return fromHome(point(kBubblePos, firstOf(v.bubble, tagArmed)));
        case 10:
            return fromHome(at(kTowelDirtPos));
        case 11:
            return fromHome(point(kSprayDirtPos, firstOf(v.sprayDirt, notClear)));
        case 12:
            return fromHome(at(kBurnSpotPos[1]));
        case 13:
            return fromHome(at(kHeartSpot));
        case 14:
            return fromHome(v.mouthSpot);
        case 15:
            return fromHome(point(kInjurySpotPos, firstOf(v.injurySpot, notClear)));
        case 16:
        case 17:
        case 18:
            return fromHome(at(kInjurySpotPos[1]));
        case Parking_View::kCableTool: {
            const std::optional<int> m = firstOf(v.cableEnd, tagArmed);
            return m ? std::optional<Hint>(Hint{at(kCableEndPos[*m]), at(kSocketPos[*m])}) : std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

// Both hints are cleared first, so a type without a remaining target leaves the screen with
// neither.
void Parking_View::show_hand_hint(int type) {
    Hand_Parking_View->HideHand();
    Hand_Parking_View->HideArrow1();
    if (const std::optional<Hint> hint = handHint(*this, type)) {
        Hand_Parking_View->OneWayMove(hint->from, hint->to, 0, 0, 1, -1);
    }
}

void Parking_View::show_arrow_hint() {
    Hand_Parking_View->HideHand();
    Hand_Parking_View->HideArrow1();
    std::optional<engine::Vec2> point;
    // Tools not listed, such as 6 or 13, get no arrow, but the hints cleared above stay cleared.
    switch (currentTool) {
        case 1:
            // The bin is pointed at only while some litter is still armed; after the last drop no
            // arrow appears.
            if (firstOf(litter, tagArmed)) {
                point = at(kBinHint);
            }
            break;
        case 2:
        case 3:
        case 4:
        case 5:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 15:
            // The arrow stands where the hand would end.
            if (const std::optional<Hint> hint = handHint(*this, currentTool)) {
                point = hint->to;
            }
            break;
        default:
            break;
    }
    if (point) {
        Hand_Parking_View->Arrow1Indi(*point, 0, 1, -1);
    }
}
