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
    std::string_view cycle;
};
constexpr FlyRow kFlies[] = {
    {'P', true, "Q-R+P"}, {'R', true, "PQ-R+"},  {'Q', false, "R+PQ-"},
    {'S', true, "T-US+"}, {'T', false, "S+T-U"}, {'U', false, "US+T-"},
};
constexpr float kFlySeconds = 1;
constexpr float kWingSeconds = 0.25f;

engine::Action* flight(std::string_view cycle) {
    std::vector<engine::FiniteTimeAction*> steps;
    for (const char c : cycle) {
        if (c == '+' || c == '-') {
            steps.push_back(engine::FlipX::create(c == '+'));
        } else {
            steps.push_back(engine::MoveTo::create(kFlySeconds, layout::at(swarmPoint(c))));
        }
    }
    return engine::RepeatForever::create(engine::Sequence::create(steps));
}

Door_View::Particle* smell(engine::Node* parent, const char* plist, Vec2 at, float scaleX = 1) {
    Door_View::Particle* particle = engine::ParticleSystem::create(plist);
    particle->setPosition(layout::at(at));
    particle->setScale(scaleX * design::spriteScale(), design::spriteScale());
    particle->setVisible(false);
    parent->addChild(particle);
    return particle;
}

constexpr Vec2 kShownAnchor{0.5f, 0.1f};
constexpr Vec2 kGarbageAnchor{1, 0.5f};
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
constexpr DV::StepBlock kMoved[] = {
    {1, 7,             &DV::airSprayScrub},
    {1, DV::kAnyValue, &DV::airSprayDone},
    {1, DV::kAnyValue, &DV::garbageCarry},
    {1, DV::kAnyValue, &DV::garbageDone},
    // A pour ends the move event, so the liquid's completion waits for the next one.
    {1, 12,            &DV::liquidPour, true},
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
constexpr Vec2 kAirMistRest{638.399048f, 197.408615f};
constexpr DV::FlyBack kAirSprayFlights[] = {
    {.node = {.family = &DV::airSprayTool, .member = 1}, .flight = DV::Flight::ShowFlyHide, .stopFirst = true},
    {.node = {.family = &DV::airSprayTool, .member = 2}, .flight = DV::Flight::HideFly,     .stopFirst = true},
    {.node = {.particle = &DV::airSprayMist}, .flight = DV::Flight::HideFly, .home = DV::Home::Point,
     .ease = DV::Ease::Linear, .stopFirst = true, .point = kAirMistRest},
};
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
     .stopFirst = true, .point = kAirMistRest},
};
constexpr DV::ReleaseRule kFoamRelease{1, 46, kFoamFlights, &DV::foamIcon, &DV::foamLoopId, false};
constexpr DV::FlyBack kBrushFlights[] = {
    {.node = {.particle = &DV::brushBubbles}, .flight = DV::Flight::HideFly, .home = DV::Home::Second},
    {.node = {.sprite = &DV::brushFoam}, .flight = DV::Flight::ShowFlyHide, .home = DV::Home::Third},
    {.node = {.sprite = &DV::brushTool}, .flight = DV::Flight::ShowFlyHide},
};
constexpr DV::ReleaseRule kBrushRelease{1, 49, kBrushFlights, &DV::brushIcon, &DV::brushLoopId, true};
constexpr DV::FlyBack kDirtyDuck1Flights[] = {{.node = {.family = &DV::dirtyDucks, .member = 1}, .flight = DV::Flight::ShowFly}};
constexpr DV::FlyBack kDirtyDuck2Flights[] = {{.node = {.family = &DV::dirtyDucks, .member = 2}, .flight = DV::Flight::ShowFly}};
constexpr DV::FlyBack kCleanDuck1Flights[] = {{.node = {.family = &DV::cleanDucks, .member = 1}, .flight = DV::Flight::ShowFly}};
constexpr DV::FlyBack kCleanDuck2Flights[] = {{.node = {.family = &DV::cleanDucks, .member = 2}, .flight = DV::Flight::ShowFly}};
constexpr DV::ReleaseRule kDirtyDuck1Release{1, 54, kDirtyDuck1Flights, nullptr, nullptr, true};
constexpr DV::ReleaseRule kDirtyDuck2Release{1, 57, kDirtyDuck2Flights, nullptr, nullptr, true};
constexpr DV::ReleaseRule kCleanDuck1Release{1, 60, kCleanDuck1Flights, nullptr, nullptr, true, &DV::cleanDuck1Behind};
constexpr DV::ReleaseRule kCleanDuck2Release{1, 63, kCleanDuck2Flights, nullptr, nullptr, true, &DV::cleanDuck2Behind};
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

const std::span<const Door_View::StepBlock> Door_View::kToiletBegan{kBegan};
const std::span<const Door_View::StepBlock> Door_View::kToiletMoved{kMoved};
const std::span<const Door_View::ReleaseStage> Door_View::kToiletRelease{kRelease};

void Door_View::buildToiletRoom() {
    buildNodes(kToiletRoomRows);
    for (Sprite* sprite : {basketBack, basketFront}) {
        sprite->setAnchorPoint(kShownAnchor);
    }
    tubSmell = smell(this, "Green_Smoke.plist", {285.746399f, 352.800293f});
    toiletSmell = smell(this, "Green_Smell.plist", {679.662048f, 309.000275f});

    // Both frames of a fly fly the same endless path from the set-up on, hidden.
    flies.assign(1, nullptr);
    for (const FlyRow& row : kFlies) {
        for (const char* frame : {"Fly_Ani1qxvj.png", "Fly_Ani2qxvj.png"}) {
            Sprite* fly = engine::Sprite::create(frame);
            fly->setPosition(layout::at(kMarkerParking));
            fly->setScale(design::spriteScale());
            fly->setVisible(false);
            addChild(fly);
            fly->setPosition(layout::at(swarmPoint(row.start)));
            fly->setFlippedX(row.mirrored);
            fly->runAction(flight(row.cycle));
            flies.push_back(fly);
        }
    }

    buildNodes(kToiletFloorRows);
    for (Sprite* mark : std::span(sprayMarks).subspan(1)) {
        mark->setOpacity(kTargetDone);
    }
    for (Sprite* sprite : {dustbinBack, dustbinFront}) {
        sprite->setAnchorPoint(kShownAnchor);
    }
    for (Sprite* piece : std::span(garbage).subspan(1)) {
        piece->setAnchorPoint(kGarbageAnchor);
    }
    roomSmell = smell(this, "Green_Background.plist", {512, 5}, 1.2f);
    airSprayMist = smell(this, "Pink_Spray.plist", {3662.535278f, 452.40036f});
    airSprayMist->setLocalZOrder(kPanelZ);
    buildNodes(kToiletStainRows);
}

namespace {
/// One pipe piece: its four frames' pattern, point and anchor.
struct PipePieceRow {
    layout::NumberPattern pattern;
    Vec2 point;
    Vec2 anchor;
};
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
    switch (frame) {
        case 1:
            return engine::RepeatForever::create(engine::Sequence::create(
                DelayTime::create(0.25f), engine::Hide::create(), DelayTime::create(0.5f), engine::Show::create()));
        case 2:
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
constexpr float kFoamTurns[] = {-50, 0, 50};
constexpr Vec2 kSprayMistRest{662.535278f, 452.40036f};
constexpr Vec2 kOffScreenMist{3662.535278f, 452.40036f};
}  // namespace

void Door_View::buildToiletCloseUps() {
    buildNodes(kPipeCloseUpRows);
    pipePieces.assign(1, {});
    for (const PipePieceRow& row : kPipePieceRows) {
        Sprites frames(1, nullptr);
        for (int frame = 1; frame <= 4; ++frame) {
            Sprite* sprite = engine::Sprite::create(layout::numbered(row.pattern, frame));
            sprite->setAnchorPoint(row.anchor);
            sprite->setPosition(layout::at(row.point));
            sprite->setScale(design::spriteScale());
            sprite->setVisible(frame == 1);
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
        Particle* particle = smell(pipeCloseUp, plist, at);
        particle->setVisible(true);
        particle->setLocalZOrder(kPanelZ);
        pipeSmells.push_back(particle);
    }

    buildNodes(kToiletCloseUpRows);
    flushHandle->setAnchorPoint({0, 0.4f});
    waterfalls.assign(1, nullptr);
    for (const WaterfallRow& row : kWaterfalls) {
        Particle* particle = smell(toiletCloseUp, row.plist, row.point);
        particle->setRotation(row.rotation);
        waterfalls.push_back(particle);
    }
    buildNodes(kBowlFoamRows);
    for (size_t k = 1; k < bowlFoams.size(); ++k) {
        bowlFoams[k]->setOpacity(0);
        bowlFoams[k]->setRotation(kFoamTurns[k - 1]);
    }
}

void Door_View::prepareToiletTools() {
    netCatch->setOpacity(0);
    sprayMist = smell(this, "Green_Spray.plist", kSprayMistRest);
    spongeBubbles = smell(this, "BrushBubblek.plist", {100, 114}, 0.6f);
    spongeBubbles->setScale(0.6f * design::spriteScale());
    flySprayMist = smell(this, "Yellow_Spray.plist", kOffScreenMist);
    foamMist = smell(this, "Green_Spray.plist", kSprayMistRest);
    brushBubbles = smell(this, "BrushBubblek.plist", {185.690002f, 328.800262f});
    for (Particle* particle : {sprayMist, spongeBubbles, flySprayMist, foamMist, brushBubbles}) {
        particle->setLocalZOrder(kPanelZ);
    }
    foamIcon->setFlippedX(true);
    for (Sprite* frame : std::span(foamTool).subspan(1)) {
        frame->setFlippedX(true);
    }
    bowlArea->setScale(6 * design::spriteScale(), 2 * design::spriteScale());
    for (size_t k = 1; k < foamSpots.size(); ++k) {
        foamSpots[k]->setScale(3 * design::spriteScale(), 1.5f * design::spriteScale());
        foamSpots[k]->setRotation(kFoamTurns[k - 1]);
    }
}

void Door_View::Problem1(float /*seconds*/) {
    startProblem(1);

    std::vector<engine::Node*> shown = {toiletRoom, toiletOverlay, toilet,     roomSmell,
                                        smokeStain, tubSmell,      toiletSmell};
    for (Sprites* family : {&tubItems, &dirtyDucks, &garbage, &floorDusts, &toiletDusts}) {
        shown.insert(shown.end(), family->begin() + 1, family->end());
    }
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

    hintPointA = kHintFrom;
    hintPointB = kHintTo;
    later(this, 2 * kSlideSeconds, [this] { GenRightPointer_Method(1); });
    later(this, kStartReady, [this] { problemStep[1] = 6; });
}

void Door_View::Bee_Sound(float /*seconds*/) {
    flyLoopId = audio()->playEffect("bee.mp3", true, 1, 0, 1);
    audio()->resumeEffect(flyLoopId);
}

void Door_View::flyGone(int fly, const char* sound) {
    const auto first = static_cast<size_t>(2 * fly - 1);
    if (first + 1 >= flies.size()) {
        return;
    }
    sound::play(sound);
    flies[first]->stopAllActions();
    flies[first + 1]->stopAllActions();
    flies[first]->setVisible(true);
    flies[first + 1]->setVisible(false);
    flies[first]->runAction(engine::Sequence::create(engine::FlipY::create(true), engine::MoveBy::create(1, {0, -1000}),
                                                     engine::FadeOut::create(1)));
}

void Door_View::Bee1_Gone(float) { flyGone(1, "germs_out_1.mp3"); }
void Door_View::Bee2_Gone(float) { flyGone(2, "germs_out_2.mp3"); }
void Door_View::Bee3_Gone(float) { flyGone(3, "germs_out_3.mp3"); }
void Door_View::Bee4_Gone(float) { flyGone(4, "germs_out_2.mp3"); }
void Door_View::Bee5_Gone(float) { flyGone(5, "germs_out_3.mp3"); }
void Door_View::Bee6_Gone(float) { flyGone(6, "germs_out_1.mp3"); }

void Door_View::Pipe_Done(float /*seconds*/) {
    constexpr float kClose = 2.5f;
    if (pipePieceCount != 5) {
        return;
    }
    problemStep[1] = 42;
    std::fill(pipePieceState.begin() + 1, pipePieceState.end(), 10);
    for (size_t k = 1; k < pipeCrumbs.size(); ++k) {
        pipeCrumbs[k]->runAction(engine::Sequence::create(engine::DelayTime::create(kClose), engine::Hide::create()));
    }
    pipeCloseUp->runAction(engine::Sequence::create(
        engine::DelayTime::create(kClose),
        engine::Spawn::create(engine::ScaleTo::create(0.5f, 0), engine::JumpBy::create(0.5f, {0, 0}, 100, 1))));
    toiletSmell->setVisible(false);
    hintPointC = kPipeHint;
    later(this, 3.5f, [this] { GenRightPointer_Method(2); });
    later(this, 2.25f, [this] { problemStep[1] = 42; });
    later(this, 3.6f, [this] { problemStep[1] = 43; });
}

// --- The air spray ---------------------------------------------------------------------------

bool Door_View::airSprayPickUp() {
    if (!airSprayIcon->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    pickUpTool(1, 7, airSprayIcon, std::span(airSprayTool).subspan(1));
    airSprayMist->stopAllActions();
    startInUseBlink(airSprayTool[1], airSprayTool[2], airSprayMist);
    startScrubLoop(scrubStep(1, 7));
    return true;
}

bool Door_View::airSprayScrub() {
    for (Sprite* frame : std::span(airSprayTool).subspan(1)) {
        frame->setPosition(finger);
    }
    airSprayMist->setPosition(finger + Vec2{35, 60});
    airSprayHitBox->setPosition(finger + Vec2{85, 60});
    Sprite* const targets[] = {smellArea};
    if (scrub(scrubStep(1, 7), airSprayHitBox, targets) > 0) {
        // The smell and its stain drift down as the air clears.
        roomSmell->runAction(engine::MoveBy::create(0.01f, {0, -10}));
        smokeStain->runAction(engine::MoveBy::create(0.01f, {0, -10}));
    }
    return true;
}

bool Door_View::airSprayDone() {
    if (!completionReached(scrubStep(1, 7))) {
        return false;
    }
    problemStep[1] = 8;
    smellArea->setOpacity(0);
    roomSmell->runAction(engine::Sequence::create(engine::MoveBy::create(1, {0, -1500}), engine::Hide::create()));
    smokeStain->runAction(engine::MoveBy::create(1, {0, -500}));
    airSprayHitBox->setPosition(layout::at(kTargetParking));
    sendToolHome(airSprayTool[1], airSprayTool[2], airSprayMist, kAirMistRest);
    showLater(airSprayIcon, kIconBackSeconds);
    audio()->stopEffect(sprayLoopId);

    showLater(airSprayLock, 2.5f);
    flyBadge(airSprayBadge, airSprayLock, 1, 1, 0.5f);
    // The star voice starts twice at the same moment, from two callbacks.
    for (int twice = 0; twice < 2; ++twice) {
        later(this, 1.5f, [] { sound::play("character give star.mp3"); });
    }
    slideBy(toiletBarFrame, 0.5f, kSlide, false);
    slideBy(smellBar, 0.5f, kSlide, false);
    for (Sprite* node : {airSprayFrame, airSprayIcon, airSprayLock, airSprayBadge}) {
        node->runAction(engine::Sequence::create(engine::DelayTime::create(2.5f),
                                                 engine::EaseBackIn::create(engine::MoveBy::create(1, {-kSlide, 0}))));
    }

    constexpr void (Door_View::*kPulses[])(float) = {&DV::TrashScale_1, &DV::TrashScale_2, &DV::TrashScale_3,
                                                     &DV::TrashScale_4, &DV::TrashScale_5, &DV::TrashScale_6,
                                                     &DV::TrashScale_7};
    constexpr void (Door_View::*kMarks[])(float) = {&DV::Trash_Particle1, &DV::Trash_Particle2, &DV::Trash_Particle3,
                                                    &DV::Trash_Particle4, &DV::Trash_Particle5, &DV::Trash_Particle6,
                                                    &DV::Trash_Particle7};
    for (auto pulse : kPulses) {
        scheduleOnce(pulse, 4.5f);
    }
    for (auto mark : kMarks) {
        schedule(mark, 10, 19, 9.5f);
    }
    for (Sprite* bin : {dustbinBack, dustbinFront}) {
        slideBy(bin, 3.5f, -kSlide, true);
    }
    scheduleOnce(&DV::ToolCome_Sound, 3.5f);
    scheduleOnce(&DV::ToolBack_Sound, 2.5f);
    scheduleOnce(&DV::Etc_Method, 1);
    hintPointA = {739.154968f, 116.400169f};
    hintPointB = {923.042419f, 166.800217f};
    later(this, 4.5f, [this] { GenRightPointer_Method(1); });
    later(this, 4.6f, [this] { problemStep[1] = 9; });
    return true;
}

// --- The garbage -----------------------------------------------------------------------------
namespace {
using Method = void (Door_View::*)(float);
constexpr Method kTrashPulses[] = {nullptr,           &DV::TrashScale_1, &DV::TrashScale_2, &DV::TrashScale_3,
                                   &DV::TrashScale_4, &DV::TrashScale_5, &DV::TrashScale_6, &DV::TrashScale_7};
constexpr Method kTrashMarks[] = {nullptr,
                                  &DV::Trash_Particle1,
                                  &DV::Trash_Particle2,
                                  &DV::Trash_Particle3,
                                  &DV::Trash_Particle4,
                                  &DV::Trash_Particle5,
                                  &DV::Trash_Particle6,
                                  &DV::Trash_Particle7};
constexpr Vec2 kBinMouth{975.577637f, 201.600235f};
constexpr int kCarriedZ = 5;

}  // namespace

// Every free item under the finger is taken, so one tap can take several.
bool Door_View::garbagePickUp() {
    bool taken = false;
    for (size_t k = 1; k < garbage.size(); ++k) {
        Sprite* item = garbage[k];
        if (garbageState[k] != 0 || !item->getBoundingBox().containsPoint(finger)) {
            continue;
        }
        garbageState[k] = 1;
        hintHand->stopAllActions();
        hintHand->setVisible(false);
        sound::play("button_touch123.mp3");
        toolHome = item->getPosition();
        item->stopAllActions();
        for (size_t other = 1; other < garbage.size(); ++other) {
            garbage[other]->setLocalZOrder(other == k ? kCarriedZ : 0);
        }
        taken = true;
    }
    return taken;
}

bool Door_View::garbageCarry() {
    for (size_t k = 1; k < garbage.size(); ++k) {
        Sprite* item = garbage[k];
        if (garbageState[k] != 1) {
            continue;
        }
        item->setPosition(finger);
        if (!dropsOn(item, dustbinFront)) {
            continue;
        }
        garbageState[k] = 2;
        item->stopAllActions();
        item->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::JumpTo::create(1, layout::at(kBinMouth), 250, 1),
                                  engine::RotateBy::create(1, 360), engine::ScaleTo::create(1, 0.5f)),
            engine::Hide::create()));
        scheduleOnce(&DV::Dustbin_Sound, 1);
        scheduleOnce(&DV::ThrowTrash_Sound, 0.5f);
        dustbinBack->runAction(wobble());
        dustbinFront->runAction(wobble());
        scheduleOnce(&DV::Etc_Method, 1);
        scheduleOnce(&DV::Dustbin_Particle, 1);
        unschedule(kTrashMarks[k]);
    }
    return true;
}

bool Door_View::garbageDone() {
    for (size_t k = 1; k < garbage.size(); ++k) {
        if (garbageState[k] != 2) {
            return false;
        }
    }
    garbageState.fill(3);
    problemStep[1] = 10;
    std::vector<engine::Node*> leaving = {dustbinBack, dustbinFront};
    leaving.insert(leaving.end(), garbage.begin() + 1, garbage.end());
    for (engine::Node* node : leaving) {
        node->runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                                 engine::EaseBackIn::create(engine::MoveBy::create(1, {kSlide, 0}))));
    }
    unlockBurst(liquidLock, 3);
    const std::array<std::array<Sprite*, 3>, 5> slots = {{{toolPanelFrames[1], liquidIcon, liquidLock},
                                                          {toolPanelFrames[2], broomIcon, broomLock},
                                                          {toolPanelFrames[3], netIcon, netLock},
                                                          {toolPanelFrames[4], sprayIcon, sprayLock},
                                                          {toolPanelFrames[5], spongeIcon, spongeLock}}};
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        for (Sprite* node : slots[slot]) {
            slideBy(node, 2.0f + 0.2f * static_cast<float>(slot), kSlide, true);
        }
    }
    for (size_t k = 1; k < liquidSpotMarkers.size(); ++k) {
        showLater(liquidSpotMarkers[k], 3.8f);
    }
    schedule(&DV::ToolBack_Sound2, 0.2f, 4, 2.0f);
    scheduleOnce(&DV::ToolBack_Sound, 1);
    scheduleOnce(&DV::Etc_Method, 2);
    hintPointA = {64.901215f, 544.800415f};
    hintPointB = {296.563293f, 86.400169f};
    later(this, 3.8f, [this] { GenRightPointer_Method(1); });
    later(this, 3.9f, [this] { problemStep[1] = 11; });
    return true;
}

// An item let go outside the bin flies back to where the last one was taken.
void Door_View::garbageReturn() {
    for (size_t k = 1; k < garbage.size(); ++k) {
        if (garbageState[k] != 1) {
            continue;
        }
        garbageState[k] = 0;
        sound::play("general_tools_back_to_place.mp3");
        garbage[k]->runAction(engine::EaseBackInOut::create(engine::MoveTo::create(kHomeSeconds, toolHome)));
        scheduleOnce(kTrashPulses[k], 0.5f);
        scheduleOnce(&DV::TrashZorder_Decrease, 0.5f);
    }
}

// --- The liquid bottle -----------------------------------------------------------------------
namespace {
constexpr Vec2 kPourPoints[] = {{716.619812f, 219.60025f}, {251.492859f, 259.200256f}};
}  // namespace

bool Door_View::liquidPickUp() {
    if (!liquidIcon->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    pickUpTool(1, 12, liquidIcon, std::span(liquidBottleTool).subspan(1, 1));
    liquidBottleTool[1]->setVisible(true);
    return true;
}

bool Door_View::liquidPour() {
    Sprite* bottle = liquidBottleTool[1];
    bottle->setPosition(finger);
    size_t spot = 0;
    for (size_t k = 1; k <= 2 && spot == 0; ++k) {
        if (liquidSpotState[k] == 0 && dropsOn(bottle, liquidSpotMarkers[k])) {
            spot = k;
        }
    }
    if (spot == 0) {
        return false;
    }
    problemStep[1] = 13;
    liquidSpotState[spot] = 1;
    liquidSpotMarkers[spot]->setVisible(false);
    liquidSpotMarkers[spot]->setPosition(layout::at(kTargetParking));
    sound::play("open_the_popup.mp3");
    later(this, 1.2f, [] { sound::play("cream_squeez.mp3"); });

    const Vec2 pour = layout::at(kPourPoints[spot - 1]);
    bottle->runAction(engine::Sequence::create(
        engine::JumpTo::create(1, pour + Vec2{0, 50}, 100, 1), engine::Hide::create(), engine::DelayTime::create(1),
        engine::Show::create(), engine::EaseBackInOut::create(engine::MoveTo::create(1, toolHome)),
        engine::Hide::create()));
    for (size_t k = 2; k <= 5; ++k) {
        liquidBottleTool[k]->setPosition(pour);
        liquidBottleTool[k]->runAction(
            engine::Sequence::create(engine::DelayTime::create(1 + 0.25f * static_cast<float>(k - 2)),
                                     engine::Show::create(), engine::DelayTime::create(0.25f), engine::Hide::create()));
    }
    liquidPatches[spot]->runAction(
        engine::Sequence::create(engine::DelayTime::create(2), engine::ScaleTo::create(1, design::spriteScale())));
    showLater(liquidIcon, 3);
    scheduleOnce(spot == 1 ? &DV::Liquid_Particle1 : &DV::Liquid_Particle2, 3);
    later(this, 3.1f, [this] { problemStep[1] = 11; });
    return true;
}

bool Door_View::liquidDone() {
    if (liquidSpotState[1] != 1 || liquidSpotState[2] != 1) {
        return false;
    }
    liquidSpotState[1] = liquidSpotState[2] = 2;
    problemStep[1] = 14;
    showLater(liquidLock, 4.7f);
    flyBadge(liquidBadge, liquidLock, 3.2f, 1, 0.5f);
    later(this, 3.7f, [] { sound::play("character give star.mp3"); });
    unlockBurst(broomLock, 4.7f);
    slideBy(toiletBarFrame, 3.7f, -kSlide, false);
    broomLock->runAction(engine::Sequence::create(engine::DelayTime::create(4.7f), engine::Hide::create()));
    for (size_t k = 1; k < floorDustMarkers.size(); ++k) {
        showLater(floorDustMarkers[k], 4.7f);
    }
    scheduleOnce(&DV::Etc_Method, 2);
    hintPointA = {62.197014f, 430.800354f};
    hintPointB = {329.014038f, 108.000206f};
    later(this, 4.7f, [this] { GenRightPointer_Method(1); });
    later(this, 3.15f, [this] { problemStep[1] = 14; });
    later(this, 4.8f, [this] { problemStep[1] = 15; });
    return true;
}

// --- The broom -------------------------------------------------------------------------------
namespace {
constexpr Vec2 kPatchSparkles[] = {{823.887451f, 86.400169f}, {324.506989f, 114.000214f}};
constexpr Vec2 kBroomReach{0, -180};
}  // namespace

bool Door_View::broomPickUp() {
    if (!broomIcon->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    Sprite* const tools[] = {broomTool};
    pickUpTool(1, 16, broomIcon, tools);
    broomTool->setVisible(true);
    startScrubLoop(scrubStep(1, 16));
    return true;
}

// Each patch is scrubbed on its own so that the floor dust under it goes with it;
// one move over both counts twice.
bool Door_View::broomScrub() {
    broomTool->setPosition(finger);
    broomHitBox->setPosition(finger + kBroomReach);
    const ScrubFamily& family = scrubStep(1, 16);
    for (size_t k = 1; k <= 2; ++k) {
        Sprite* const patch[] = {liquidPatches[k]};
        if (scrub(family, broomHitBox, patch) > 0) {
            const int lowered = static_cast<int>(floorDusts[k]->getOpacity() + family.change);
            floorDusts[k]->setOpacity(static_cast<uint8_t>(std::max(lowered, 0)));
        }
    }
    return true;
}

bool Door_View::broomPatches() {
    for (size_t k = 1; k <= 2; ++k) {
        finishTarget(liquidPatches[k], kPatchSparkles[k - 1], 0.5f, floorDustMarkers[k]);
    }
    return true;
}

bool Door_View::broomDone() {
    if (!completionReached(scrubStep(1, 16))) {
        return false;
    }
    problemStep[1] = 17;
    for (size_t k = 1; k <= 2; ++k) {
        liquidPatches[k]->setOpacity(0);
        floorDustMarkers[k]->setVisible(false);
        floorDustMarkers[k]->stopAllActions();
        floorDustMarkers[k]->setPosition(layout::at(kTargetParking));
    }
    broomHitBox->setPosition(layout::at(kTargetParking));
    broomTool->runAction(engine::Sequence::create(engine::EaseBackInOut::create(engine::MoveTo::create(1, toolHome)),
                                                  engine::Hide::create()));
    showLater(broomIcon, 1);
    audio()->stopEffect(broomLoopId);
    slideBy(toiletBarFrame, 1, kSlide, false);
    slideBy(floorDustBar, 1, kSlide, false);
    showLater(broomLock, 2.5f);
    flyBadge(broomBadge, broomLock, 1, 1, 0.5f);
    later(this, 1.5f, [] { sound::play("character give star.mp3"); });
    unlockBurst(netLock, 2.5f);
    netLock->runAction(engine::Sequence::create(engine::DelayTime::create(2.5f), engine::Hide::create()));
    showLater(netItemMarkers[1], 2.5f);
    scheduleOnce(&DV::Etc_Method, 1);
    hintPointA = {62.197014f, 326.400299f};
    hintPointB = {470.535187f, 308.400299f};
    later(this, 2.5f, [this] { GenRightPointer_Method(1); });
    later(this, 2.6f, [this] { problemStep[1] = 18; });
    return true;
}

// --- The net ---------------------------------------------------------------------------------
namespace {
constexpr Vec2 kNetReach{55, 80};
constexpr Vec2 kCatchRest{167.661865f, 421.200317f};
constexpr Vec2 kNetRest{286.647797f, 451.200348f};
constexpr Vec2 kCatchFullRest{355.154877f, 522.000366f};

}  // namespace

bool Door_View::netPickUp() {
    if (!netIcon->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    Sprite* const tools[] = {netBack, netFront};
    pickUpTool(1, 19, netIcon, tools);
    netBack->setVisible(true);
    netFront->setVisible(true);
    return true;
}

// From the second pick-up on the net carries its catch, which has a home of its own.
bool Door_View::netPickUpWithCatch() {
    if (!netIcon->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    Sprite* const tools[] = {netBack, netFront, netCatch};
    pickUpTool(1, 22, netIcon, tools);
    for (Sprite* sprite : tools) {
        sprite->setVisible(true);
    }
    toolHome2 = netCatch->getPosition();
    return true;
}

// The full net rests beside the tub and is taken from there, not from the panel.
bool Door_View::netPickUpResting() {
    if (!netBack->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    problemStep[1] = 25;
    hintHand->stopAllActions();
    hintHand->setVisible(false);
    sound::play("button_touch123.mp3");
    for (Sprite* sprite : {netBack, netFront, netCatch}) {
        sprite->stopAllActions();
    }
    toolHome = netBack->getPosition();
    toolHome2 = netCatch->getPosition();
    return true;
}

void Door_View::carryNet(bool withCatch) {
    netBack->setPosition(finger);
    netFront->setPosition(finger);
    netHitBox->setPosition(finger + kNetReach);
    if (withCatch) {
        netCatch->setPosition(finger + kNetReach);
    }
}

bool Door_View::netFirstCatch() {
    carryNet(false);
    if (!dropsOn(netHitBox, netItemMarkers[1])) {
        return false;
    }
    problemStep[1] = 20;
    netItemMarkers[1]->setVisible(false);
    netItemMarkers[1]->setPosition(layout::at(kTargetParking));
    sound::play("open_the_popup.mp3");
    later(this, 1, [] { sound::play("trees_shake2.mp3"); });
    for (Sprite* net : {netBack, netFront}) {
        net->runAction(engine::Sequence::create(jumpTo(1, {475.830902f, 216.000259f}, 100),
                                                engine::MoveBy::create(1, {-200, 0}), flyTo(toolHome, 1),
                                                engine::Hide::create()));
    }
    netCatch->runAction(
        engine::Sequence::create(engine::DelayTime::create(1),
                                 engine::Spawn::create(engine::MoveBy::create(1, {-200, 0}), engine::FadeIn::create(1)),
                                 flyTo(layout::at(kCatchRest), 1), engine::Hide::create()));
    tubItems[1]->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::FadeOut::create(1)));
    showLater(netIcon, 3);
    showLater(netItemMarkers[2], 3);
    scheduleOnce(&DV::Etc_Method, 2);
    hintPointA = {62.197014f, 326.400299f};
    hintPointB = {279.436523f, 315.600281f};
    later(this, 3, [this] { GenRightPointer_Method(1); });
    later(this, 3.1f, [this] { problemStep[1] = 21; });
    return true;
}

bool Door_View::netSecondCatch() {
    carryNet(true);
    if (!dropsOn(netHitBox, netItemMarkers[2])) {
        return false;
    }
    problemStep[1] = 23;
    netItemMarkers[2]->setVisible(false);
    netItemMarkers[2]->setPosition(layout::at(kTargetParking));
    sound::play("open_the_popup.mp3");
    later(this, 1, [] { sound::play("trees_shake2.mp3"); });
    // The full net comes to rest beside the tub, shown, where it is taken again.
    for (Sprite* net : {netBack, netFront}) {
        net->runAction(engine::Sequence::create(jumpTo(1, {271.211113f, 290.400299f}, 100),
                                                engine::MoveBy::create(1, {-200, 0}), flyTo(layout::at(kNetRest), 1)));
    }
    netCatch->runAction(engine::Sequence::create(jumpTo(1, {327.99984f, 364.800293f}, 100),
                                                 engine::MoveBy::create(1, {-200, 0}),
                                                 flyTo(layout::at(kCatchFullRest), 1)));
    tubItems[2]->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::FadeOut::create(1)));
    tubSmell->runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::Hide::create()));
    for (Sprite* bin : {dustbinBack, dustbinFront}) {
        slideBy(bin, 3, -kSlide, true);
    }
    scheduleOnce(&DV::ToolCome_Sound, 3);
    scheduleOnce(&DV::Etc_Method, 2);
    hintPointA = {312.788666f, 493.200348f};
    hintPointB = {921.239624f, 166.800217f};
    later(this, 4, [this] { GenRightPointer_Method(1); });
    later(this, 4.1f, [this] { problemStep[1] = 24; });
    return true;
}

bool Door_View::netEmpty() {
    carryNet(true);
    if (!dropsOn(netHitBox, dustbinFront)) {
        return false;
    }
    problemStep[1] = 26;
    netHitBox->setVisible(false);
    netHitBox->setPosition(layout::at(kTargetParking));
    sound::play("open_the_popup.mp3");
    later(this, 1, [] { sound::play("trees_shake2.mp3"); });
    for (Sprite* net : {netBack, netFront}) {
        net->runAction(engine::Sequence::create(jumpTo(1, {745.464905f, 86.400169f}, 100), engine::DelayTime::create(1),
                                                flyTo(netIcon->getPosition(), 1), engine::Hide::create()));
    }
    netCatch->runAction(engine::Sequence::create(
        jumpTo(1, {816.676208f, 151.200256f}, 100),
        engine::Spawn::create(jumpTo(1, {940.169189f, 188.000214f}, 250), engine::ScaleTo::create(1, 0.5f)),
        engine::Hide::create()));
    for (Sprite* bin : {dustbinBack, dustbinFront}) {
        bin->runAction(engine::Sequence::create(engine::DelayTime::create(2),
                                                engine::EaseBackIn::create(engine::MoveBy::create(1, {kSlide, 0}))));
    }
    showLater(netIcon, 3);
    showLater(netLock, 4.5f);
    flyBadge(netBadge, netLock, 3, 1, 0.5f);
    later(this, 3.5f, [] { sound::play("character give star.mp3"); });
    unlockBurst(sprayLock, 4.5f);
    sprayLock->runAction(engine::Sequence::create(engine::DelayTime::create(4.5f), engine::Hide::create()));
    for (size_t k = 1; k < sprayMarkers.size(); ++k) {
        showLater(sprayMarkers[k], 4.5f);
    }
    scheduleOnce(&DV::ThrowTrash_Sound, 1);
    scheduleOnce(&DV::ToolBack_Sound, 2);
    scheduleOnce(&DV::Dustbin_Particle, 2);
    hintPointA = {73.915314f, 190.800217f};
    hintPointB = {292.957672f, 196.800217f};
    later(this, 4.5f, [this] { GenRightPointer_Method(1); });
    later(this, 4.6f, [this] { problemStep[1] = 27; });
    return true;
}

// --- The spray bottle ------------------------------------------------------------------------
namespace {
constexpr Vec2 kSprayBottleAt[] = {{241.577362f, 178.800201f}, {573.295776f, 145.200241f}};
constexpr Vec2 kSprayMistAt[] = {{261.323853f, 248.800232f}, {589.845154f, 210.000259f}};

/// The spraying: a jump to the spot, four toggles 0.25 s apart (starting with
/// a hide when `hideFirst`), the flight home and a hide.
engine::Action* spraying(Vec2 to, bool hideFirst, Vec2 home) {
    std::vector<engine::FiniteTimeAction*> steps{jumpTo(1, to, 100)};
    for (int toggle = 0; toggle < 4; ++toggle) {
        steps.push_back(engine::DelayTime::create(0.25f));
        const bool hide = (toggle % 2 == 0) == hideFirst;
        steps.push_back(hide ? static_cast<engine::FiniteTimeAction*>(engine::Hide::create()) : engine::Show::create());
    }
    steps.push_back(flyTo(home, 1));
    steps.push_back(engine::Hide::create());
    return engine::Sequence::create(steps);
}
}  // namespace

bool Door_View::sprayPickUp() {
    if (!sprayIcon->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    pickUpTool(1, 28, sprayIcon, std::span(sprayBottleTool).subspan(1));
    sprayBottleTool[1]->setVisible(true);
    return true;
}

// Both spots are tested in the same move, so one move over both rings sprays both.
bool Door_View::sprayMove() {
    for (Sprite* frame : std::span(sprayBottleTool).subspan(1)) {
        frame->setPosition(finger);
    }
    constexpr Method kSparkles[] = {&DV::GreenSpray_Particle1, &DV::GreenSpray_Particle2};
    for (size_t k = 1; k <= 2; ++k) {
        if (spraySpotState[k] != 0 || !dropsOn(sprayBottleTool[1], sprayMarkers[k])) {
            continue;
        }
        problemStep[1] = 29;
        spraySpotState[k] = 1;
        sprayMarkers[k]->setVisible(false);
        sprayMarkers[k]->setPosition(layout::at(kTargetParking));
        sound::play("open_the_popup.mp3");
        sprayBottleTool[1]->runAction(spraying(kSprayBottleAt[k - 1], true, toolHome));
        sprayBottleTool[2]->runAction(spraying(kSprayBottleAt[k - 1], false, toolHome));
        sprayMist->runAction(spraying(kSprayMistAt[k - 1], false, toolHome));
        sprayMarks[k]->runAction(
            engine::Sequence::create(engine::DelayTime::create(1), engine::FadeTo::create(1, 255)));
        showLater(sprayIcon, 3);
        scheduleOnce(&DV::Spray_Sound, 1);
        scheduleOnce(kSparkles[k - 1], 2);
        later(this, 3.1f, [this] { problemStep[1] = 27; });
    }
    return true;
}

bool Door_View::sprayDone() {
    if (spraySpotState[1] != 1 || spraySpotState[2] != 1) {
        return false;
    }
    spraySpotState[1] = spraySpotState[2] = 2;
    problemStep[1] = 30;
    showLater(sprayLock, 4.7f);
    flyBadge(sprayBadge, sprayLock, 3.2f, 1, 0.5f);
    slideBy(toiletBarFrame, 3.7f, -kSlide, false);
    later(this, 3.7f, [] { sound::play("character give star.mp3"); });
    unlockBurst(spongeLock, 4.7f);
    spongeLock->runAction(engine::Sequence::create(engine::DelayTime::create(4.7f), engine::Hide::create()));
    for (size_t k = 1; k < spongeMarkers.size(); ++k) {
        showLater(spongeMarkers[k], 4.7f);
    }
    scheduleOnce(&DV::Etc_Method, 2);
    hintPointA = {66.704048f, 69.600182f};
    hintPointB = {290.253418f, 219.60025f};
    later(this, 4.7f, [this] { GenRightPointer_Method(1); });
    later(this, 3.15f, [this] { problemStep[1] = 30; });
    later(this, 4.8f, [this] { problemStep[1] = 31; });
    return true;
}
