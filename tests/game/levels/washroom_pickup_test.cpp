// Every tool and carried item of the four washroom problems goes through the
// one pick-up path. Each row brings its problem to the step that offers the
// tool (the counter set, its panel slot or close-up brought on-screen as the
// steps before it would) and then plays it with the finger:
//
//   - a let-go before the job is done, and a new pick-up 0.2 s later, keep
//     the tool in the hand: shown, not flying home, its thumbnail or twin
//     hidden, no hint hand;
//   - the back key pressed while the tool is held opens the exit pop-up,
//     which cuts the finger off; after No the tool is home, its loop silent,
//     and a new finger 200 units away does not move it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "bots/Finger.h"
#include "engine/input/KeyCode.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/washroom/Door_View.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;
using DV = Door_View;
using Effect = eng::AudioRecorder::EffectState;
using Nodes = std::vector<eng::Node*>;

// Plays each carried item of the washroom through a pick-up, an early let-go and an interruption,
// all driven from one table. A row holds lambdas, not nodes, because the nodes exist only once a
// Visit has built its own host and view. Visit enters the level until the row's problem is drawn,
// lets its start pass, sets the counter and runs the row's preparation. The tests then press what
// grab finds, move in layer coordinates turned into screen points, and ask inHand, held and
// standIn how the view took it. Problem_Var is a global that outlives a Visit, so each row checks
// it first.
struct ToolRow {
    const char* name;
    int problem;
    int ready;                                   // the counter's value that offers the tool
    std::function<eng::Node*(DV&)> grab;         // what the finger presses on
    std::function<Nodes(DV&)> held;              // what follows the finger, the tool first
    std::function<eng::Node*(DV&)> standIn;      // the thumbnail or twin hidden while held, or null
    std::function<bool(const DV&)> inHand;       // whether the problem holds the tool
    unsigned DV::*loop = nullptr;                // the tool's loop sound, if any
    std::function<void(DV&)> prepare = nullptr;  // what the steps before it would have shown
    eng::Vec2 away{512, 740};                    // a layer point where the tool meets no target
};

// The held value of a panel tool's counter.
std::function<bool(const DV&)> counterAt(int problem, int value) {
    // Both numbers are captured by value, so the returned check can outlive this call. In the
    // table the value is the row's ready value plus one: the air spray is offered at 6 and held at
    // 7, so taking a tool moves the counter up by one and an early let-go has to move it off
    // again.
    return [problem, value](const DV& view) { return view.problemStep[static_cast<size_t>(problem)] == value; };
}

// A panel slot still waiting off-screen left slides in, as its step would slide it.
void slideIn(eng::Node* node) {
    // Only a negative x is moved, so a node already on screen stays put and a second call changes
    // nothing: -202 becomes 298, and 298 stays 298. The position is set at once, with no action
    // left running that could disturb the later checks for stillness.
    if (node->getPosition().x < 0) {
        node->setPositionX(node->getPosition().x + 500);
    }
}

// A closed close-up is a visible layer scaled to 0, so the scale alone opens it. This must happen
// before a node inside is pressed: at scale 0 all the layer's content falls on one point and a
// node's centre on screen says nothing about its real place.
void open(eng::Layer* closeUp) { closeUp->setScale(1); }

// clang-format off
const std::vector<ToolRow>& rows() {
    // Built on the first call and shared by the tests, which keep references into it. Fields left
    // out at the end of a row take their defaults: no loop, no preparation, and {512, 740} as the
    // point away from targets. The order inside held matters, since entry 0 is the one compared
    // with the tool's home and entries 0 and 1 decide whether the tool counts as shown. The
    // drawing-order test uses row 0 for its visit.
    static const std::vector<ToolRow> kRows = {
        {"air spray", 1, 6, [](DV& v) { return v.airSprayIcon; },
         [](DV& v) { return Nodes{v.airSprayTool[1], v.airSprayTool[2], v.airSprayMist}; },
         [](DV& v) { return v.airSprayIcon; }, counterAt(1, 7), &DV::sprayLoopId},
        {"garbage", 1, 9, [](DV& v) { return v.garbage[1]; }, [](DV& v) { return Nodes{v.garbage[1]}; },
         nullptr, [](const DV& v) { return v.garbageState[1] == 1; }},
        {"liquid", 1, 11, [](DV& v) { return v.liquidIcon; }, [](DV& v) { return Nodes{v.liquidBottleTool[1]}; },
         [](DV& v) { return v.liquidIcon; }, counterAt(1, 12), nullptr, [](DV& v) { slideIn(v.liquidIcon); }},
        {"broom", 1, 15, [](DV& v) { return v.broomIcon; }, [](DV& v) { return Nodes{v.broomTool}; },
         [](DV& v) { return v.broomIcon; }, counterAt(1, 16), &DV::broomLoopId, [](DV& v) { slideIn(v.broomIcon); }},
        {"net", 1, 18, [](DV& v) { return v.netIcon; }, [](DV& v) { return Nodes{v.netBack, v.netFront}; },
         [](DV& v) { return v.netIcon; }, counterAt(1, 19), nullptr, [](DV& v) { slideIn(v.netIcon); }},
        {"net with its catch", 1, 21, [](DV& v) { return v.netIcon; },
         [](DV& v) { return Nodes{v.netBack, v.netFront, v.netCatch}; }, [](DV& v) { return v.netIcon; },
         counterAt(1, 22), nullptr, [](DV& v) { slideIn(v.netIcon); }},
        {"full net", 1, 24, [](DV& v) { return v.netBack; },
         [](DV& v) { return Nodes{v.netBack, v.netFront, v.netCatch}; }, nullptr, counterAt(1, 25), nullptr,
         [](DV& v) { v.netBack->setVisible(true); v.netFront->setVisible(true); }},
        {"spray bottle", 1, 27, [](DV& v) { return v.sprayIcon; }, [](DV& v) { return Nodes{v.sprayBottleTool[1]}; },
         [](DV& v) { return v.sprayIcon; }, counterAt(1, 28), nullptr, [](DV& v) { slideIn(v.sprayIcon); }},
        {"sponge", 1, 31, [](DV& v) { return v.spongeIcon; },
         [](DV& v) { return Nodes{v.spongeTool, v.spongeBubbles}; }, [](DV& v) { return v.spongeIcon; },
         counterAt(1, 32), &DV::spongeLoopId, [](DV& v) { slideIn(v.spongeIcon); }},
        {"fly spray", 1, 34, [](DV& v) { return v.flySprayIcon; }, [](DV& v) { return Nodes{v.flySprayTool}; },
         [](DV& v) { return v.flySprayIcon; }, counterAt(1, 35), nullptr, [](DV& v) { slideIn(v.flySprayIcon); },
         {700, 300}},
        {"foam", 1, 45, [](DV& v) { return v.foamIcon; },
         [](DV& v) { return Nodes{v.foamTool[1], v.foamTool[2], v.foamMist}; }, [](DV& v) { return v.foamIcon; },
         counterAt(1, 46), &DV::foamLoopId, [](DV& v) { slideIn(v.foamIcon); open(v.toiletCloseUp); }},
        {"brush", 1, 48, [](DV& v) { return v.brushIcon; },
         [](DV& v) { return Nodes{v.brushTool, v.brushBubbles, v.brushFoam}; }, [](DV& v) { return v.brushIcon; },
         counterAt(1, 49), &DV::brushLoopId, [](DV& v) { slideIn(v.brushIcon); open(v.toiletCloseUp); }},
        {"dirty duck 1", 1, 53, [](DV& v) { return v.dirtyDucks[1]; }, [](DV& v) { return Nodes{v.dirtyDucks[1]}; },
         nullptr, counterAt(1, 54)},
        {"dirty duck 2", 1, 56, [](DV& v) { return v.dirtyDucks[2]; }, [](DV& v) { return Nodes{v.dirtyDucks[2]}; },
         nullptr, counterAt(1, 57)},
        {"clean duck 1", 1, 59, [](DV& v) { return v.basketBack; }, [](DV& v) { return Nodes{v.cleanDucks[1]}; },
         nullptr, counterAt(1, 60), nullptr,
         [](DV& v) { for (eng::Node* n : {v.basketBack, v.basketFront, v.cleanDucks[1], v.cleanDucks[2]}) n->setPositionX(n->getPosition().x - 800); },
         {800, 450}},
        {"clean duck 2", 1, 62, [](DV& v) { return v.basketBack; }, [](DV& v) { return Nodes{v.cleanDucks[2]}; },
         nullptr, counterAt(1, 63), nullptr,
         [](DV& v) { for (eng::Node* n : {v.basketBack, v.basketFront, v.cleanDucks[1], v.cleanDucks[2]}) n->setPositionX(n->getPosition().x - 800); },
         {800, 450}},
        {"towel 1", 2, 8, [](DV& v) { return v.soakedTowels[1]; }, [](DV& v) { return Nodes{v.carriedTowels[1]}; },
         [](DV& v) { return v.soakedTowels[1]; }, [](const DV& v) { return v.towelState[1] == 1; }, nullptr, nullptr,
         {512, 450}},
        {"towel 2", 2, 8, [](DV& v) { return v.soakedTowels[2]; }, [](DV& v) { return Nodes{v.carriedTowels[2]}; },
         [](DV& v) { return v.soakedTowels[2]; }, [](const DV& v) { return v.towelState[2] == 1; }, nullptr, nullptr,
         {512, 450}},
        {"drain pipe", 2, 10, [](DV& v) { return v.drainPipe; }, [](DV& v) { return Nodes{v.drainPipe}; }, nullptr,
         counterAt(2, 11), nullptr, [](DV& v) { v.drainPipe->setPositionY(v.drainPipe->getPosition().y - 300); },
         {800, 600}},
        {"repair tube", 2, 17, [](DV& v) { return v.tubeIcon; }, [](DV& v) { return Nodes{v.tubeTool}; },
         [](DV& v) { return v.tubeIcon; }, counterAt(2, 18), nullptr,
         [](DV& v) { slideIn(v.tubeIcon); open(v.pipeRepairCloseUp); }, {800, 600}},
        {"tap core", 2, 24, [](DV& v) { return v.tapCore; }, [](DV& v) { return Nodes{v.tapCoreTool}; },
         [](DV& v) { return v.tapCore; }, counterAt(2, 25), nullptr, [](DV& v) { open(v.tapCloseUp); }, {800, 600}},
        {"tap screwdriver", 2, 27, [](DV& v) { return v.leakDriverIcon; },
         [](DV& v) { return Nodes{v.leakDriverTool[1]}; }, [](DV& v) { return v.leakDriverIcon; }, counterAt(2, 28),
         nullptr, [](DV& v) { slideIn(v.leakDriverIcon); open(v.tapCloseUp); }, {800, 600}},
        {"fan", 3, 6, [](DV& v) { return v.fanIcon; },
         [](DV& v) { return Nodes{v.fanParts[1], v.fanParts[2], v.fanParts[3]}; }, [](DV& v) { return v.fanIcon; },
         counterAt(3, 7), &DV::fanLoopId},
        {"extinguisher", 3, 9, [](DV& v) { return v.co2Icon; }, [](DV& v) { return Nodes{v.co2Tool, v.co2Spray}; },
         [](DV& v) { return v.co2Icon; }, counterAt(3, 10), &DV::extinguisherLoopId},
        {"cleaner", 3, 12, [](DV& v) { return v.cleanerIcon; },
         [](DV& v) { return Nodes{v.cleanerTool[1], v.cleanerTool[2]}; }, [](DV& v) { return v.cleanerIcon; },
         counterAt(3, 13), &DV::cleanerLoopId},
        {"paper", 3, 15, [](DV& v) { return v.paperIcon; }, [](DV& v) { return Nodes{v.paperTool}; },
         [](DV& v) { return v.paperIcon; }, counterAt(3, 16), &DV::paperLoopId},
        {"fire broom", 3, 18, [](DV& v) { return v.fireBroomIcon; }, [](DV& v) { return Nodes{v.fireBroomTool}; },
         [](DV& v) { return v.fireBroomIcon; }, counterAt(3, 19), &DV::fireBroomLoopId},
        {"box screwdriver, screws out", 3, 27, [](DV& v) { return v.boxDriverIcon; },
         [](DV& v) { return Nodes{v.boxDriverTool[1]}; }, [](DV& v) { return v.boxDriverIcon; }, counterAt(3, 28),
         nullptr, [](DV& v) { slideIn(v.boxDriverIcon); open(v.electricBoxCloseUp); }},
        {"box screwdriver, screws in", 3, 41, [](DV& v) { return v.boxDriverIcon; },
         [](DV& v) { return Nodes{v.boxDriverTool[1]}; }, [](DV& v) { return v.boxDriverIcon; }, counterAt(3, 42),
         nullptr, [](DV& v) { slideIn(v.boxDriverIcon); open(v.electricBoxCloseUp); }},
        {"new board", 3, 35, [](DV& v) { return v.cleanBoard; }, [](DV& v) { return Nodes{v.cleanBoard}; }, nullptr,
         counterAt(3, 36), nullptr,
         [](DV& v) { v.cleanBoard->setPositionY(v.cleanBoard->getPosition().y + 500); v.cleanBoard->setVisible(true); open(v.electricBoxCloseUp); }},
        {"cover", 3, 38, [](DV& v) { return v.coverBoard; }, [](DV& v) { return Nodes{v.coverBoard}; }, nullptr,
         counterAt(3, 39), nullptr, [](DV& v) { open(v.electricBoxCloseUp); }},
        {"plug", 3, 45, [](DV& v) { return v.plugsOut[1]; }, [](DV& v) { return Nodes{v.plugsOut[1]}; }, nullptr,
         [](const DV& v) { return v.plugInState[1] == 1; }, nullptr,
         [](DV& v) {
             // Plug 1 waits at its rest below the box, where the second screw pass brings it.
             v.plugsOut[1]->setPosition({546.25354f, 63.600178f});
             // The plug is both the node pressed and the only node carried, so the check that the
             // tool is shown rests on this node's own visibility.
             v.plugsOut[1]->setVisible(true);
             open(v.electricBoxCloseUp);
         }},
        {"hidden object", 4, 6, [](DV& v) { return v.hiddenObjects[1]; }, [](DV& v) { return Nodes{v.hiddenObjects[1]}; },
         nullptr, [](const DV& v) { return v.objectState[1] == 1; }, nullptr, nullptr, {700, 740}},
    };
    return kRows;
}
// clang-format on

// One row's visit: the problem drawn, its start played out, the tool offered.
struct Visit {
    // Each visit has a host of its own, so counters, actions and sounds of one row do not reach
    // the next. The view below is a plain pointer without ownership and is to be used only while
    // this host lives.
    std::unique_ptr<gametest::GameHost> host = std::make_unique<gametest::GameHost>();
    DV* view = nullptr;

    explicit Visit(const ToolRow& row) {
        // An entry draws its problem anew, so the level is entered until the wanted one comes up,
        // at most 50 times. The null test forces a first entry even when Problem_Var still holds
        // the right number from an earlier row; without it the view would stay null. If the draws
        // run out, the table tests stop at their check of Problem_Var.
        for (int entry = 0; entry < 50 && (view == nullptr || Problem_Var != row.problem); ++entry) {
            view = host->showLayer<DV>();
        }
        // The start of a problem writes the counter itself, so a ready value set before this wait
        // would be overwritten.
        host->advance(7);
        // Only the played problem's counter is changed; the other three keep the value the start
        // gave them.
        view->problemStep[static_cast<size_t>(row.problem)] = row.ready;
        // An empty function counts as false here, so rows without a preparation skip the call.
        if (row.prepare) {
            row.prepare(*view);
        }
        // One frame lets the view meet the new counter value and the moved nodes before a finger
        // comes down.
        host->frames(1);
    }
    // The table's points are in the layer's coordinates while the host takes screen points, so a
    // point has to pass through here before it is used as a touch.
    eng::Vec2 screen(eng::Vec2 layerPoint) const { return view->convertToWorldSpace(layerPoint); }
    // The finger goes down on the node's present centre and stays down; the caller has to move or
    // release it. The frame gives the view time to act on the touch before the test looks.
    void press(eng::Node* node) {
        host->press(host->centreOnScreen(node));
        host->frames(1);
    }
    void moveTo(eng::Vec2 layerPoint) {
        host->move(screen(layerPoint));
        host->frames(1);
    }
};

TEST(WashroomPickUp, EveryToolTakenAgainRightAfterAnEarlyLetGoStaysInTheHandShownAndStill) {
    for (const ToolRow& row : rows()) {
        SCOPED_TRACE(row.name);
        Visit visit(row);
        // An ASSERT leaves the whole test and not just this row, so the later rows are not played
        // after it fails. The EXPECT checks further down let the loop go on, and the trace names
        // the row.
        ASSERT_EQ(Problem_Var, row.problem);
        DV& view = *visit.view;

        visit.press(row.grab(view));
        ASSERT_TRUE(row.inHand(view)) << "first pick-up";
        // The point is chosen to meet no target. Touching one could move the job forward, and the
        // let-go would then no longer be an early one.
        visit.moveTo(row.away);
        visit.host->release(visit.screen(row.away));
        visit.host->frames(1);
        ASSERT_FALSE(row.inHand(view)) << "let go early";

        visit.host->advance(0.2f);
        // The node is looked up and its centre worked out again, because an item that is carried
        // itself, such as the garbage, may be partway home by now.
        visit.press(row.grab(view));
        ASSERT_TRUE(row.inHand(view)) << "taken again";
        for (eng::Node* node : row.held(view)) {
            // Plain sprites give null in the cast and are passed over. Particle nodes have to be
            // emitting again, as being in the hand and visible would not show that their mist was
            // restarted.
            if (auto* mist = dynamic_cast<eng::ParticleSystem*>(node); mist != nullptr) {
                EXPECT_TRUE(mist->isActive()) << "its mist or bubbles stay stopped";
            }
        }
        // A second point, different from the first, makes this a real move: {512, 740} becomes
        // {482, 720}.
        const eng::Vec2 there = row.away + eng::Vec2{-30, -20};
        visit.moveTo(there);
        // The places are noted after the move has had its frame, so the finger's own pull is
        // already in them.
        const Nodes held = row.held(view);
        std::vector<eng::Vec2> places;
        for (const eng::Node* node : held) {
            places.push_back(node->getPosition());
        }
        // No finger event is sent during this time, so a node that shifts by 0.01 or more is being
        // moved by something other than the hand.
        visit.host->advance(0.6f);

        EXPECT_TRUE(row.inHand(view));
        for (size_t k = 0; k < held.size(); ++k) {
            EXPECT_LT(held[k]->getPosition().distance(places[k]), 0.01f) << "held node " << k << " flies";
        }
        // A tool made of two pictures passes with either of them showing. The size test keeps a
        // tool with a single node from reading past the end of the list.
        const bool shown = held[0]->isVisible() || (held.size() > 1 && held[1]->isVisible());
        EXPECT_TRUE(shown) << "the tool in the hand is hidden";
        if (row.standIn) {
            EXPECT_FALSE(row.standIn(view)->isVisible()) << "its thumbnail or twin shows";
        }
        EXPECT_FALSE(view.hintHand->isVisible()) << "the hint runs while the tool is held";
    }
}

// Here the finger is still down when the pop-up opens, so the tool must get home without a normal
// let-go.
TEST(WashroomPickUp, EveryToolHeldWhenTheExitPopUpCutsTheFingerOffGoesHomeAndStaysThere) {
    for (const ToolRow& row : rows()) {
        SCOPED_TRACE(row.name);
        Visit visit(row);
        ASSERT_EQ(Problem_Var, row.problem);
        DV& view = *visit.view;
        gametest::GameHost& host = *visit.host;

        visit.press(row.grab(view));
        ASSERT_TRUE(row.inHand(view));
        // A copy taken right after the pick-up. toolHome is one field of the view and not one per
        // tool, so the value that belongs to this pick-up is kept for the comparison at the end.
        const eng::Vec2 home = view.toolHome;
        visit.moveTo(row.away);
        // The key's release alone opens the pop-up, so no key press is sent before it. The tool's
        // finger has not been lifted.
        host.keyRelease(eng::KeyCode::Back);
        host.frames(2);
        const eng::Node* no = bots::topmostOnScreen(host, "Exit_PopUp_NO.png");
        ASSERT_NE(no, nullptr) << "the exit pop-up did not open";
        host.tap(host.centreOnScreen(no));
        // The first finger lifts only after No has been tapped. This late release must neither
        // take the tool again nor disturb its way home, which gets 0.6 s to finish.
        host.release(visit.screen(row.away));
        host.advance(0.6f);

        EXPECT_FALSE(row.inHand(view));
        eng::Node* tool = row.held(view)[0];
        EXPECT_LT(tool->getPosition().distance(home), 0.5f) << "not home";
        // The field is a pointer to member, so the sound's id is read from the view at this
        // moment. Any state other than Playing passes.
        if (row.loop != nullptr) {
            EXPECT_NE(host.audio().effectState(view.*row.loop), Effect::Playing) << "its loop plays on";
        }
        // A new finger 200 units away from the tool leaves it where it is.
        const eng::Vec2 rest = tool->getPosition();
        // This point is in screen units, while rest is the tool's position inside its parent; the
        // two are not compared with each other.
        const eng::Vec2 elsewhere = host.centreOnScreen(tool) + eng::Vec2{200, 0};
        host.press(elsewhere);
        host.frames(1);
        // The press alone might leave the tool still even if the view thought it was held, so the
        // finger also moves by {30, 30}: a hold that had not ended would carry the tool along.
        host.move(elsewhere + eng::Vec2{30, 30});
        host.frames(1);
        host.release(elsewhere + eng::Vec2{30, 30});
        host.frames(1);
        EXPECT_LT(tool->getPosition().distance(rest), 0.01f) << "a new finger drags it";
    }
}

}  // namespace

namespace {

// A finished job's ready value comes back for a moment (50 ms) before the next
// one: its tool is not taken then, having no part left to work.
TEST(WashroomPickUp, AToolWhoseJobIsDoneIsNotTakenInTheMomentItsReadyValueComesBack) {
    // The icon and the job are given as a member pointer and a function because no view exists yet
    // when the table is built. The span looks into the view's own array, so writing through it
    // changes the state the game reads.
    struct Case {
        const char* name;
        int problem;
        int ready;
        eng::Sprite* DV::*icon;
        std::function<std::span<int>(DV&)> job;
    };
    const Case cases[] = {
        {"liquid", 1, 11, &DV::liquidIcon, [](DV& v) { return std::span<int>(v.liquidSpotState); }},
        {"spray bottle", 1, 27, &DV::sprayIcon, [](DV& v) { return std::span<int>(v.spraySpotState); }},
        {"fly spray", 1, 34, &DV::flySprayIcon, [](DV& v) { return std::span<int>(v.flyGroupState); }},
        {"repair tube", 2, 17, &DV::tubeIcon, [](DV& v) { return std::span<int>(v.crackState); }},
        {"box screwdriver", 3, 27, &DV::boxDriverIcon, [](DV& v) { return std::span<int>(v.screwOutState); }},
        {"box screwdriver again", 3, 41, &DV::boxDriverIcon, [](DV& v) { return std::span<int>(v.screwInState); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Visit reads only the problem, the ready value and the preparation, so the four empty
        // functions are never called. The preparation is left out too, which is why the icon is
        // slid in below.
        ToolRow row{c.name, c.problem, c.ready, nullptr, nullptr, nullptr, nullptr};
        Visit visit(row);
        DV& view = *visit.view;
        eng::Sprite* icon = view.*c.icon;
        slideIn(icon);
        std::span<int> job = c.job(view);
        // Parts are counted from 1, so entry 0 is left alone. The value 2 stands for a part
        // already worked and 0 for one still to do.
        std::fill(job.begin() + 1, job.end(), 2);
        visit.host->audio().clearCalls();
        visit.press(icon);
        // Counter and sound are checked together: the refused press must leave the ready value as
        // it is and make no click. The recorder was cleared just before the press, so sounds of
        // the start do not count.
        EXPECT_EQ(view.problemStep[static_cast<size_t>(c.problem)], c.ready);
        EXPECT_TRUE(visit.host->audio().effectsPlayed().empty());
        // The finger is lifted so that the next press is a touch of its own and not part of the
        // refused one.
        visit.host->release(visit.host->centreOnScreen(icon));
        // With a part left, the same press takes it.
        job[1] = 0;
        // For the liquid this takes the counter from 11 to 12, the value its row in the big table
        // calls held. It shows that the refusal came from the finished parts and not from a press
        // that missed.
        visit.press(icon);
        EXPECT_EQ(view.problemStep[static_cast<size_t>(c.problem)], c.ready + 1);
    }
}

// The sponge's and the brush's bubbles draw under their tool, and the air
// spray's mist above the tool panels.
TEST(WashroomPickUp, BubblesDrawUnderTheirToolAndTheAirSprayMistAboveThePanels) {
    Visit visit(rows()[0]);
    DV& view = *visit.view;
    const std::vector<eng::Node*> drawn = visit.host->allNodes();
    // The result is the node's index in the drawing list, and a higher index is drawn later and so
    // on top. A node missing from the list would get the list's size, which counts as later than
    // all others.
    auto order = [&drawn](const eng::Node* node) {
        return std::find(drawn.begin(), drawn.end(), node) - drawn.begin();
    };
    EXPECT_LT(order(view.spongeBubbles), order(view.spongeTool));
    EXPECT_LT(order(view.brushBubbles), order(view.brushTool));
    // The casts give the list one element type, which the loop needs to deduce it.
    for (const eng::Node* panel :
         {static_cast<eng::Node*>(view.airSprayFrame), static_cast<eng::Node*>(view.airSprayIcon),
          static_cast<eng::Node*>(view.toolPanelFrames[1]), static_cast<eng::Node*>(view.spongeIcon)}) {
        EXPECT_GT(order(view.airSprayMist), order(panel));
    }
    // Together with the loop above this places the mist between two layers: over the panels, but
    // under the spray tool itself.
    EXPECT_LT(order(view.airSprayMist), order(view.airSprayTool[1]));
}

}  // namespace
