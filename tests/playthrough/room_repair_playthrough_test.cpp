// Plays level 1, room repair, the way a child would: every tool is found by its
// picture, dragged onto its target with as many move events as the rub needs,
// every tap lands on the picture the hint points at, and the bot waits for the
// flights between. It checks both ways on at the end: waiting hands the room
// over to the reception; the coin panel's next button goes to the ad break.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/LevelTable.h"
#include "game/levels/reception/Reception_View.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/coin_panal.h"
#include "support/FingerBot.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

class RoomRepairBot : public gametest::FingerBot {
public:
    explicit RoomRepairBot(gametest::GameHost& host) : FingerBot(host) {}

    RoomCleaningFixing* scene() const {
        eng::Scene* running = m_host.director().getRunningScene();
        return running != nullptr && running->getChildrenCount() == 1
                   ? dynamic_cast<RoomCleaningFixing*>(running->getChildren()[0])
                   : nullptr;
    }
    RoomCleaningFixing& view() const { return *scene(); }

    // Waits, as a child waits for the flight, until `step` is `value` and taps are taken.
    void waitFor(int value, float seconds = 15) {
        ASSERT_TRUE(m_host.runUntil([this, value] { return view().step == value && view().busy == 0; }, seconds))
            << "step " << view().step << " busy " << view().busy << " waiting for " << value;
    }

    // Where a point of the room (the design space the level lays itself out
    // in) is drawn on the screen, which the banner squeeze lowers.
    eng::Vec2 screenOf(eng::Vec2 roomPoint) const { return view().convertToWorldSpace(roomPoint); }

    void bottleAndWater() {
        RoomCleaningFixing& v = view();
        ASSERT_EQ(v.step, 0);
        // Touching the fallen bottle stands it up in the finger; it is carried to its shadow.
        carry("RCF01_Broken_bottol.png", screenOf(v.bottleShadow->getPosition()));
        EXPECT_EQ(v.step, 2);
        release();
        waitFor(2);

        // The hot spot rides 130 below the finger: rub with the finger above the water.
        press("RCFWiper.png");
        ASSERT_EQ(v.step, 3);
        const eng::Vec2 over = screenOf(v.water->getPosition() + eng::Vec2(0, 130));
        rub(over, 244);
        EXPECT_EQ(v.step, 3);
        EXPECT_EQ(v.water->getOpacity(), 11);
        rub(over, 1);
        EXPECT_EQ(v.step, 4);
        EXPECT_FLOAT_EQ(v.bar->getPercentage(), 100);
        release();
        waitFor(4);
    }

    // Job 3. With `framesTogether`, pictures 3 and 4 hang over each other and
    // one tap cleans both.
    void wallAndPictures(bool framesTogether) {
        RoomCleaningFixing& v = view();
        tap("RCFWindow-_broken_02.png");
        ASSERT_EQ(v.step, 5);
        waitFor(5);

        carry("RCFDetergent_Use.png", screenOf(kOverBucket));
        EXPECT_EQ(v.step, 7);
        release();
        waitFor(7);
        carry("RCFSponge.png", screenOf(kOverBucket));
        EXPECT_EQ(v.step, 9);
        release();
        waitFor(9);

        // Each dirt spot takes 245 rubbing moves.
        press("RCFSponge.png");
        ASSERT_EQ(v.step, 10);
        for (int i = 1; i <= 6; ++i) {
            char spot[32];
            std::snprintf(spot, sizeof spot, "RCFDirt_%d.png", i);
            const eng::Vec2 at = where(spot);
            rub(at, 245);
            EXPECT_EQ(v.dirtSpots[static_cast<size_t>(i)]->getOpacity(), 0) << spot;
        }
        EXPECT_EQ(v.step, 11);
        // The scrubbing adds up to just under 100 % and is not rounded up.
        EXPECT_NEAR(v.bar->getPercentage(), 99.98, 0.005);
        release();
        waitFor(11);

        // The spray over a single footprint ends on the 380th move (0.25 % each).
        const std::vector<eng::Node*> prints = m_host.findByPicture("RCFFoot-Print.png");
        ASSERT_EQ(prints.size(), 9u);
        press("RCFSpray_Off.png");
        ASSERT_EQ(v.step, 12);
        const eng::Vec2 sixth = m_host.centreOnScreen(v.footprints[6]);
        rub(sixth, 379);
        EXPECT_EQ(v.step, 12);
        rub(sixth, 1);
        EXPECT_EQ(v.step, 13);
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(v.footprints[static_cast<size_t>(k)]->getOpacity(), 200) << "footprint " << k;
        }
        release();
        waitFor(13);

        // Each sprayed footprint takes 190 wiping moves.
        press("RCFNapkin.png");
        ASSERT_EQ(v.step, 14);
        for (eng::Node* print : prints) {
            rub(m_host.centreOnScreen(print), 190);
            EXPECT_EQ(print->getOpacity(), 0);
        }
        EXPECT_EQ(v.step, 15);
        EXPECT_FLOAT_EQ(v.bar->getPercentage(), 100);
        release();
        waitFor(15);

        if (framesTogether) {
            v.frames[4]->setPosition(v.frames[3]->getPosition());
        }
        for (int i = 1; i <= 4; ++i) {
            char frame[32];
            std::snprintf(frame, sizeof frame, "RCFD_Frame0%d.png", i);
            if (framesTogether && i == 4) {
                break;
            }
            tap(frame);
            if (i < 4 && !(framesTogether && i == 3)) {
                EXPECT_EQ(v.step, 16);
                waitFor(15);
            }
        }
        EXPECT_EQ(v.step, 17);
        // The fourth picture leaves the lock as it was: open after a single
        // picture, still closed by picture 3 when both went in one tap.
        EXPECT_EQ(v.busy, framesTogether ? 1 : 0);
        // The return from picture 3's transit, due 0.5 s later, leaves the job ended.
        m_host.advance(0.7f);
        EXPECT_EQ(v.step, 17);
        EXPECT_EQ(v.busy, 0);
    }

    void fruitAndBees() {
        RoomCleaningFixing& v = view();
        tap("RCFDirtyFruit_Basket.png");
        ASSERT_EQ(v.step, 18);
        waitFor(18);
        for (int bee = 1; bee <= 3; ++bee) {
            // Tap whichever bee is still flying, where it is right now.
            for (size_t i = 1; i <= 3; ++i) {
                if (v.popupBees[i]->getOpacity() == 255) {
                    m_host.tap(m_host.centreOnScreen(v.popupBees[i]));
                    break;
                }
            }
            if (bee < 3) {
                EXPECT_EQ(v.step, 19);
                waitFor(18);
            }
        }
        EXPECT_EQ(v.step, 20);
        // Let the dustbin fly in.
        m_host.advance(1.6f);

        for (int k = 1; k <= 5; ++k) {
            char fruit[40];
            std::snprintf(fruit, sizeof fruit, "RCFD_Dirty_Fruit_%d.png", k);
            carry(fruit, where("RCFdustbin_up.png"));
            EXPECT_EQ(v.dirtyFruitIndex, k);
            EXPECT_EQ(v.step, k < 5 ? 22 : 23);
            release();
            waitFor(k < 5 ? 20 : 23);
        }
        for (int n = 1; n <= 5; ++n) {
            char basket[40];
            std::snprintf(basket, sizeof basket, "BlankRCFBasket_%d.png", v.basketCount);
            carry(basket, where("RCFBasket_Front.png"));
            EXPECT_EQ(v.cleanFruitIndex, n);
            EXPECT_EQ(v.step, n < 5 ? 25 : 26);
            release();
            waitFor(n < 5 ? 23 : 26);
        }
        EXPECT_EQ(v.fruitBasket->getPictureName(), "RCFCleanFruit_Basket.png");
    }

    // Job 5. With `heapsTogether`, heaps 5 and 6 lie under the hot spot at once.
    void sofa(bool heapsTogether) {
        RoomCleaningFixing& v = view();
        tap("RCFBroken-Sofa.png");
        ASSERT_EQ(v.step, 27);
        waitFor(27);
        tap("RCFcotton_1.png");
        EXPECT_EQ(v.step, 28);
        waitFor(27);
        tap("RCFcotton_2.png");
        EXPECT_EQ(v.step, 29);
        waitFor(29);

        press("RCFThread_THumb.png");
        ASSERT_EQ(v.step, 30);
        for (int i = 1; i <= 3; ++i) {
            moveTo(m_finger + (where("RCFcotton_4.png") - m_finger) * (static_cast<float>(i) / 3));
        }
        EXPECT_EQ(v.step, 31);
        release();
        // The seam sews itself: stitch 20 shows at 11.7 s.
        m_host.advance(11.8f);
        EXPECT_TRUE(v.sofaStitches[20]->isVisible());
        waitFor(31);

        for (int tapNumber = 1; tapNumber <= 4; ++tapNumber) {
            char spring[32];
            std::snprintf(spring, sizeof spring, "RCFSpring_%d.png", tapNumber);
            tap(spring);
            if (tapNumber < 4) {
                EXPECT_EQ(v.step, 32);
                waitFor(31);
            }
        }
        EXPECT_EQ(v.step, 33);
        waitFor(33);

        if (heapsTogether) {
            v.dust[6]->setPosition(v.dust[5]->getPosition() + eng::Vec2(10, 0));
        }
        press("RCFVacumme_Thumb.png");
        ASSERT_EQ(v.step, 34);
        // The vacuum's hot spot sits 90 left of and 50 below the finger.
        for (int i = 1; i <= 6; ++i) {
            char heap[32];
            std::snprintf(heap, sizeof heap, "RCFDust_%d.png", i);
            where(heap);
            moveTo(screenOf(v.dust[static_cast<size_t>(i)]->getPosition() + eng::Vec2(90, 50)));
            if (heapsTogether && i == 5) {
                EXPECT_EQ(v.dust[6]->getOpacity(), 254);
                break;
            }
            if (i < 6) {
                EXPECT_EQ(v.step, 1000);
                ASSERT_TRUE(m_host.runUntil([&v] { return v.step == 34; }, 1));
            }
        }
        EXPECT_EQ(v.step, 35);
        release();
        // The fifth heap's pause, due 0.2 s later, leaves the job ended.
        m_host.advance(0.3f);
        EXPECT_EQ(v.step, 35);
        waitFor(35);
        EXPECT_EQ(v.sofa->getPictureName(), "RCFNewSofa.png");
    }

    void windowAndLamp() {
        RoomCleaningFixing& v = view();
        tap("RCFWindow_broken.png");
        ASSERT_EQ(v.step, 36);
        waitFor(36);
        for (int i = 1; i <= 4; ++i) {
            char thumb[32];
            char place[32];
            std::snprintf(thumb, sizeof thumb, "RCFThumb_%d.png", i);
            std::snprintf(place, sizeof place, "RCF0%dHint.png", i);
            press(thumb);
            ASSERT_EQ(v.step, 37);
            const eng::Vec2 target = where(place);
            for (int m = 1; m <= 4; ++m) {
                moveTo(m_finger + (target - m_finger) * (static_cast<float>(m) / 4));
            }
            EXPECT_EQ(v.step, i < 4 ? 38 : 39);
            release();
            waitFor(i < 4 ? 36 : 39);
        }
        EXPECT_EQ(v.window->getPictureName(), "RCFWindow_Repaired.png");

        m_host.tap(where(find("RCFBlink_Lamp.png") != nullptr ? "RCFBlink_Lamp.png" : "RCFOFF_Lamp.png", false));
        ASSERT_EQ(v.step, 40);
        waitFor(40);
        tap("RCFLamp_TOp.png");
        ASSERT_EQ(v.step, 41);
        waitFor(41);
        carry("RCFBrokenGlass.png", where("RCFdustbin_up.png"));
        EXPECT_EQ(v.step, 43);
        release();
        waitFor(43);
        carry("RCFLamp_Broken.png", where("RCFdustbin_up.png"));
        EXPECT_EQ(v.step, 45);
        release();
        waitFor(45);
        carry("RCFLamp_Thumb.png", m_host.centreOnScreen(v.popupLamp));
        EXPECT_EQ(v.step, 47);
        release();
        waitFor(47);
        tap("RCFSwitch_ON.png");
        ASSERT_EQ(v.step, 48);
        waitFor(48);
        EXPECT_EQ(v.blinkLamp->getPictureName(), "RCFRepaired_lamp.png");

        // The lamp top goes back on the lamp.
        carry("RCFLamp_TOp.png", screenOf({602, 475}));
        EXPECT_EQ(v.lampTop->getOpacity(), 250);
        release();
        m_host.advance(0.6f);
        waitFor(48);
    }

    void pillow() {
        RoomCleaningFixing& v = view();
        tap("RCF01Pillow.png");
        ASSERT_EQ(v.step, 49);
        waitFor(49);
        for (int lump = 1; lump <= 3; ++lump) {
            carry("RCFDirty_Cotton.png", where("RCFdustbin_up.png"));
            EXPECT_EQ(v.step, lump < 3 ? 51 : 52);
            release();
            waitFor(lump < 3 ? 49 : 52);
        }
        carry("RCFPillow.png", where("RCFdustbin_up.png"));
        EXPECT_EQ(v.step, 54);
        release();
        waitFor(54);
        carry("RCFMaterial_Thumb.png", screenOf({254, 556}));
        EXPECT_EQ(v.step, 56);
        release();
        waitFor(56);
        tap("RCFMaterialUsw.png");
        ASSERT_EQ(v.step, 57);
        waitFor(57);
        carry("RCFScissor_Thumb.png", screenOf({259, 292}));
        EXPECT_EQ(v.step, 59);
        release();
        waitFor(59);
        EXPECT_TRUE(v.pillowStich->isVisible());
        carry("RCFThread_THumb.png", screenOf({739, 535}));
        EXPECT_EQ(v.step, 61);
        release();
        waitFor(61);
        EXPECT_TRUE(v.pillowCover->isVisible());
        for (int handful = 1; handful <= 3; ++handful) {
            char bowl[32];
            std::snprintf(bowl, sizeof bowl, "RCFCotton_Bowl%d.png", handful);
            carry(bowl, screenOf({493, 421}));
            EXPECT_EQ(v.step, handful < 3 ? 63 : 64);
            release();
            waitFor(handful < 3 ? 61 : 64);
        }
        EXPECT_EQ(v.cottonFills, 3);
        carry("RCFThread_THumb.png", screenOf({717, 549}));
        EXPECT_EQ(v.step, 66);
        release();
        // The cover sews itself; 8.9 s later the level ends.
        ASSERT_TRUE(m_host.runUntil(
            [] { return coin_RoomCleaningFixing_View->nextButton->getPosition() == eng::Vec2(275, 709); }, 10));
    }

    void playToTheEnd(bool framesTogether, bool heapsTogether) {
        bottleAndWater();
        wallAndPictures(framesTogether);
        fruitAndBees();
        sofa(heapsTogether);
        windowAndLamp();
        pillow();
        RoomCleaningFixing& v = view();
        EXPECT_EQ(v.step, 66);
        EXPECT_EQ(v.finalPillow->getPictureName(), "RCFFinalpillow.png");
        EXPECT_FALSE(v.tornPillow->isVisible());
    }

    static constexpr eng::Vec2 kOverBucket{112, 268};
};

struct Timing {
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    double simStart = 0;
    void print(const char* what, double simNow) const {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("room repair playthrough (%s): %.1f simulated s, %.3f wall s\n", what, simNow - simStart, wall);
    }
};

// On a tablet with a 90-pixel banner, so every touch goes through the squeeze.
TEST(RoomRepairPlaythrough, AChildRepairsTheRoomAndTheReceptionTakesOver) {
    Timing timing;
    gametest::GameOptions options;
    options.host.frameSize = {2048, 1536};
    options.bannerHeight = "90";
    gametest::GameHost host(options);
    host.launch();
    LEVELNO = 1;
    host.show([] { return createLevelScene(1); });
    timing.simStart = host.now();
    RoomRepairBot bot(host);
    ASSERT_NE(bot.scene(), nullptr);

    bot.playToTheEnd(false, false);
    ASSERT_FALSE(HasFatalFailure());

    // Taps anywhere but the next button change nothing now.
    host.tap({512, 384});
    EXPECT_EQ(bot.view().step, 66);
    // Three seconds after the end the reception takes over.
    host.advance(2.9f);
    ASSERT_NE(bot.scene(), nullptr);
    host.advance(0.2f);
    eng::Scene* running = host.director().getRunningScene();
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Reception_View*>(running->getChildren()[0]), nullptr);
    EXPECT_EQ(LEVELNO, 1);

    timing.print("to the reception", host.now());
}

// The two ways one touch can finish a stage while an earlier step of it is
// still on its way back: pictures 3 and 4 cleaned by one tap, heaps 5 and 6
// taken by one move. Neither may undo the job, and the level still ends, here
// through the coin panel's next button.
TEST(RoomRepairPlaythrough, OneTouchFinishingTwoPartsStillEndsTheLevel) {
    Timing timing;
    gametest::GameHost host;
    host.launch();
    LEVELNO = 1;
    host.show([] { return createLevelScene(1); });
    timing.simStart = host.now();
    RoomRepairBot bot(host);
    ASSERT_NE(bot.scene(), nullptr);

    bot.playToTheEnd(true, true);
    ASSERT_FALSE(HasFatalFailure());

    host.advance(1.0f);
    host.tap(host.centreOnScreen(coin_RoomCleaningFixing_View->nextButton));
    ASSERT_TRUE(host.runUntil(
        [&host] { return dynamic_cast<Loading_AD*>(host.director().getRunningScene()->getChildren()[0]) != nullptr; },
        1));
    EXPECT_EQ(LEVELNO, 2);
    // The hand-over to the reception never comes.
    host.advance(3.0f);
    EXPECT_EQ(dynamic_cast<Reception_View*>(host.director().getRunningScene()->getChildren()[0]), nullptr);

    timing.print("through the next button", host.now());
}

}  // namespace
