/*
 * Checks the reader that turns tab-separated asset lists into typed rows, then holds the project's
 * own lists to rules about their content. The early tests pass text and a made-up source name to
 * readText, then look at two results that exist side by side: errors() for what was refused and
 * rows() for what was kept. Rows are looked up by index, so the row count or the error list is
 * asserted first. The last two tests instead walk the shared project manifest and ask the asset
 * generator whether it can draw what each row names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetManifest.h"
#include "engine/testing/AssetCheck.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Picture.h"

namespace {

using engine::assets::AssetKind;
using engine::assets::AssetManifest;

const std::string kHeader =
    "file\tkind\twidth\theight\tcolour\tcaption\tslots\tanimations\tthing\tground\twindows\tfixtures\n";

TEST(AssetManifest, ReadsEveryKindOfRow) {
    // Rows may stop early: "tap.mp3" has two cells and the columns after them count as empty. The
    // dancer row ends in \r\n, and its last cell must still read as 0.5 seconds. Its slot list has
    // a space after one comma only, and the names must come out without it.
    const std::string text = kHeader +
                             "# a comment line\n"
                             "\n"
                             "tool box.png\tpng\t120\t60\t#3366cc\tTool\t\t\t🧰\tclear\t0,0,10,20; 5,6,7,8\t"
                             "1,2,30,40 ⚡; 50,5,8,9 disc\n"
                             "dim.png\tpng\t64\t64\t#00000080\n"
                             "star.plist\tplist\t\t\t#FFD54A\n"
                             "dancer\tskeleton\t200\t300\t#7A5CC9\t\tbody, head,arm\tidle:1,wave:0.5\r\n"
                             "tap.mp3\tsound\n"
                             "arial.ttf\tfont\n"
                             "blank.png\tpng\t8\t8\t\t \n";
    const AssetManifest manifest = AssetManifest::readText(text, "scene.tsv");
    // The streamed message is evaluated only when the assertion fails, so front() is never called
    // on an empty list.
    ASSERT_TRUE(manifest.errors().empty()) << manifest.errors().front();
    ASSERT_EQ(manifest.rows().size(), 7u);

    const auto& box = manifest.rows()[0];
    EXPECT_EQ(box.file, "tool box.png");
    EXPECT_EQ(box.kind, AssetKind::Png);
    EXPECT_EQ(box.width, 120);
    EXPECT_EQ(box.height, 60);
    // Lower-case hex digits are accepted, and a colour of six digits leaves alpha at 255.
    EXPECT_EQ(box.red, 0x33);
    EXPECT_EQ(box.green, 0x66);
    EXPECT_EQ(box.blue, 0xCC);
    EXPECT_EQ(box.alpha, 255);
    EXPECT_EQ(box.caption, "Tool");
    EXPECT_EQ(box.thing, "🧰");
    EXPECT_EQ(box.ground, engine::assets::Ground::Clear);
    // Entries are split at semicolons, and the space after one is dropped.
    EXPECT_EQ(box.windows, (std::vector<engine::assets::PixelRect>{{0, 0, 10, 20}, {5, 6, 7, 8}}));
    // A fixture is four numbers, a space, then the thing to draw there: "50,5,8,9 disc" gives the
    // rectangle {50, 5, 8, 9} and "disc".
    EXPECT_EQ(box.fixtures, (std::vector<engine::assets::Fixture>{{{1, 2, 30, 40}, "⚡"}, {{50, 5, 8, 9}, "disc"}}));
    EXPECT_EQ(box.source, "scene.tsv");
    // Comments and blank lines yield no row but still count as lines: header 1, comment 2, blank
    // 3, this row 4.
    EXPECT_EQ(box.line, 4);

    // With eight digits the last pair is alpha, so #00000080 is black at 0x80.
    EXPECT_EQ(manifest.rows()[1].alpha, 0x80);
    EXPECT_EQ(manifest.rows()[1].caption, "") << "an empty caption is no text, never the file name";
    EXPECT_EQ(manifest.rows()[1].ground, engine::assets::Ground::Card) << "a card unless the row says clear";

    const auto& star = manifest.rows()[2];
    EXPECT_EQ(star.width, 32) << "a plist's particle picture defaults to 32 x 32";
    EXPECT_EQ(star.outputs(), (std::vector<std::string>{"star.plist", "star_particle.png"}));

    const auto& dancer = manifest.rows()[3];
    EXPECT_EQ(dancer.slots, (std::vector<std::string>{"body", "head", "arm"}));
    ASSERT_EQ(dancer.animations.size(), 2u);
    EXPECT_EQ(dancer.animations[1].name, "wave");
    EXPECT_FLOAT_EQ(dancer.animations[1].seconds, 0.5f);
    EXPECT_EQ(dancer.outputs(), (std::vector<std::string>{"dancer.json", "dancer.atlas", "dancer.png"}));

    EXPECT_EQ(manifest.rows()[6].caption, "") << "a caption of spaces draws no text";

    // lists() answers for the files a row produces, not for the name in its file column. The
    // skeleton row "dancer" is therefore found as "dancer.atlas" but not as "dancer".
    EXPECT_TRUE(manifest.lists("tool box.png"));
    EXPECT_TRUE(manifest.lists("/tap.mp3")) << "a leading slash is ignored as the file search ignores it";
    EXPECT_TRUE(manifest.lists("dancer.atlas"));
    EXPECT_TRUE(manifest.lists("star_particle.png"));
    EXPECT_FALSE(manifest.lists("dancer"));
    EXPECT_FALSE(manifest.lists("Tool box.png")) << "names are case-sensitive, like the file search";
}

TEST(AssetManifest, ColumnsAreFoundByTheirHeaderNames) {
    const AssetManifest manifest = AssetManifest::readText(
        "kind\tfile\theight\twidth\tthing\nsound\tbeep.wav\npng\ta.png\t20\t10\tdisc\n", "x.tsv");
    ASSERT_TRUE(manifest.errors().empty());
    // Height comes before width in this header, so the cells 20 and 10 would be swapped if columns
    // were read by position.
    EXPECT_EQ(manifest.rows()[1].width, 10);
    EXPECT_EQ(manifest.rows()[1].height, 20);
    EXPECT_EQ(manifest.rows()[1].thing, "disc");

    // The same row written with other column orders (and the caption under
    // its older name) says the same thing, down to the content it is cached by.
    const AssetManifest other =
        AssetManifest::readText("width\tthing\tfile\tkind\theight\tlabel\n10\tdisc\ta.png\tpng\t20\tA\n", "y.tsv");
    const AssetManifest same =
        AssetManifest::readText("file\tkind\twidth\theight\tcaption\tthing\na.png\tpng\t10\t20\tA\tdisc\n", "z.tsv");
    ASSERT_TRUE(other.errors().empty());
    ASSERT_TRUE(same.errors().empty());
    EXPECT_EQ(other.rows().back().caption, "A");
    // content must depend on the values alone. If column order or the header's spelling leaked
    // into it, rearranging a list would change the key of unchanged rows.
    EXPECT_EQ(other.rows().back().content, same.rows().back().content);
    EXPECT_NE(manifest.rows()[1].content, same.rows().back().content) << "the caption differs";
}

TEST(AssetManifest, BadRowsAreReportedWithTheirLineAndTheRestIsKept) {
    struct BadRow {
        const char* line;
        const char* complaint;
    };
    // Each line breaks one rule, and its complaint is a fragment of the expected message. Tabs are
    // counted against kHeader: in the first "only skeletons" case, "body" is the seventh cell,
    // slots. The "idle:nan" case is separate from "idle:0" because common number parsers accept
    // nan, and a test for zero or less does not catch it.
    const BadRow cases[] = {
        {"a.png\tjpeg\t10\t10", "unknown kind"},
        {"a.png\tpng\t\t10", "width and height"},
        {"a.png\tpng\t10\tten", "width and height"},
        {"a.png\tpng\t0\t10", "width and height"},
        {"a.png\tpng\t-4\t10", "width and height"},
        {"a.png\tpng\t10\t99999", "width and height"},
        {"a.png\tpng\t10\t10\tred", "colour"},
        {"a.png\tpng\t10\t10\t#12345", "colour"},
        {"a.png\tpng\t10\t10\t#GG0000", "colour"},
        {"pics/a.png\tpng\t10\t10", "flat"},
        {"\tpng\t10\t10", "empty file name"},
        {"a.png\tpng\t10\t10\t\t\tbody", "only skeletons"},
        {"s\tskeleton\t10\t10", "slot names"},
        {"s\tskeleton\t10\t10\t\t\tbody,,arm", "slot names"},
        {"s\tskeleton\t10\t10\t\t\tbody\tidle", "name:seconds"},
        {"s\tskeleton\t10\t10\t\t\tbody\tidle:0", "name:seconds"},
        {"s\tskeleton\t10\t10\t\t\tbody\tidle:nan", "name:seconds"},
        {"a.png\tpng\t10\t10\t\t\t\t\tdisc\tglass", "card, panel or clear"},
        {"a.png\tpng\t10\t10\t\t\t\t\tdisc\t\t1,2,3", "windows"},
        {"a.png\tpng\t10\t10\t\t\t\t\tdisc\t\t1,2,0,4", "windows"},
        {"a.png\tpng\t10\t10\t\t\t\t\tdisc\t\t1,2,3,4;", "windows"},
        {"a.mp3\tsound\t\t\t\t\t\t\tdisc", "only pictures"},
        {"a.png\tpng\t10\t10\t\t\t\t\tdisc\t\t\t1,2,3,4", "fixtures"},
        {"a.png\tpng\t10\t10\t\t\t\t\tdisc\t\t\t1,2,3 disc", "fixtures"},
        {"a.png\tpng\t10\t10\t\t\t\t\tdisc\t\t\t1,2,0,4 disc", "fixtures"},
        {"a.png\tpng\t10\t10\t\t\t\t\tdisc\t\t\t1,2,3,4 disc;", "fixtures"},
        {"a.mp3\tsound\t\t\t\t\t\t\t\t\t\t1,2,3,4 disc", "only pictures"},
        {"a.plist\tplist\t\t\t\t\t\t\tflame\tclear", "only pictures"},
    };
    for (const BadRow& c : cases) {
        // A failed ASSERT leaves the whole test, not just this pass of the loop, so the trace has
        // to say which case stopped it.
        SCOPED_TRACE(c.line);
        const AssetManifest manifest =
            AssetManifest::readText(kHeader + "good.png\tpng\t5\t5\n" + c.line + "\n", "bad.tsv");
        ASSERT_EQ(manifest.errors().size(), 1u);
        EXPECT_NE(manifest.errors()[0].find("bad.tsv:3: "), std::string::npos) << manifest.errors()[0];
        EXPECT_NE(manifest.errors()[0].find(c.complaint), std::string::npos) << manifest.errors()[0];
        ASSERT_EQ(manifest.rows().size(), 1u);
        EXPECT_EQ(manifest.rows()[0].file, "good.png");
    }
}

TEST(AssetManifest, ANameListedTwiceIsAnErrorEvenWhenOnlyAGeneratedFileClashes) {
    const AssetManifest same = AssetManifest::readText(kHeader + "a.png\tpng\t5\t5\na.png\tpng\t6\t6\n", "x.tsv");
    ASSERT_EQ(same.errors().size(), 1u);
    EXPECT_NE(same.errors()[0].find("already listed at x.tsv:2"), std::string::npos) << same.errors()[0];

    // A skeleton "hero" writes "hero.png", so a picture of that name clashes.
    const AssetManifest clash =
        AssetManifest::readText(kHeader + "hero\tskeleton\t5\t5\t\t\tbody\nhero.png\tpng\t5\t5\n", "x.tsv");
    EXPECT_EQ(clash.errors().size(), 1u);
}

TEST(AssetManifest, AFileWithoutAUsableHeaderIsAnError) {
    EXPECT_FALSE(AssetManifest::readText("", "empty.tsv").errors().empty());
    EXPECT_FALSE(AssetManifest::readText("# only a comment\n", "c.tsv").errors().empty());
    // This header is well formed but has neither a file nor a kind column.
    EXPECT_FALSE(AssetManifest::readText("name\tsize\na.png\t5\n", "h.tsv").errors().empty());
    EXPECT_FALSE(AssetManifest::readFolder("/nonexistent/manifest/folder").errors().empty());
}

// The project's pictures say in words what they show, and show it: a child
// who cannot read still sees a bee, not a box named after a file.
TEST(AssetManifest, EveryPictureOfTheGameHasAThingItCanDrawAndAHumanCaption) {
    assetgen::EmojiFont emoji;
    // Loading can fail where the font is absent; the test then goes on with the weaker check below
    // instead of failing.
    const bool haveEmoji = emoji.load(HOTEL_EMOJI_FONT);
    size_t pictures = 0;
    for (const engine::assets::AssetRow& row : engine::testing::projectManifest().rows()) {
        if (row.kind != AssetKind::Png) {
            continue;
        }
        ++pictures;
        SCOPED_TRACE(row.source + ":" + std::to_string(row.line) + " " + row.file);
        EXPECT_FALSE(row.thing.empty()) << "no thing";
        if (haveEmoji) {
            EXPECT_TRUE(assetgen::canDraw(row.thing, emoji))
                << "\"" + row.thing + "\" is no shape and no emoji the font has";
        } else {
            // Without the font, a thing passes if it is a known shape or its first byte has the
            // high bit set, as the first byte of a non-ASCII UTF-8 character does. "⚡" starts with
            // 0xE2, and 0xE2 & 0x80 is non-zero; a misspelt shape name in plain letters gives
            // zero.
            EXPECT_TRUE(assetgen::isShapeName(row.thing) || row.thing.front() & 0x80) << row.thing;
        }
        // A plain thing on a clear ground draws nothing at all: only a hit
        // area meant to be invisible (its colour see-through) may be one.
        if (row.thing == "plain" && row.ground == engine::assets::Ground::Clear) {
            EXPECT_EQ(row.alpha, 0) << "an invisible picture; a thing the scene shows needs a card or a thing";
        }
        // A caption is a few plain words: no file name, no extension, no underscores.
        EXPECT_FALSE(row.caption.empty()) << "no caption";
        // size() counts bytes, so an accented letter in UTF-8 uses up two of the 24.
        EXPECT_LE(row.caption.size(), 24u) << row.caption;
        EXPECT_EQ(row.caption.find('_'), std::string::npos) << row.caption;
        EXPECT_EQ(row.caption.find(".png"), std::string::npos) << row.caption;
        EXPECT_NE(row.caption, row.file) << row.caption;
    }
    // Guards against an empty or partly read manifest, for which the loop above would check little
    // or nothing and still pass.
    EXPECT_GT(pictures, 300u);
}

TEST(AssetManifest, EveryParticleFileIsABurstAFlameOrSmoke) {
    for (const engine::assets::AssetRow& row : engine::testing::projectManifest().rows()) {
        if (row.kind == AssetKind::Plist) {
            // The reader accepts a plist row with no thing, as "star.plist" shows in the first
            // test, so the look of the project's particle rows is checked here.
            EXPECT_TRUE(assetgen::isParticleLook(row.thing)) << row.source << ":" << row.line << " " << row.thing;
        }
    }
}

}  // namespace
