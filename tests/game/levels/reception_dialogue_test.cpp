// The reception's guest dialogue and problem router, started directly since
// nothing in the game starts it: the entry's choice, the typed lines with their
// letters coloured one by one, the SKIP buttons and the phone, the seeded draw
// of the problem, and the level each problem opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Director.h"
#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/level_table/LevelTable.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/parking/Parking_View.h"
#include "game/levels/pool/Pool_Cleaning_View.h"
#include "game/levels/reception/Reception_View.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/levels/washroom/Door_View.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;
constexpr uint32_t kSeed = 34;
const std::string kMaam = "Ma\u2019am";

// A reception whose visit offers nothing, so only the dialogue acts on it.
Reception_View* quietReception(gametest::GameHost& host) {
    host.launch();
    errormanagefin = 3;
    return host.showLayer<Reception_View>();
}

gametest::GameOptions seeded() {
    gametest::GameOptions options;
    options.host.seed = kSeed;
    return options;
}

bool typedLetter(const eng::LabelLetter* letter) {
    return letter->getOpacity() == 255 && letter->getColor() == eng::Color3B{186, 80, 24};
}

long rings(gametest::GameHost& host) {
    const std::vector<std::string> played = host.audio().effectsPlayed();
    return std::count(played.begin(), played.end(), "phonering.mp3");
}

TEST(ReceptionDialogue, TheEntryTakesTheLiftFirstAndArmsABoardOrLiftAfterThreeProblems) {
    gametest::GameHost host(seeded());
    Reception_View* v = quietReception(host);
    v->keyliftmanage(0);
    EXPECT_EQ(liftmanageglobal, 1);
    EXPECT_EQ(v->decorState, 2);
    EXPECT_TRUE(v->isScheduled(&Reception_View::liftopen));

    liftkeycount = 3;
    v->keyliftmanage(0);
    EXPECT_EQ(liftkeycount, 0);
    EXPECT_NE(v->keyBoardArmed, v->liftArmed);
    EXPECT_EQ(v->decorState, 0);

    // Later calls ring the phone or bring another guest.
    v->unschedule(&Reception_View::liftopen);
    v->keyliftmanage(0);
    EXPECT_NE(v->isScheduled(&Reception_View::liftopen), v->isScheduled(&Reception_View::telephonemethode));
}

// Each guest's lines: only guest 1's greeting has no leading blank, ladies are
// "Ma’am" and "Mrs". The lady's greeting holds a three-byte apostrophe, so the
// label has fewer letters than the text has bytes, and typing it colours every
// letter and ends on the last one.
TEST(ReceptionDialogue, EachGuestIsGreetedByTheirOwnLinesTypedLetterByLetter) {
    for (int g = 1; g <= 5; ++g) {
        SCOPED_TRACE(g);
        gametest::GameHost host(seeded());
        Reception_View* v = quietReception(host);
        whichCharacter = g;
        v->textpanelcall(0);
        const bool lady = g >= 4;
        EXPECT_EQ(v->deskText[1].front() == ' ', g != 1);
        EXPECT_EQ(v->deskText[1].find(kMaam) != std::string::npos, lady);
        EXPECT_EQ(v->deskText[3].find(lady ? "Mrs " : "Mr ") != std::string::npos, true);
        EXPECT_EQ(v->deskText[5].rfind(lady ? kMaam : "Sir", 0), 0u);

        eng::Label* line1 = v->deskLabel[1];
        const int letters = line1->getStringLength();
        EXPECT_EQ(letters + (lady ? 2 : 0), static_cast<int>(v->deskText[1].size()));
        host.advance(1);
        EXPECT_EQ(v->deskLineNo, 1);
        EXPECT_EQ(v->skipDesk->getPosition(), eng::Vec2(953, 64));
        EXPECT_TRUE(v->dimOverlay->isVisible());
        EXPECT_EQ(host.audio().effectsPlayed().back(), "instruction_sound_1_" + std::to_string(g) + ".mp3");

        // Ten ticks of 0.08 s colour the first ten letters and no more.
        host.advance(0.8f);
        EXPECT_TRUE(typedLetter(line1->getLetter(9)));
        EXPECT_FALSE(typedLetter(line1->getLetter(10)));
        ASSERT_TRUE(host.runUntil([v] { return v->deskLineNo == 2; }, 15));
        for (int i = 0; i < letters; ++i) {
            ASSERT_TRUE(typedLetter(line1->getLetter(i))) << i;
        }
        // The first line fades when the second is typed through.
        ASSERT_TRUE(host.runUntil([v] { return v->deskLineNo == 3; }, 15));
        EXPECT_EQ(line1->getLetter(0)->getOpacity(), 0);
    }
}

TEST(ReceptionDialogue, TheWholeDeskDialogueEndsAndThePhoneRingsAfterIt) {
    gametest::GameHost host(seeded());
    Reception_View* v = quietReception(host);
    whichCharacter = 2;
    v->textpanelcall(0);
    ASSERT_TRUE(host.runUntil([v] { return v->deskDone == 1; }, 90));
    EXPECT_EQ(v->deskLineNo, 8);
    EXPECT_FALSE(v->dimOverlay->isVisible());
    EXPECT_EQ(v->skipDesk->getPosition(), eng::Vec2(1453, 64));
    for (size_t i = 1; i <= 8; ++i) {
        EXPECT_EQ(v->deskLabel[i]->getOpacity(), 0) << i;
    }
    EXPECT_TRUE(v->isScheduled(&Reception_View::telephonemethode));
}

// A desk SKIP closes the dialogue at once and the phone still rings 3 s later;
// the phone answers only once it has rung 2.5 s, and only once; a call SKIP
// closes the call and the problem's scene still opens 1 s later.
TEST(ReceptionDialogue, SkipsCloseTheDialoguesAndThePhoneAnswersOnceWhenArmed) {
    gametest::GameHost host(seeded());
    Reception_View* v = quietReception(host);
    whichCharacter = 4;
    v->textpanelcall(0);
    host.advance(1.5f);
    host.tap(host.centreOnScreen(v->skipDesk));
    host.frames(1);
    EXPECT_EQ(v->skipDesk->getOpacity(), 254);
    EXPECT_FALSE(v->deskNameTag->isVisible());
    EXPECT_EQ(v->deskLabel[1]->getLetter(0)->getOpacity(), 0);
    EXPECT_FALSE(v->isScheduled(&Reception_View::type));

    host.advance(3);
    EXPECT_EQ(rings(host), 0);
    host.advance(2.4f);
    host.tap(host.centreOnScreen(v->phoneSprite));
    EXPECT_EQ(v->phoneState, 0);
    EXPECT_EQ(rings(host), 1);
    host.advance(0.2f);
    ASSERT_EQ(v->phoneState, 1);
    host.tap(host.centreOnScreen(v->phoneSprite));
    EXPECT_EQ(v->phoneState, 2);
    for (unsigned id : host.audio().playingEffects()) {
        EXPECT_NE(host.audio().effectFile(id), "phonering.mp3");  // the ring ends on answering
    }
    const int problem = v->problemNo;
    ASSERT_GE(problem, 1);
    host.tap(host.centreOnScreen(v->phoneSprite));
    EXPECT_EQ(v->problemNo, problem);

    host.advance(1.5f);
    EXPECT_TRUE(v->callLayer->isVisible());
    host.tap(host.centreOnScreen(v->skipCall));
    host.frames(1);
    EXPECT_FALSE(v->callLayer->isVisible());
    host.advance(0.9f);
    EXPECT_EQ(host.shownLayer<Reception_View>(), v);
    host.advance(0.2f);
    EXPECT_EQ(host.shownLayer<Reception_View>(), nullptr) << "problem " << problem;
    EXPECT_GE(LEVELNO, 1);
    EXPECT_LE(LEVELNO, 9);
}

TEST(ReceptionDialogue, TenCallsBringEveryProblemOnceAndTheEleventhStartsAfresh) {
    gametest::GameHost host(seeded());
    Reception_View* v = quietReception(host);
    whichCharacter = 1;
    std::set<int> drawn;
    for (int call = 1; call <= 10; ++call) {
        v->call_textpanelcall(0);
        drawn.insert(v->problemNo);
    }
    EXPECT_EQ(drawn.size(), 10u) << "seed " << kSeed;
    v->call_textpanelcall(0);
    int used = 0;
    for (int p = 1; p <= 10; ++p) {
        used += level_open[p];
    }
    EXPECT_EQ(used, 1);
    EXPECT_EQ(level_open[v->problemNo], 1);
}

// Each problem opens the scene of the level that mends it, and LEVELNO names
// that level, never the problem number, so the next button and the ad break
// find it in the level table.
struct ProblemCase {
    int problem;
    int level;
    std::function<bool(eng::Node*)> opened;
    const char* room;
};

template <typename T>
bool is(eng::Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

TEST(ReceptionDialogue, EachProblemOpensItsLevelWithALevelNumberInTheTable) {
    const ProblemCase cases[] = {
        {1, 1, is<RoomCleaningFixing>, "Room 511"}, {2, 9, is<Parking_View>, "Room 311"},
        {3, 4, is<Door_View>, "Room 311"},          {4, 4, is<Door_View>, "Room 205"},
        {5, 4, is<Door_View>, "Room 211"},          {6, 4, is<Door_View>, "Room 206"},
        {7, 3, is<Restaurant_View>, "Room 611"},    {8, 7, is<RoomCleaning>, "Room 511"},
        {9, 6, is<Pool_Cleaning_View>, "Room 305"}, {10, 5, is<Cloth_Washing>, "Room 711"},
    };
    for (const ProblemCase& c : cases) {
        SCOPED_TRACE(c.problem);
        gametest::GameHost host(seeded());
        Reception_View* v = quietReception(host);
        whichCharacter = 3;
        // Every other problem used: the draw can only land on this one.
        for (int p = 1; p <= 10; ++p) {
            level_open[p] = p == c.problem ? 0 : 1;
        }
        v->call_textpanelcall(0);
        ASSERT_EQ(v->problemNo, c.problem);
        EXPECT_EQ(v->roomLabel->getString(), c.room);
        EXPECT_EQ(v->levelCard->getPictureName(), "level_" + std::to_string(c.problem) + "wqk.png");
        if (c.problem == 2 || c.problem == 3) {
            EXPECT_NE(v->callText[3].find("My name is Balvorn."), std::string::npos);
        }
        v->callhidestory();
        host.advance(1.05f);
        EXPECT_EQ(LEVELNO, c.level);
        EXPECT_EQ(liftkeycount, 1);
        eng::Scene* running = host.director().getRunningScene();
        ASSERT_EQ(running->getChildrenCount(), 1u);
        EXPECT_TRUE(c.opened(running->getChildren()[0]));
    }
}

}  // namespace
