// The toilet clean-up: its room, flies and smells, its start with the first
// tool panel sliding in, the bee sound, the six fly exits and the end of the
// pipe close-up. Its tap, drag and release blocks come with its steps.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/media/AudioPlayer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/levels/washroom/Door_View_moves.h"
#include "game/levels/washroom/Door_View_nodes.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace washroom;

namespace {
using layout::later;
using sound::audio;

// The two swarms' points, by letter: swarm 1 P, Q, R and swarm 2 S, T, U.
constexpr Vec2 swarmPoint(char letter) {
    // The default case stands for U, so a letter outside P to T also lands there without any
    // complaint. A new point needs its own case before a flight string may use its letter.
    switch (letter) {
        case 'P':
            return {342.535156f, 585.600403f};
        case 'Q':
            return {292.056244f, 673.2005f};
        case 'R':
            return {418.25351f, 710.400452f};
        case 'S':
            return {723.831116f, 421.200317f};
        case 'T':
            return {621.971863f, 409.200317f};
        default:
            return {686.873291f, 530.400391f};
    }
}

/// One fly: where it starts, whether it starts mirrored, and one cycle of its
/// flight, a letter for a 1 s move to that point, '+' to mirror, '-' to unmirror.
struct FlyRow {
    char start;
    bool mirrored;
    // The mirror marks must leave the fly facing as `mirrored` has it at the start, or the second
    // pass would differ from the first. "Q-R+P" does: the fly leaves P mirrored, reaches Q, turns,
    // reaches R, turns back and ends at P mirrored. The end point may differ from the start, since
    // a move begins wherever the fly is: the fifth fly starts at T, ends its pass at U and goes on
    // from there to S.
    std::string_view cycle;
};
// The row order numbers the flies: row n becomes fly n for flyGone, so the first three rows are
// swarm 1 and the last three swarm 2.
constexpr FlyRow kFlies[] = {
    {'P', true, "Q-R+P"}, {'R', true, "PQ-R+"},  {'Q', false, "R+PQ-"},
    {'S', true, "T-US+"}, {'T', false, "S+T-U"}, {'U', false, "US+T-"},
};
constexpr float kFlySeconds = 1;
constexpr float kWingSeconds = 0.25f;

// Flips take no time, so the length of a pass is its count of letters: "PQ-R+" lasts 3 s. Any
// character other than the two marks is taken as a point.
engine::Action* flight(std::string_view cycle) {
    std::vector<engine::FiniteTimeAction*> steps;
    for (const char c : cycle) {
        if (c == '+' || c == '-') {
            steps.push_back(engine::FlipX::create(c == '+'));
        } else {
            steps.push_back(engine::MoveTo::create(kFlySeconds, layout::at(swarmPoint(c))));
        }
    }
    // This loop has no end of its own; flyGone has to stop it before the fly can leave.
    return engine::RepeatForever::create(engine::Sequence::create(steps));
}

// Anchors are fractions of the picture's size, and turns and scaling pivot on them. This one lies
// at mid-width, a tenth of the way up, so baskets and bins tip about their base.
constexpr Vec2 kShownAnchor{0.5f, 0.1f};
constexpr Vec2 kGarbageAnchor{1, 0.5f};
// Seconds from Problem1 to step 6, the value under which airSprayPickUp stands in the table of
// touches.
constexpr float kStartReady = 2.1f;
constexpr Vec2 kHintFrom{32.450508f, 49.200207f};
constexpr Vec2 kHintTo{512.901428f, 391.200287f};
constexpr Vec2 kPipeHint{679.662048f, 400.800323f};

}  // namespace

// --- Dispatch tables ------------------------------------------------------------------------
namespace {
// clang-format off
constexpr DV::StepBlock kBegan[] = {
    {1, 6, &DV::airSprayPickUp},
    {1, 9, &DV::garbagePickUp},
    {1, 11, &DV::liquidPickUp},
    {1, 15, &DV::broomPickUp},
    {1, 18, &DV::netPickUp},
    {1, 21, &DV::netPickUpWithCatch},
    {1, 24, &DV::netPickUpResting},
    {1, 27, &DV::sprayPickUp},
    {1, 31, &DV::spongePickUp},
    {1, 34, &DV::flySprayPickUp},
    // The taps that open or work a close-up end the touch's tests.
    {1, 38, &DV::openPipeCloseUp, true},
    {1, 40, &DV::pullPipePiece, true},
    {1, 43, &DV::openToiletCloseUp, true},
    {1, 45, &DV::foamPickUp},
    {1, 48, &DV::brushPickUp},
    {1, 51, &DV::flush, true},
    {1, 53, &DV::dirtyDuckPickUp},
    {1, 56, &DV::dirtyDuckPickUp},
    {1, 59, &DV::cleanDuckPickUp},
    {1, 62, &DV::cleanDuckPickUp},
};
// Row order matters, because a completion row stands behind the row whose work it completes. Most
// tools use a pair of neighbouring steps: picked up at one value, moved and released at the next,
// as the air spray is at 6 and 7 or the broom at 15 and 16. Changing a step therefore means
// changing it in the touch, move and release tables together. Garbage differs: it is picked up at
// 9 and carried by a row with no fixed step.
constexpr DV::StepBlock kMoved[] = {
    {1, 7,             &DV::airSprayScrub},
    {1, DV::kAnyValue, &DV::airSprayDone},
    {1, DV::kAnyValue, &DV::garbageCarry},
    {1, DV::kAnyValue, &DV::garbageDone},
    // The second pour lets the liquid's completion run in the same move event,
    // as the cracks, screws and plugs do: were it to wait for a later move, a
    // child who lifts the finger at once would see the bottle's ready value
    // come back, and the completion would fire on whatever drag came next.
    {1, 12,            &DV::liquidPour},
    {1, DV::kAnyValue, &DV::liquidDone},
    {1, 16,            &DV::broomScrub},
    {1, DV::kAnyValue, &DV::broomPatches},
    {1, DV::kAnyValue, &DV::broomDone},
    {1, 19,            &DV::netFirstCatch},
    {1, 22,            &DV::netSecondCatch},
    {1, 25,            &DV::netEmpty},
    {1, 28,            &DV::sprayMove},
    {1, DV::kAnyValue, &DV::sprayDone},
    {1, 32,            &DV::spongeScrub},
    {1, DV::kAnyValue, &DV::spongeSpots},
    {1, DV::kAnyValue, &DV::spongeDone},
    {1, 35,            &DV::flySprayMove},
    {1, DV::kAnyValue, &DV::flySprayDone},
    {1, 46,            &DV::foamScrub},
    {1, DV::kAnyValue, &DV::foamSpotsDone},
    {1, DV::kAnyValue, &DV::foamDone},
    {1, 49,            &DV::brushScrub},
    {1, DV::kAnyValue, &DV::brushDone},
    {1, 54,            &DV::dirtyDuckCarry},
    {1, 57,            &DV::dirtyDuckCarry},
    {1, 60,            &DV::cleanDuckCarry},
    {1, 63,            &DV::cleanDuckCarry},
};
// The bottle is two frames plus a separate mist, so three nodes have to go home together. The
// frames get different flights, ShowFlyHide for the first and HideFly for the second, so that one
// picture stands for the bottle on its way back.
constexpr DV::FlyBack kAirSprayFlights[] = {
    {.node = {.family = &DV::airSprayTool, .member = 1}, .flight = DV::Flight::ShowFlyHide, .stopFirst = true},
    {.node = {.family = &DV::airSprayTool, .member = 2}, .flight = DV::Flight::HideFly,     .stopFirst = true},
    {.node = {.particle = &DV::airSprayMist}, .flight = DV::Flight::HideFly, .home = DV::Home::Point,
     .ease = DV::Ease::Linear, .stopFirst = true, .point = kMistRest},
};
// The fields run: problem, step, flights, the panel icon's member, the member holding the looping
// sound's id, and a flag. A tool without a loop or an icon passes nullptr in that place. The step
// must equal the one in the tool's move row, here 7.
constexpr DV::ReleaseRule kAirSprayRelease{1, 7, kAirSprayFlights, &DV::airSprayIcon, &DV::sprayLoopId, true};
constexpr DV::FlyBack kLiquidFlights[] = {
    {.node = {.family = &DV::liquidBottleTool, .member = 1}, .flight = DV::Flight::FlyHide},
};
constexpr DV::ReleaseRule kLiquidRelease{1, 12, kLiquidFlights, &DV::liquidIcon, nullptr, false};
constexpr DV::FlyBack kBroomFlights[] = {
    {.node = {.sprite = &DV::broomTool}, .flight = DV::Flight::FlyHide},
};
constexpr DV::ReleaseRule kBroomRelease{1, 16, kBroomFlights, &DV::broomIcon, &DV::broomLoopId, false};
constexpr DV::FlyBack kNetFlights[] = {
    {.node = {.sprite = &DV::netBack}, .flight = DV::Flight::FlyHide},
    {.node = {.sprite = &DV::netFront}, .flight = DV::Flight::FlyHide},
};
constexpr DV::ReleaseRule kNetRelease{1, 19, kNetFlights, &DV::netIcon, nullptr, true};
constexpr DV::FlyBack kNetWithCatchFlights[] = {
    {.node = {.sprite = &DV::netBack}, .flight = DV::Flight::FlyHide},
    {.node = {.sprite = &DV::netFront}, .flight = DV::Flight::FlyHide},
    {.node = {.sprite = &DV::netCatch}, .flight = DV::Flight::FlyHide, .home = DV::Home::Second},
};
// The net's two halves share the default home, while the catch inside has a home of its own;
// sending it to theirs would shift it out of place in the net.
constexpr DV::ReleaseRule kNetWithCatchRelease{1, 22, kNetWithCatchFlights, &DV::netIcon, nullptr, true};
// The full net goes back to rest beside the tub, shown.
constexpr DV::FlyBack kFullNetFlights[] = {
    {.node = {.sprite = &DV::netBack}, .flight = DV::Flight::Fly},
    {.node = {.sprite = &DV::netFront}, .flight = DV::Flight::Fly},
    {.node = {.sprite = &DV::netCatch}, .flight = DV::Flight::Fly, .home = DV::Home::Second},
};
constexpr DV::ReleaseRule kFullNetRelease{1, 25, kFullNetFlights, nullptr, nullptr, true};
constexpr DV::FlyBack kSprayFlights[] = {
    {.node = {.family = &DV::sprayBottleTool, .member = 1}, .flight = DV::Flight::FlyHide},
};
constexpr DV::ReleaseRule kSprayRelease{1, 28, kSprayFlights, &DV::sprayIcon, nullptr, false};
constexpr DV::FlyBack kSpongeFlights[] = {
    {.node = {.sprite = &DV::spongeTool}, .flight = DV::Flight::FlyHide},
    {.node = {.particle = &DV::spongeBubbles}, .flight = DV::Flight::FlyHide},
};
constexpr DV::ReleaseRule kSpongeRelease{1, 32, kSpongeFlights, &DV::spongeIcon, &DV::spongeLoopId, false};
constexpr DV::FlyBack kFlySprayFlights[] = {
    {.node = {.sprite = &DV::flySprayTool}, .flight = DV::Flight::FlyHide},
};
constexpr DV::ReleaseRule kFlySprayRelease{1, 35, kFlySprayFlights, &DV::flySprayIcon, nullptr, false};
constexpr DV::FlyBack kFoamFlights[] = {
    {.node = {.family = &DV::foamTool, .member = 1}, .flight = DV::Flight::ShowFlyHide, .stopFirst = true},
    {.node = {.family = &DV::foamTool, .member = 2}, .flight = DV::Flight::HideFly,     .stopFirst = true},
    {.node = {.particle = &DV::foamMist}, .flight = DV::Flight::HideFly, .home = DV::Home::Point,
     .stopFirst = true, .point = kMistRest},
};
constexpr DV::ReleaseRule kFoamRelease{1, 46, kFoamFlights, &DV::foamIcon, &DV::foamLoopId, false};
// Bubbles, foam and brush sit at different offsets while in use, so the three entries name three
// different homes.
constexpr DV::FlyBack kBrushFlights[] = {
    {.node = {.particle = &DV::brushBubbles}, .flight = DV::Flight::HideFly, .home = DV::Home::Second},
    {.node = {.sprite = &DV::brushFoam}, .flight = DV::Flight::ShowFlyHide, .home = DV::Home::Third},
    {.node = {.sprite = &DV::brushTool}, .flight = DV::Flight::ShowFlyHide},
};
constexpr DV::ReleaseRule kBrushRelease{1, 49, kBrushFlights, &DV::brushIcon, &DV::brushLoopId, true};
// Both dirty ducks share their pick-up and carry methods, but a flight names one fixed member of
// the family. Hence the separate rules, told apart by step: 54 sends back duck 1 and 57 duck 2.
constexpr DV::FlyBack kDirtyDuck1Flights[] = {{.node = {.family = &DV::dirtyDucks, .member = 1}, .flight = DV::Flight::ShowFly}};
constexpr DV::FlyBack kDirtyDuck2Flights[] = {{.node = {.family = &DV::dirtyDucks, .member = 2}, .flight = DV::Flight::ShowFly}};
constexpr DV::FlyBack kCleanDuck1Flights[] = {{.node = {.family = &DV::cleanDucks, .member = 1}, .flight = DV::Flight::ShowFly}};
constexpr DV::FlyBack kCleanDuck2Flights[] = {{.node = {.family = &DV::cleanDucks, .member = 2}, .flight = DV::Flight::ShowFly}};
constexpr DV::ReleaseRule kDirtyDuck1Release{1, 54, kDirtyDuck1Flights, nullptr, nullptr, true};
constexpr DV::ReleaseRule kDirtyDuck2Release{1, 57, kDirtyDuck2Flights, nullptr, nullptr, true};
// The clean ducks' rules fill one more field than the others, a method of their own for the
// release.
constexpr DV::ReleaseRule kCleanDuck1Release{1, 60, kCleanDuck1Flights, nullptr, nullptr, true, &DV::cleanDuck1Behind};
constexpr DV::ReleaseRule kCleanDuck2Release{1, 63, kCleanDuck2Flights, nullptr, nullptr, true, &DV::cleanDuck2Behind};
// A stage holds either a rule or, with the rule null, a method that does the whole return; garbage
// is the one stage here that uses a method. The stages keep the rules' addresses, which works
// because the rules are constants at namespace scope and live as long as the program.
constexpr DV::ReleaseStage kRelease[] = {
    {&kAirSprayRelease},
    {nullptr, &DV::garbageReturn},
    {&kLiquidRelease},
    {&kBroomRelease},
    {&kNetRelease},
    {&kNetWithCatchRelease},
    {&kFullNetRelease},
    {&kSprayRelease},
    {&kSpongeRelease},
    {&kFlySprayRelease},
    {&kFoamRelease},
    {&kBrushRelease},
    {&kDirtyDuck1Release},
    {&kDirtyDuck2Release},
    {&kCleanDuck1Release},
    {&kCleanDuck2Release},
};
// clang-format on
}  // namespace

// The tables are private to this file, and these spans are how the rest of the class reaches them.
// A span owns nothing and takes its length from the array, so adding a row needs no count changed
// elsewhere.
const std::span<const Door_View::StepBlock> Door_View::kToiletBegan{kBegan};
const std::span<const Door_View::StepBlock> Door_View::kToiletMoved{kMoved};
const std::span<const Door_View::ReleaseStage> Door_View::kToiletRelease{kRelease};

// Children with equal z draw in the order they are added, so the sequence here is also the
// layering: room, smells, flies, floor, room smell, stains. buildNodes fills members such as
// basketBack, so it has to run before the lines that use them. Whatever is added to the scene here
// is hidden by buildForProblem when another problem was drawn.
void Door_View::buildToiletRoom() {
    buildNodes(kToiletRoomRows);
    for (Sprite* sprite : {basketBack, basketFront}) {
        sprite->setAnchorPoint(kShownAnchor);
    }
    tubSmell = addParticle(this, "Green_Smoke.plist", {285.746399f, 352.800293f}, 0, false);
    toiletSmell = addParticle(this, "Green_Smell.plist", {679.662048f, 309.000275f}, 0, false);

    // Both frames of a fly fly the same endless path from the set-up on, hidden.
    flies.assign(1, nullptr);
    // With index 0 left as a null filler, fly n has its first frame at 2n - 1 and its second at
    // 2n: fly 3 is at 5 and 6. Problem1 and flyGone both count on this.
    for (const FlyRow& row : kFlies) {
        for (const char* frame : {"Fly_Ani1qxvj.png", "Fly_Ani2qxvj.png"}) {
            Sprite* fly = engine::Sprite::create(frame);
            fly->setPosition(layout::at(kMarkerParking));
            fly->setScale(design::spriteScale());
            fly->setVisible(false);
            addChild(fly);
            fly->setPosition(layout::at(swarmPoint(row.start)));
            fly->setFlippedX(row.mirrored);
            // Both frames start the same path from the same point during the same build, so they
            // stay on top of each other and swapping them looks like one fly beating its wings.
            fly->runAction(flight(row.cycle));
            flies.push_back(fly);
        }
    }

    buildNodes(kToiletFloorRows);
    // buildNodes puts a null at index 0 of every family, so loops over a family start at 1;
    // calling a method on that first entry would crash.
    for (Sprite* mark : std::span(sprayMarks).subspan(1)) {
        mark->setOpacity(kTargetDone);
    }
    for (Sprite* sprite : {dustbinBack, dustbinFront}) {
        sprite->setAnchorPoint(kShownAnchor);
    }
    for (Sprite* piece : std::span(garbage).subspan(1)) {
        piece->setAnchorPoint(kGarbageAnchor);
    }
    roomSmell = addParticle(this, "Green_Background.plist", {512, 5}, 0, false, 1.2f);
    buildNodes(kToiletStainRows);
}

namespace {
/// One pipe piece: its four frames' pattern, point and anchor.
struct PipePieceRow {
    layout::NumberPattern pattern;
    Vec2 point;
    Vec2 anchor;
};
// The row order gives the piece numbers. Pipe_Done waits for a count of 5, the number of rows
// here, so the two must change together.
constexpr PipePieceRow kPipePieceRows[] = {
    {"Pipe_1_Dirt_Ani%dqxvj.png", {279.436523f, 355.200317f}, {0.88f, 0.84f}},
    {"Pipe_1_Dirt_Ani%dqxvj.png", {521.014099f, 560.400391f}, {0.88f, 0.84f}},
    {"Pipe2_Dirt_Ani%dqxvj.png", {460.61972f, 211.200287f}, {0.11f, 0.65f}},
    {"Pipe_1_Dirt_Ani%dqxvj.png", {774.309998f, 762.000488f}, {0.88f, 0.84f}},
    {"Pipe2_Dirt_Ani%dqxvj.png", {811.2677f, 354.000305f}, {0.11f, 0.65f}},
};

/// A frame of a wriggling pipe piece, for ever: its waits and shows in turn.
engine::Action* wriggle(int frame) {
    using engine::DelayTime;
    // The three loops share one 0.75 s cycle in which one frame shows at a time: frame 1 from 0 to
    // 0.25 s, frame 2 to 0.5 s, frame 3 to 0.75 s. They assume that frame 1 starts visible and the
    // others hidden, and that all three start together.
    switch (frame) {
        case 1:
            return engine::RepeatForever::create(engine::Sequence::create(
                DelayTime::create(0.25f), engine::Hide::create(), DelayTime::create(0.5f), engine::Show::create()));
        case 2:
            // The last wait shows nothing new, but without it this loop would last 0.5 s and drift
            // out of step with the other two.
            return engine::RepeatForever::create(
                engine::Sequence::create(DelayTime::create(0.25f), engine::Show::create(), DelayTime::create(0.25f),
                                         engine::Hide::create(), DelayTime::create(0.25f)));
        default:
            return engine::RepeatForever::create(engine::Sequence::create(
                DelayTime::create(0.5f), engine::Show::create(), DelayTime::create(0.25f), engine::Hide::create()));
    }
}

struct WaterfallRow {
    const char* plist;
    Vec2 point;
    float rotation;
};
constexpr WaterfallRow kWaterfalls[] = {
    {"CenterWaterfall.plist", {514.704224f, 404.400299f}, 0},
    {"LeftWaterfall.plist", {308.281586f, 361.200317f}, 30},
    {"RightWaterfall.plist", {720.84198f, 352.000092f}, -30},
};
// Degrees for foam and foam spot k, read at k - 1 by both, so a spot is turned like the foam of
// the same number. Neither family may have more than three members unless this array grows too.
constexpr float kFoamTurns[] = {-50, 0, 50};
}  // namespace

// init runs this for whichever problem was drawn, and the children go straight into the close-up
// layers, so those layers must already exist. When the toilet problem was not drawn,
// hideUndrawnCloseUps hides the contents afterwards.
void Door_View::buildToiletCloseUps() {
    buildNodes(kPipeCloseUpRows);
    // Pieces and frames both count from 1, so pipePieces[2][4] is the fourth frame of the second
    // piece.
    pipePieces.assign(1, {});
    for (const PipePieceRow& row : kPipePieceRows) {
        Sprites frames(1, nullptr);
        for (int frame = 1; frame <= 4; ++frame) {
            Sprite* sprite = engine::Sprite::create(layout::numbered(row.pattern, frame));
            sprite->setAnchorPoint(row.anchor);
            sprite->setPosition(layout::at(row.point));
            sprite->setScale(design::spriteScale());
            sprite->setVisible(frame == 1);
            // Frame 4 takes no part in the wriggle: it gets no action and stays hidden here.
            if (frame < 4) {
                sprite->runAction(wriggle(frame));
            }
            pipeCloseUp->addChild(sprite);
            frames.push_back(sprite);
        }
        pipePieces.push_back(frames);
    }
    pipeSmells.assign(1, nullptr);
    for (const auto& [plist, at] : {std::pair{"Green_Smoke2.plist", Vec2{451.605591f, 570.000427f}},
                                    std::pair{"Green_Smoke3.plist", Vec2{857.239624f, 418.800354f}}}) {
        pipeSmells.push_back(addParticle(pipeCloseUp, plist, at, kPanelZ, true));
    }

    buildNodes(kToiletCloseUpRows);
    // The pivot is on the handle's left edge, so turning it swings the free end.
    flushHandle->setAnchorPoint({0, 0.4f});
    waterfalls.assign(1, nullptr);
    for (const WaterfallRow& row : kWaterfalls) {
        Particle* particle = addParticle(toiletCloseUp, row.plist, row.point, 0, false);
        particle->setRotation(row.rotation);
        waterfalls.push_back(particle);
    }
    buildNodes(kBowlFoamRows);
    for (size_t k = 1; k < bowlFoams.size(); ++k) {
        // The foam is transparent but still visible as a node, so raising its opacity is enough to
        // bring it up.
        bowlFoams[k]->setOpacity(0);
        bowlFoams[k]->setRotation(kFoamTurns[k - 1]);
    }
}

// These touches need nodes from the panel, tool and hit box rows, which is why init calls this
// after the loop over kProblemRows.
void Door_View::prepareToiletTools() {
    netCatch->setOpacity(0);
    foamIcon->setFlippedX(true);
    for (Sprite* frame : std::span(foamTool).subspan(1)) {
        frame->setFlippedX(true);
    }
    // This replaces the scale the row gave. The factor spriteScale has to be applied again, as
    // applyStart does, for the box to keep its size relative to the artwork: 6 times as wide and 2
    // times as high.
    bowlArea->setScale(6 * design::spriteScale(), 2 * design::spriteScale());
    for (size_t k = 1; k < foamSpots.size(); ++k) {
        foamSpots[k]->setScale(3 * design::spriteScale(), 1.5f * design::spriteScale());
        foamSpots[k]->setRotation(kFoamTurns[k - 1]);
    }
}

// Runs once, kProblemDelay after init. startProblem has to come first, since it resets the steps
// of all four problems and would otherwise undo what is set here.
void Door_View::Problem1(float /*seconds*/) {
    startProblem(1);

    std::vector<engine::Node*> shown = {toiletRoom, toiletOverlay, toilet,     roomSmell,
                                        smokeStain, tubSmell,      toiletSmell};
    for (Sprites* family : {&tubItems, &dirtyDucks, &garbage, &floorDusts, &toiletDusts}) {
        shown.insert(shown.end(), family->begin() + 1, family->end());
    }
    // Odd indexes are first frames. The second frames stay hidden, which gives the wing loops
    // below their opposite starting states.
    for (size_t k = 1; k < flies.size(); k += 2) {
        shown.push_back(flies[k]);
    }
    for (engine::Node* node : shown) {
        node->runAction(engine::Show::create());
    }

    // The two frames of a fly take turns every 0.25 s.
    for (size_t k = 1; k < flies.size(); ++k) {
        Sprite* fly = flies[k];
        const bool first = k % 2 == 1;
        // The lambda outlives this pass of the loop, so it copies the pointer and the flag. A wing
        // loop lasts 0.5 s: the first frame hides at 0.25 s just as the second shows, and they
        // swap back at 0.5 s. It runs beside the flight, which moves the fly but leaves its
        // visibility alone.
        later(this, 0, [fly, first] {
            fly->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::DelayTime::create(kWingSeconds),
                first ? static_cast<engine::FiniteTimeAction*>(engine::Hide::create()) : engine::Show::create(),
                engine::DelayTime::create(kWingSeconds),
                first ? static_cast<engine::FiniteTimeAction*>(engine::Show::create()) : engine::Hide::create())));
        });
    }

    // The slide starts before the burst's wait, so that in the frame both end
    // the lock has arrived when the burst reads its place.
    for (Sprite* node : {airSprayFrame, airSprayIcon, airSprayLock}) {
        slideBy(node, kSlideSeconds, kSlide, true);
    }
    unlockBurst(airSprayLock, 2 * kSlideSeconds);
    slideBy(toiletBarFrame, kSlideSeconds, -kSlide, false);
    scheduleOnce(&Door_View::Bee_Sound, 0.5f);
    scheduleOnce(&Door_View::ToolBack_Sound, kSlideSeconds);

    slideHintLater(2 * kSlideSeconds, kHintFrom, kHintTo);
    stepLater(1, kStartReady, 6);
}

void Door_View::Bee_Sound(float /*seconds*/) {
    // The effect loops, so its id is kept: stopping it later takes that id.
    flyLoopId = audio()->playEffect("bee.mp3", true, 1, 0, 1);
    audio()->resumeEffect(flyLoopId);
}

// `fly` counts from 1. Fly 6 uses indexes 11 and 12, the last of the 13 entries; fly 7 would need
// 13 and 14, so the call returns before any sound plays.
void Door_View::flyGone(int fly, const char* sound) {
    const auto first = static_cast<size_t>(2 * fly - 1);
    if (first + 1 >= flies.size()) {
        return;
    }
    sound::play(sound);
    // Both frames carry an endless flight and a wing loop. Left running, these would pull the fly
    // back to its path and keep swapping the frames during the fall.
    flies[first]->stopAllActions();
    flies[first + 1]->stopAllActions();
    // The wing beat may have been stopped in either half, so visibility is set outright instead of
    // being taken as it is.
    flies[first]->setVisible(true);
    flies[first + 1]->setVisible(false);
    // The fly turns upside down, drops for 1 s and then fades for another. The node stays in the
    // scene, fully transparent.
    flies[first]->runAction(engine::Sequence::create(engine::FlipY::create(true), engine::MoveBy::create(1, {0, -1000}),
                                                     engine::FadeOut::create(1)));
}

// One method per fly, because a scheduled method receives just the elapsed time and could not be
// told which fly is meant.
void Door_View::Bee1_Gone(float) { flyGone(1, "germs_out_1.mp3"); }
void Door_View::Bee2_Gone(float) { flyGone(2, "germs_out_2.mp3"); }
void Door_View::Bee3_Gone(float) { flyGone(3, "germs_out_3.mp3"); }
void Door_View::Bee4_Gone(float) { flyGone(4, "germs_out_2.mp3"); }
void Door_View::Bee5_Gone(float) { flyGone(5, "germs_out_3.mp3"); }
void Door_View::Bee6_Gone(float) { flyGone(6, "germs_out_1.mp3"); }

void Door_View::Pipe_Done(float /*seconds*/) {
    constexpr float kClose = 2.5f;
    // Until the fifth piece is counted a call changes nothing, so it may be made after any piece.
    if (pipePieceCount != 5) {
        return;
    }
    // No row in the touch table is keyed on 42, so tapping a piece (40) or the pipe (38) has no
    // effect while the close-up goes away.
    problemStep[1] = 42;
    std::fill(pipePieceState.begin() + 1, pipePieceState.end(), 10);
    // The crumbs wait as long as the layer does, so they vanish at the moment it starts to shrink.
    for (size_t k = 1; k < pipeCrumbs.size(); ++k) {
        pipeCrumbs[k]->runAction(engine::Sequence::create(engine::DelayTime::create(kClose), engine::Hide::create()));
    }
    // The layer shrinks from 2.5 to 3 s with one hop that ends where it began. The hint at 3.5 s
    // and step 43 at 3.6 s, which lets a tap open the toilet close-up, are timed to come after
    // that; lengthening the close means moving them too.
    pipeCloseUp->runAction(engine::Sequence::create(
        engine::DelayTime::create(kClose),
        engine::Spawn::create(engine::ScaleTo::create(0.5f, 0), engine::JumpBy::create(0.5f, {0, 0}, 100, 1))));
    toiletSmell->setVisible(false);
    jumpHintLater(3.5f, kPipeHint);
    stepLater(1, 2.25f, 42);
    stepLater(1, 3.6f, 43);
}
