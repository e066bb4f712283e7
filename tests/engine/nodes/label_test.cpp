/*
 * Makes labels through createWithTTF on a headless host and checks the text, box, letters and log
 * they leave behind. Most tests name a font that cannot be found, so sizes come from a fixed
 * estimate, 0.6 of the font size per letter and 1.2 per line, and can be worked out by hand. One
 * test measures an installed font instead and is skipped where that font is absent. The host
 * belongs to the fixture, and GoogleTest builds a new fixture per test, so log counts start
 * afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/HeadlessHost.h"

namespace eng = engine;

namespace {

// A metric-compatible stand-in for the game's "arial.ttf", when installed.
const char* const kSystemFont = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

class LabelTest : public ::testing::Test {
protected:
    // Checked at run time, so a machine without the font skips the metrics test instead of failing
    // it.
    static bool haveSystemFont() { return std::filesystem::exists(kSystemFont); }

    eng::testing::HeadlessHost host;
};

}  // namespace

// The font cannot be found here, yet getFontFile still returns the name as given. The box, not the
// text, decides the content size.
TEST_F(LabelTest, KeepsWhatItWasMadeWith) {
    eng::Label* label = eng::Label::createWithTTF("0%", "nofont.ttf", 40, {380, 150}, eng::TextHAlignment::Center,
                                                  eng::TextVAlignment::Bottom);
    EXPECT_EQ(label->kind(), eng::NodeKind::Label);
    EXPECT_EQ(label->getString(), "0%");
    EXPECT_EQ(label->getFontFile(), "nofont.ttf");
    EXPECT_EQ(label->getFontSize(), 40);
    EXPECT_EQ(label->getDimensions(), eng::Size(380, 150));
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::Center);
    EXPECT_EQ(label->getVerticalAlignment(), eng::TextVAlignment::Bottom);
    EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getContentSize(), eng::Size(380, 150)) << "a box gives the size";
    EXPECT_EQ(label->getTextColor(), (eng::Color4B{255, 255, 255, 255}));
    EXPECT_FALSE(label->hasOutline());

    // Text colour, outline and alignment can be changed after creation. The outline size is read
    // back while the outline is on, since disableOutline comes last.
    label->setTextColor({0, 0, 0, 255});
    label->enableOutline({0, 0, 0, 255}, 2);
    label->setAlignment(eng::TextHAlignment::Right, eng::TextVAlignment::Center);
    EXPECT_EQ(label->getTextColor(), (eng::Color4B{0, 0, 0, 255}));
    EXPECT_TRUE(label->hasOutline());
    EXPECT_EQ(label->getOutlineSize(), 2);
    EXPECT_EQ(label->getOutlineColor(), (eng::Color4B{0, 0, 0, 255}));
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::Right);
    EXPECT_EQ(label->getVerticalAlignment(), eng::TextVAlignment::Center);
    label->disableOutline();
    EXPECT_FALSE(label->hasOutline());
}

// Without a font, width is letters x 0.6 x font size and height is lines x 1.2 x font size. At
// size 40 "0%" is 48 wide and 48 high, and "100%" is 96 wide.
TEST_F(LabelTest, MissingFontIsReportedOnceAndSizeIsEstimated) {
    eng::Label* first = eng::Label::createWithTTF("0%", "nofont.ttf", 40);
    eng::Label* second = eng::Label::createWithTTF("100%", "nofont.ttf", 40);
    // Two labels ask for the same missing file but share one log line, so a screen full of labels
    // does not flood the log.
    EXPECT_EQ(host.logLinesWith("nofont.ttf"), 1u);
    EXPECT_EQ(host.director().getFileUtils()->missingAssets().count("nofont.ttf"), 1u);
    // An empty path is how a label shows that no font file was found, while getFontFile keeps the
    // requested name.
    EXPECT_EQ(first->getFontPath(), "");
    EXPECT_FLOAT_EQ(first->getContentSize().width, 2 * 0.6f * 40);
    EXPECT_FLOAT_EQ(first->getContentSize().height, 1.2f * 40);
    EXPECT_FLOAT_EQ(second->getContentSize().width, 4 * 0.6f * 40);

    // An outline widens the text on every side; two lines are twice as tall.
    first->enableOutline({0, 0, 0, 255}, 2);
    // An outline of 2 adds 2 on the left and 2 on the right: 48 + 4 = 52.
    EXPECT_FLOAT_EQ(first->getContentSize().width, 2 * 0.6f * 40 + 4);
    first->disableOutline();
    // The widest line sets the width: "22" gives 48, while "1" alone would give 24. The outline is
    // off again, so nothing is added. Two lines of 48 make the height 96.
    first->setString("1\n22");
    EXPECT_EQ(first->getLineCount(), 2);
    EXPECT_FLOAT_EQ(first->getContentSize().width, 2 * 0.6f * 40);
    EXPECT_FLOAT_EQ(first->getContentSize().height, 2 * 1.2f * 40);
}

TEST_F(LabelTest, RealFontMetricsSizeTheText) {
    if (!haveSystemFont()) {
        GTEST_SKIP() << "no Liberation Sans installed";
    }
    // Fonts, like every asset, are found only inside the search folders.
    const std::filesystem::path font(kSystemFont);
    host.director().getFileUtils()->addSearchPath(font.parent_path().string());
    // Four narrow and four wide letters have the same count, so the estimate would give them equal
    // widths. The comparison below holds only if real advances are used.
    eng::Label* narrow = eng::Label::createWithTTF("iiii", font.filename().string(), 40);
    eng::Label* wide = eng::Label::createWithTTF("WWWW", font.filename().string(), 40);
    EXPECT_EQ(narrow->getFontPath(), kSystemFont);
    EXPECT_EQ(host.logLinesWith("font"), 0u);
    EXPECT_LT(narrow->getContentSize().width, wide->getContentSize().width / 2);
    // Liberation Sans: 'W' advances 1933/2048 em, a line is about 1.15 em.
    EXPECT_NEAR(wide->getContentSize().width, 4 * 40 * 1933.0 / 2048, 0.5);
    // The width works out at about 151.02 and the height at 46; half a unit of tolerance leaves
    // room for rounding in the font library.
    EXPECT_NEAR(wide->getContentSize().height, 40 * 1.15, 0.5);
}

TEST_F(LabelTest, TextWrapsInsideTheBoxAndIsAligned) {
    const std::string text = "Hello, I would like a room for two nights with a view of the pool please";
    eng::Label* label = eng::Label::createWithTTF(text, "nofont.ttf", 30, {380, 150});
    EXPECT_GT(label->getLineCount(), 1);
    for (const eng::LabelLetter& letter : label->getLetters()) {
        EXPECT_GE(letter.getBox().getMinX(), 0);
        // The space at which a line breaks stays at the end of that line and may hang over the
        // right edge, as after the 21 letters of the first line. Visible letters may not; the
        // extra 0.001 absorbs float rounding.
        if (letter.getCharacter() != U' ') {
            EXPECT_LE(letter.getBox().getMaxX(), 380.001f);
        }
    }
    // Top aligned: the first line touches the top of the box.
    EXPECT_FLOAT_EQ(label->getLetter(0)->getBox().getMaxY(), 150);
    // Lines break between words, never inside one.
    for (int i = 1; i < label->getStringLength(); ++i) {
        const eng::Rect& previous = label->getLetter(i - 1)->getBox();
        const eng::Rect& current = label->getLetter(i)->getBox();
        // y grows upwards, so a smaller minimum y means that this letter starts a new line, and
        // the letter before it has to be the space.
        if (current.getMinY() < previous.getMinY()) {
            EXPECT_EQ(label->getLetter(i - 1)->getCharacter(), U' ') << "line broken inside a word at " << i;
        }
    }

    struct Case {
        eng::TextHAlignment h;
        eng::TextVAlignment v;
        float firstMinX;
        float firstMinY;
    };
    // "ab" at size 10 without a font: 12 wide, 12 high, in a 100 x 50 box.
    const Case cases[] = {
        {eng::TextHAlignment::Left, eng::TextVAlignment::Top, 0, 38},
        {eng::TextHAlignment::Center, eng::TextVAlignment::Center, 44, 19},
        {eng::TextHAlignment::Right, eng::TextVAlignment::Bottom, 88, 0},
    };
    // The free space is 100 - 12 = 88 across and 50 - 12 = 38 up. Left and Bottom use none of it,
    // Center half (44 and 19), Right and Top the whole.
    for (const Case& c : cases) {
        eng::Label* small = eng::Label::createWithTTF("ab", "nofont.ttf", 10, {100, 50}, c.h, c.v);
        EXPECT_FLOAT_EQ(small->getLetter(0)->getBox().getMinX(), c.firstMinX);
        EXPECT_FLOAT_EQ(small->getLetter(0)->getBox().getMinY(), c.firstMinY);
    }
}

TEST_F(LabelTest, LettersHaveTheirOwnColourAndOpacity) {
    // The typing effect: a transparent label whose letters are revealed one
    // by one, then hidden all at once.
    eng::Label* label = eng::Label::createWithTTF("", "nofont.ttf", 30, {380, 150});
    label->setColor(eng::Color3B::BLACK);
    label->setOpacity(0);
    // Colour and opacity are set while the text is still empty, so the letters made here must pick
    // them up from the label.
    label->setString("Hi there");
    EXPECT_EQ(label->getStringLength(), 8);
    ASSERT_NE(label->getLetter(0), nullptr);
    EXPECT_EQ(label->getLetter(0)->getOpacity(), 0) << "new letters take the label's opacity";
    EXPECT_EQ(label->getLetter(0)->getColor(), eng::Color3B::BLACK);
    // An index one past the end or below zero gives null, not a clamped letter, so callers can
    // probe for the end of the text.
    EXPECT_EQ(label->getLetter(8), nullptr);
    EXPECT_EQ(label->getLetter(-1), nullptr);

    for (int i = 0; i < 3; ++i) {
        label->getLetter(i)->setColor({186, 80, 24});
        label->getLetter(i)->setOpacity(255);
    }
    EXPECT_EQ(label->getLetter(2)->getColor(), (eng::Color3B{186, 80, 24}));
    EXPECT_EQ(label->getLetter(2)->getOpacity(), 255);
    EXPECT_EQ(label->getLetter(3)->getOpacity(), 0);
    // Revealing letters leaves the label's own opacity at 0; the values flow from label to letter
    // and not back.
    EXPECT_EQ(label->getOpacity(), 0);

    // Setting equal text must not rebuild the letters, or a repeated setString would hide those
    // already revealed.
    label->setString("Hi there");
    EXPECT_EQ(label->getLetter(2)->getOpacity(), 255) << "the same text keeps its letters";

    label->setOpacity(0);
    EXPECT_EQ(label->getLetter(2)->getOpacity(), 0) << "the label's opacity replaces the letters'";
    label->setColor(eng::Color3B::WHITE);
    EXPECT_EQ(label->getLetter(2)->getColor(), eng::Color3B::WHITE);

    // Letters are code points, not bytes.
    label->setString("caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(label->getStringLength(), 6);
    EXPECT_EQ(label->getLetter(3)->getCharacter(), U'\u00E9');
    EXPECT_EQ(label->getLetter(5)->getCharacter(), U'\u20AC');
    // A lead byte with nothing after it is an incomplete UTF-8 sequence. It becomes one
    // replacement character, so it still counts as a letter.
    label->setString("bad \xC3");
    EXPECT_EQ(label->getStringLength(), 5);
    EXPECT_EQ(label->getLetter(4)->getCharacter(), U'\uFFFD');
}

// A bad size at creation falls back to 12 and a bad box to no box at all. Later a NaN keeps the
// value in force, and one bad component refuses the whole pair.
TEST_F(LabelTest, BadSizesAreRefused) {
    eng::Label* label = eng::Label::createWithTTF("x", "nofont.ttf", -4, {-1, 10});
    EXPECT_EQ(label->getFontSize(), 12);
    EXPECT_EQ(label->getDimensions(), eng::Size(0, 0));
    label->setFontSize(NAN);
    label->setDimensions({NAN, 1});
    EXPECT_EQ(label->getFontSize(), 12);
    EXPECT_EQ(label->getDimensions(), eng::Size(0, 0));
    label->setFontSize(20);
    // With no box in force the height follows the text: one line of 1.2 x 20 = 24.
    EXPECT_FLOAT_EQ(label->getContentSize().height, 24);
}

TEST_F(LabelTest, HitTestsUseTheSize) {
    eng::Scene* scene = eng::Scene::create();
    host.director().runWithScene(scene);
    eng::Label* label = eng::Label::createWithTTF("Room 205", "nofont.ttf", 25);
    label->setPosition({640, 306});
    scene->addChild(label);
    host.frames(1);
    const eng::Rect box = label->getBoundingBox();
    EXPECT_TRUE(box.containsPoint({640, 306}));
    // Eight letters of 15 are 120 wide and centred on x = 640, so the left edge is at 580 and this
    // probe at 581. The line is 30 high, so y = 326 lies above the top edge at 321.
    EXPECT_TRUE(box.containsPoint({640 - 8 * 0.6f * 25 / 2 + 1, 306}));
    EXPECT_FALSE(box.containsPoint({640, 306 + 20}));
}
