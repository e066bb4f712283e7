// The washroom's fire room and electric box, step by step through touches:
// the timed start, the extinguisher over the fires, the paper's dust puffs,
// the early releases, the switches, the screws and the plugs. Each test
// enters the level until it draws the fire room, then plays up to the step it
// checks, or puts the counter there and the nodes the earlier steps would
// have moved.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/media/AudioRecorder.h"
#include "engine/media/Texture.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/washroom/Door_View.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;
using Effect = eng::AudioRecorder::EffectState;
using DV = Door_View;

constexpr double kFrame = 1.0 / 60;
// Where the tools work from the finger: the extinguisher's spray, the screwdriver's tip, a plug's pins.
constexpr eng::Vec2 kSprayReach{-150, 50};
constexpr eng::Vec2 kDriverTip{80, -40};
constexpr eng::Vec2 kPlugReach{0, 30};
constexpr eng::Vec2 kPlugRests[] = {{546.25354f, 63.600178f}, {646.25354f, 63.600178f}, {446.197144f, 63.600178f}};

struct FireTest : ::testing::Test {
    gametest::GameHost host;
    Door_View* view = nullptr;
    double start = 0;  // the recorder's clock when the problem was entered

    void SetUp() override {
        host.launch();
        LEVELNO = 4;
        for (int entry = 0; entry < 50 && Problem_Var != 3; ++entry) {
            view = host.showLayer<Door_View>();
        }
        ASSERT_EQ(Problem_Var, 3);
        start = host.audio().now();
        host.frames(2);
    }
    int step() const { return view->problemStep[3]; }
    eng::Vec2 screen(eng::Vec2 roomPoint) const { return view->convertToWorldSpace(roomPoint); }
    eng::Vec2 screenOf(const eng::Node* node) const { return host.centreOnScreen(node); }
    void waitStep(int value, float seconds = 6) {
        ASSERT_TRUE(host.runUntil([this, value] { return step() == value; }, seconds))
            << "step " << step() << " waiting for " << value;
    }
    void press(eng::Vec2 at) {
        host.press(at);
        host.frames(1);
    }
    void moveTo(eng::Vec2 at) {
        host.move(at);
        host.frames(1);
    }
    void release(eng::Vec2 at) {
        host.release(at);
        host.frames(1);
    }
    void tap(const eng::Node* node) {
        host.tap(screenOf(node));
        host.frames(1);
    }
    int countOf(const std::string& effect) {
        int count = 0;
        for (const std::string& played : host.audio().effectsPlayed()) {
            count += played == effect ? 1 : 0;
        }
        return count;
    }
    int particlesOf(const std::string& plist) const {
        int count = 0;
        for (eng::Node* node : host.allNodes()) {
            auto* particle = dynamic_cast<eng::ParticleSystem*>(node);
            count += particle != nullptr && particle->getPlistName() == plist ? 1 : 0;
        }
        return count;
    }
    // The room's tools are ready from 2.9 s; a test then puts the counter at the tool it checks.
    void readyAt(int ready) {
        waitStep(6, 4);
        view->problemStep[3] = ready;
    }
    // The box opened by its tap, its switches then ready.
    void openBox() {
        readyAt(21);
        tap(view->boxTapTarget);
        waitStep(23, 2);
        host.advance(0.5f);
    }
    void tapAll(DV::Sprites& items) {
        for (size_t k = 1; k <= 3; ++k) {
            tap(items[k]);
        }
    }
    // Switches off and plugs out, up to the screwdriver's first pass.
    void toFirstScrews() {
        openBox();
        tapAll(view->switchesOn);
        waitStep(25, 2);
        tapAll(view->plugsIn);
        waitStep(27, 4);
        host.advance(0.5f);
    }
    // The screwdriver picked up and moved so that its tip meets `marker`, not released.
    void driverOnto(const eng::Sprite* marker) {
        press(screenOf(view->boxDriverIcon));
        moveTo(screen(marker->getPosition() - kDriverTip));
    }
    // The loose plugs back at their places, ready to be carried to the sockets.
    void toPlugsBack() {
        openBox();
        view->problemStep[3] = 45;
        for (size_t k = 1; k <= 3; ++k) {
            view->plugsOut[k]->setPosition(kPlugRests[k - 1]);
            view->plugsOut[k]->setVisible(true);
        }
    }
};

TEST_F(FireTest, TheStartSlidesThePanelInWithOneSoundPerSlotAndReadiesTheFanAt2_9s) {
    EXPECT_EQ(step(), 5);
    EXPECT_FALSE(view->fanLock->isVisible());
    for (const eng::Sprite* lock : {view->co2Lock, view->cleanerLock, view->paperLock, view->fireBroomLock}) {
        EXPECT_TRUE(lock->isVisible());
    }
    // Before 2.9 s nothing but the top buttons answers: the fan has landed but is not ready.
    host.advance(2.5f);
    tap(view->fanIcon);
    EXPECT_EQ(step(), 5);
    waitStep(6, 1);
    EXPECT_NEAR(host.audio().now() - start, 2.9 + kFrame, 2 * kFrame);

    // Exactly five slide sounds, one as each slot starts, 0.2 s apart from 1 s.
    std::vector<double> times;
    for (const eng::AudioRecorder::Call& call : host.audio().callsOf("playEffect")) {
        if (call.file == "Pachhu_gayu.mp3") times.push_back(call.time - start);
    }
    host.advance(2);
    ASSERT_EQ(times.size(), 5u);
    EXPECT_EQ(countOf("Pachhu_gayu.mp3"), 5);
    for (size_t k = 0; k < times.size(); ++k) {
        EXPECT_NEAR(times[k], 1.0 + 0.2 * static_cast<double>(k), 2 * kFrame) << "sound " << k + 1;
    }
    // The unlock burst of 2.8 s stands on the fan's slot, which has arrived by then.
    ASSERT_NE(view->burstParticle, nullptr);
    EXPECT_EQ(view->burstParticle->getPlistName(), "success.plist");
    EXPECT_NEAR(view->burstParticle->getPosition().x, 100, 0.01);
    EXPECT_NEAR(view->burstParticle->getPosition().y, 594, 0.01);
    EXPECT_EQ(host.audio().effectState(view->fireLoopId), Effect::Playing);
}

// The box's tap target is invisible: the room picture itself must show the
// closed box there, or a child has nothing to tap when the hint points at it.
TEST_F(FireTest, TheRoomPictureShowsTheClosedBoxUnderItsTapTarget) {
    eng::Texture* room = view->fireRoomBg->getTexture();
    ASSERT_NE(room, nullptr);
    ASSERT_FALSE(room->isPlaceholder());
    const std::span<const uint8_t> pixels = room->getPixels();
    const int wide = room->getPixelsWide();
    const int high = room->getPixelsHigh();
    // A room point in the picture's pixels, from its top-left corner.
    auto brightnessAt = [&](eng::Vec2 point) {
        const eng::Vec2 corner = view->fireRoomBg->getPosition() - eng::Vec2(wide / 2.0f, high / 2.0f);
        const int x = static_cast<int>(point.x - corner.x);
        const int y = high - 1 - static_cast<int>(point.y - corner.y);
        EXPECT_TRUE(x >= 0 && x < wide && y >= 0 && y < high);
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(wide) + static_cast<size_t>(x)) * 4];
        return p[0] + p[1] + p[2];
    };
    const eng::Rect target = view->boxTapTarget->getBoundingBox();
    const eng::Vec2 wall{target.getMinX() - 150, target.getMidY()};
    for (const eng::Vec2 inside :
         {eng::Vec2(target.getMinX() + 2, target.getMidY()), eng::Vec2(target.getMaxX() - 2, target.getMinY() + 2),
          eng::Vec2(target.getMidX(), target.getMaxY() - 2)}) {
        EXPECT_LT(brightnessAt(inside), brightnessAt(wall) - 60) << inside.x << "," << inside.y;
    }
}

// One hit box position must never meet two targets of one job (one move, one
// target, as the tools are laid out), nor one tap take two things. The screw
// rings may touch: a pick-up takes one screw whatever the tip meets.
TEST_F(FireTest, NoToolPlaceMeetsTwoTargetsAndNoTapTakesTwoThings) {
    struct Group {
        const char* what;
        std::vector<const eng::Sprite*> targets;
        const eng::Sprite* tool;  // its box; null for a finger's tap
    };
    auto family = [](const DV::Sprites& sprites) {
        return std::vector<const eng::Sprite*>(sprites.begin() + 1, sprites.end());
    };
    for (size_t k = 1; k <= 3; ++k) {
        view->plugsOut[k]->setPosition(kPlugRests[k - 1]);
    }
    const Group groups[] = {
        {"fires", family(view->fireBoxes), view->co2HitBox},
        {"stains", family(view->stains), view->cleanerHitBox},
        {"dust heaps", family(view->broomDusts), view->fireBroomHitBox},
        {"sockets", family(view->socketTargets), view->plugHitBoxes[1]},
        {"panel",
         {view->fanIcon, view->co2Icon, view->cleanerIcon, view->paperIcon, view->fireBroomIcon, view->levelButton},
         nullptr},
        {"switches", family(view->switchesOn), nullptr},
        {"plugs in", family(view->plugsIn), nullptr},
        {"loose plugs", family(view->plugsOut), nullptr},
    };
    for (const Group& group : groups) {
        const eng::Size reach = group.tool != nullptr ? group.tool->getBoundingBox().size : eng::Size{};
        for (size_t a = 0; a < group.targets.size(); ++a) {
            for (size_t b = a + 1; b < group.targets.size(); ++b) {
                eng::Rect grown = group.targets[a]->getBoundingBox();
                grown.origin -= eng::Vec2(reach.width, reach.height);
                grown.size = {grown.size.width + 2 * reach.width, grown.size.height + 2 * reach.height};
                EXPECT_FALSE(grown.intersectsRect(group.targets[b]->getBoundingBox()))
                    << group.what << ": " << a + 1 << " and " << b + 1 << " can be met at once";
            }
        }
    }
}

TEST_F(FireTest, TheFanCompletesAtItsTwoHundredThirtyEighthBlowAcrossAnEarlyRelease) {
    waitStep(6, 4);
    const eng::Vec2 smoke = screenOf(view->smokeTarget);
    const float cloudX = view->smokeParticles[1]->getPositionX();
    auto blow = [&](int moves) {
        for (int i = 0; i < moves; ++i) {
            moveTo(smoke + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
        }
    };
    press(screenOf(view->fanIcon));
    blow(100);
    release(smoke);
    EXPECT_EQ(step(), 6);
    EXPECT_NEAR(view->smokeBar->getPercentage(), 100 * 100.0 / 245, 1e-3);
    host.advance(0.6f);
    press(screenOf(view->fanIcon));
    blow(137);
    EXPECT_EQ(step(), 7);
    EXPECT_NEAR(view->smokeParticles[1]->getPositionX(), cloudX - 237 * 1.83f, 0.01);
    blow(1);
    EXPECT_EQ(step(), 8);
    EXPECT_EQ(view->smokeTarget->getOpacity(), 0);
    EXPECT_EQ(view->smokeBar->getPercentage(), 100);
    release(smoke);
    EXPECT_EQ(step(), 8);
    host.advance(2.55f);
    EXPECT_TRUE(view->fanLock->isVisible());
    EXPECT_FALSE(view->co2Lock->isVisible());
    EXPECT_NEAR(view->fanTick->getPosition().y, view->fanLock->getPosition().y, 0.01);
    EXPECT_NEAR(view->fanTick->getScaleX(), 0.1, 1e-4);
    for (size_t k = 1; k <= 4; ++k) {
        EXPECT_TRUE(view->fireMarkers[k]->isVisible()) << "fire " << k;
    }
    waitStep(9, 0.2f);
}

TEST_F(FireTest, EachFireTakesTwentyFourHitsAndGoesOutOnTheNextWhichAddsNothing) {
    readyAt(9);
    const eng::Vec2 fire = view->fireBoxes[1]->getPosition();
    press(screenOf(view->co2Icon));
    ASSERT_EQ(step(), 10);
    for (int hit = 1; hit <= 24; ++hit) {
        moveTo(screen(fire - kSprayReach + eng::Vec2(hit % 2 == 0 ? 1.0f : -1.0f, 0)));
    }
    EXPECT_EQ(view->fireBoxes[1]->getOpacity(), 15);
    EXPECT_NEAR(view->co2Bar->getPercentage(), 24 * 1.045, 1e-3);
    EXPECT_TRUE(view->fireParticles[1]->isVisible());

    moveTo(screen(fire - kSprayReach));
    EXPECT_NEAR(view->co2Bar->getPercentage(), 24 * 1.045, 1e-3);
    EXPECT_FALSE(view->fireParticles[1]->isVisible());
    EXPECT_TRUE(view->putOutParticles[1]->isVisible());
    EXPECT_FALSE(view->fireMarkers[1]->isVisible());
    EXPECT_GT(view->fireBoxes[1]->getPosition().x, 4000);
    // The fire that is out no longer counts.
    moveTo(screen(fire - kSprayReach));
    EXPECT_NEAR(view->co2Bar->getPercentage(), 24 * 1.045, 1e-3);

    // Let go: back in its slot, the bar kept, and the other fires still crackle.
    release(screen(fire - kSprayReach));
    EXPECT_EQ(step(), 9);
    EXPECT_EQ(host.audio().effectState(view->extinguisherLoopId), Effect::Stopped);
    EXPECT_EQ(host.audio().effectState(view->fireLoopId), Effect::Playing);
    EXPECT_NEAR(view->co2Bar->getPercentage(), 24 * 1.045, 1e-3);
}

// Four fires under the spray at once raise the bar by 4.18 a move: from 96.14
// one move carries it to 100.32, past the whole [97, 99] window. The step
// completes there all the same instead of locking the level.
TEST_F(FireTest, FourFiresSprayedAtOnceCarryTheBarPastTheWindowAndTheStepStillCompletes) {
    readyAt(9);
    const eng::Vec2 together = view->fireBoxes[2]->getPosition();
    for (size_t k = 1; k <= 4; ++k) {
        view->fireBoxes[k]->setPosition(together);
    }
    press(screenOf(view->co2Icon));
    for (int move = 1; move <= 23; ++move) {
        moveTo(screen(together - kSprayReach + eng::Vec2(move % 2 == 0 ? 1.0f : -1.0f, 0)));
    }
    EXPECT_NEAR(view->co2Bar->getPercentage(), 23 * 4 * 1.045, 1e-3);
    EXPECT_EQ(step(), 10);
    moveTo(screen(together - kSprayReach));
    EXPECT_EQ(step(), 11);
    EXPECT_EQ(view->co2Bar->getPercentage(), 100);
    EXPECT_EQ(host.audio().effectState(view->fireLoopId), Effect::Stopped);
    for (size_t k = 1; k <= 4; ++k) {
        EXPECT_EQ(view->fireBoxes[k]->getOpacity(), 0) << "fire " << k;
        EXPECT_FALSE(view->fireParticles[k]->isVisible()) << "fire " << k;
    }
    release(screen(together - kSprayReach));
    waitStep(12, 3);
    EXPECT_FALSE(view->cleanerLock->isVisible());
}

TEST_F(FireTest, ThePaperPuffsDustEverySecondWhileHeldAndStopsWhenLetGo) {
    readyAt(15);
    press(screenOf(view->paperIcon));
    ASSERT_EQ(step(), 16);
    host.advance(5);
    EXPECT_EQ(particlesOf("Dust_Particle.plist"), 5);
    ASSERT_NE(view->dustParticle, nullptr);
    EXPECT_EQ(view->dustParticle->getPosition(), view->paperDirt->getPosition());

    release(screenOf(view->paperIcon));
    EXPECT_EQ(step(), 15);
    host.advance(3);
    EXPECT_EQ(particlesOf("Dust_Particle.plist"), 5);
    // Picked up again, a new second-by-second repetition starts.
    press(screenOf(view->paperIcon));
    host.advance(1.1f);
    EXPECT_EQ(particlesOf("Dust_Particle.plist"), 6);
}

// A tool let go before its job is done goes back to its ready value with one
// return sound, its bar kept; only the fan, the paper and the boards point the
// hint at the job again.
TEST_F(FireTest, AToolLetGoEarlyGoesBackToItsSlotAndOnlySomeRestartTheHint) {
    struct Case {
        int ready;
        DV::Sprite* DV::*icon;
        bool hint;
    };
    const Case cases[] = {
        {6, &DV::fanIcon, true},    {9, &DV::co2Icon, false},        {12, &DV::cleanerIcon, false},
        {15, &DV::paperIcon, true}, {18, &DV::fireBroomIcon, false},
    };
    readyAt(6);
    for (const Case& c : cases) {
        view->problemStep[3] = c.ready;
        host.advance(0.6f);
        const int returns = countOf("general_tools_back_to_place.mp3");
        const eng::Vec2 icon = screenOf(view->*c.icon);
        press(icon);
        ASSERT_EQ(step(), c.ready + 1) << "tool at " << c.ready;
        moveTo(screen({512, 384}));
        release(screen({512, 384}));
        EXPECT_EQ(step(), c.ready) << "tool at " << c.ready;
        EXPECT_EQ(countOf("general_tools_back_to_place.mp3"), returns + 1) << "tool at " << c.ready;
        host.advance(0.55f);
        EXPECT_EQ(view->hintHand->isVisible(), c.hint) << "tool at " << c.ready;
        EXPECT_TRUE((view->*c.icon)->isVisible()) << "tool at " << c.ready;
        view->hintHand->stopAllActions();
        view->hintHand->setVisible(false);
    }
    // Progress survives: the fan's blowing went into the bar and stays there.
    EXPECT_GT(view->smokeBar->getPercentage(), 0);
}

TEST_F(FireTest, SwitchesGoOffInAnyOrderAndTheStageEndsWhenTheFingerLiftsAfterTheThird) {
    openBox();
    EXPECT_TRUE(view->boxDimmer->isVisible());
    EXPECT_EQ(view->electricBoxCloseUp->getScaleX(), 1);
    for (size_t k : {3u, 1u}) {
        tap(view->switchesOn[k]);
        EXPECT_EQ(view->switchOffState[k], 1);
        EXPECT_TRUE(view->switchesOff[k]->isVisible());
        EXPECT_FALSE(view->switchesOn[k]->isVisible());
    }
    // A second tap on a switch already off changes nothing.
    tap(view->switchesOff[3]);
    EXPECT_EQ(view->switchOffState[3], 1);
    EXPECT_EQ(step(), 23);

    press(screenOf(view->switchesOn[2]));
    EXPECT_EQ(view->switchOffState[2], 1);
    EXPECT_EQ(step(), 23);
    release(screenOf(view->switchesOn[2]));
    EXPECT_EQ(step(), 24);
    EXPECT_EQ(view->switchOffState[1], 2);
    host.advance(1);
    EXPECT_EQ(step(), 25);
    for (size_t k = 1; k <= 3; ++k) {
        EXPECT_TRUE(view->plugMarkers[k]->isVisible()) << "plug " << k;
    }
}

// One pick-up takes one screw, and the check for all four runs in the move
// event that takes the last: a finger lifted at once leaves nothing to wait on.
TEST_F(FireTest, TheScrewdriverTakesOneScrewPerPickUpAndTheLastEndsThePassInItsOwnMoveAndNoMore) {
    toFirstScrews();
    driverOnto(view->screwMarkers[1]);
    EXPECT_EQ(view->screwOutState[1], 1);
    EXPECT_EQ(step(), 29);
    // Over screw 2 in the same drag: not taken.
    moveTo(screen(view->screwMarkers[2]->getPosition() - kDriverTip));
    EXPECT_EQ(view->screwOutState[2], 0);
    release(screen(view->screwMarkers[2]->getPosition() - kDriverTip));
    EXPECT_EQ(step(), 29);
    waitStep(27, 3);

    for (size_t k = 2; k <= 3; ++k) {
        host.advance(0.2f);
        driverOnto(view->screwMarkers[k]);
        release(screen(view->screwMarkers[k]->getPosition() - kDriverTip));
        EXPECT_EQ(view->screwOutState[k], 1);
        waitStep(27, 3);
    }
    host.advance(0.2f);
    press(screenOf(view->boxDriverIcon));
    host.move(screen(view->screwMarkers[4]->getPosition() - kDriverTip));
    EXPECT_EQ(step(), 30);
    EXPECT_EQ(view->screwOutState[4], 2);
    host.release(screen(view->screwMarkers[4]->getPosition() - kDriverTip));
    const double hit = host.now();
    host.runUntil([this] { return step() == 27; }, 3);
    EXPECT_NEAR(host.now() - hit, 2.6, 2 * kFrame);
    // In that moment the screwdriver, whose icon is back, is not taken up again.
    tap(view->boxDriverIcon);
    EXPECT_NE(step(), 28);
    EXPECT_TRUE(view->boxDriverIcon->isVisible());
    waitStep(30, 1);
    EXPECT_NEAR(host.now() - hit, 2.65, 2 * kFrame);
    waitStep(31, 3);
    EXPECT_NEAR(host.now() - hit, 5.3, 2 * kFrame);
}

TEST_F(FireTest, APlugPushedIntoAnotherSocketShocksAndComesBackFreeAfter0_6s) {
    toPlugsBack();
    // Plug 1 waits in the middle, right under socket 2: a child may well try it there.
    press(screenOf(view->plugsOut[1]));
    ASSERT_EQ(view->plugInState[1], 1);
    const eng::Vec2 home = view->plugsOut[1]->getPosition();
    moveTo(screen(view->socketTargets[2]->getPosition() - kPlugReach));
    EXPECT_EQ(step(), 666);
    EXPECT_EQ(view->plugInState[1], 200);
    EXPECT_EQ(host.audio().effectsPlayed().back(), "Electric.mp3");
    EXPECT_TRUE(view->sparkParticles[2]->isVisible());
    EXPECT_FALSE(view->plugMarkers[1]->isVisible());
    release(screen(view->socketTargets[2]->getPosition() - kPlugReach));
    // No plug can be taken during the shock.
    tap(view->plugsOut[2]);
    EXPECT_EQ(view->plugInState[2], 0);
    host.advance(0.5f);
    EXPECT_FALSE(view->sparkParticles[2]->isVisible());
    EXPECT_EQ(view->plugsOut[1]->getPosition(), home);
    host.runUntil([this] { return step() == 45; }, 1);
    EXPECT_EQ(view->plugInState[1], 0);

    // Let go over no socket: back to its place, no shock.
    press(screenOf(view->plugsOut[1]));
    moveTo(screen({800, 500}));
    release(screen({800, 500}));
    EXPECT_EQ(view->plugInState[1], 0);
    EXPECT_EQ(step(), 45);
    host.advance(0.6f);
    EXPECT_EQ(view->plugsOut[1]->getPosition(), kPlugRests[0]);

    // Its own socket: in, and after all three the switches come back at once.
    for (size_t k = 1; k <= 3; ++k) {
        press(screenOf(view->plugsOut[k]));
        moveTo(screen(view->socketTargets[k]->getPosition() - kPlugReach));
        EXPECT_EQ(view->plugInState[k], k < 3 ? 2 : 3) << "plug " << k;
        release(screen(view->socketTargets[k]->getPosition() - kPlugReach));
    }
    EXPECT_EQ(step(), 47);
    waitStep(48, 2);
}

// The sockets and the plugs' hot spots are twice as wide as high: a plug held
// 30 units beside its socket (1.5 of the 20-unit box) still goes in.
TEST_F(FireTest, APlugGoesInWithinTwoBoxWidthsOfItsSocketAndNotFurther) {
    toPlugsBack();
    for (size_t k = 1; k <= 3; ++k) {
        EXPECT_FLOAT_EQ(view->socketTargets[k]->getBoundingBox().size.width, 40);
        EXPECT_FLOAT_EQ(view->socketTargets[k]->getBoundingBox().size.height, 20);
        EXPECT_FLOAT_EQ(view->plugHitBoxes[k]->getBoundingBox().size.width, 40);
    }
    const eng::Vec2 socket = view->socketTargets[1]->getPosition() - kPlugReach;
    press(screenOf(view->plugsOut[1]));
    // 41 units to the left meets nothing; 30 units to the left is in.
    moveTo(screen(socket - eng::Vec2{41, 0}));
    EXPECT_EQ(view->plugInState[1], 1);
    moveTo(screen(socket - eng::Vec2{30, 0}));
    EXPECT_EQ(view->plugInState[1], 2);
    EXPECT_EQ(step(), 45);
}

TEST_F(FireTest, TheLastSwitchOnEndsTheProblemWithTheEndBurstAndTheNextButton) {
    openBox();
    view->problemStep[3] = 48;
    for (size_t k = 1; k <= 3; ++k) {
        view->switchesOn[k]->setVisible(false);
        view->switchesOff[k]->setVisible(true);
    }
    tap(view->switchesOff[2]);
    tap(view->switchesOff[1]);
    EXPECT_EQ(step(), 48);
    tap(view->switchesOff[3]);
    EXPECT_EQ(step(), 49);
    EXPECT_TRUE(view->switchesOn[3]->isVisible());
    const double end = host.now();
    waitStep(50, 1.2f);
    EXPECT_NEAR(host.now() - end, 1, 2 * kFrame);
    host.advance(1.05f);
    EXPECT_FALSE(view->boxDimmer->isVisible());
    EXPECT_EQ(view->electricBoxCloseUp->getScaleX(), 0);
    ASSERT_NE(view->burstParticle, nullptr);
    EXPECT_EQ(view->burstParticle->getPlistName(), "View_End.plist");
    host.advance(1);
    EXPECT_NEAR(view->nextButton->getPositionX(), 298, 0.01);
}

}  // namespace
