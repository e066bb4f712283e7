// Reading skeleton JSON and text atlases: what a clean file gives, what the
// load scale changes, and how damaged files degrade (one log line, defaults).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Director.h"
#include "engine/media/Atlas.h"
#include "engine/media/SkeletonData.h"
#include "engine/testing/HeadlessHost.h"

namespace eng = engine;

namespace {

// The environment variable wins when set. Otherwise the folder is derived from the path the
// compiler recorded for this source: two parent steps lead from
// tests/engine/media/skeleton_data_test.cpp to tests/engine, and fixtures/skeleton is added. If
// the compiler was given a relative path, that fallback only works from a matching working
// directory.
std::string fixtureFolder() {
    if (const char* source = std::getenv("HOTEL_SOURCE_DIR")) {
        return std::string(source) + "/tests/engine/fixtures/skeleton";
    }
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "skeleton").string();
}

// Binary mode keeps the bytes, line ends included, as they are on disk. A file that cannot be
// opened gives an empty string rather than a failure here, so a wrong folder first shows up as a
// failed check in the calling test.
std::string readFixture(const std::string& name) {
    std::ifstream in(fixtureFolder() + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

TEST(SkeletonData, ReadsBonesSlotsSkinsAndAnimations) {
    // The host has to exist before the parse, because the test reads the log lines of that parse
    // from it.
    eng::testing::HeadlessHost host;
    const auto data = eng::SkeletonData::parse(readFixture("hero.json"), readFixture("hero.atlas"), 1, "hero.json");
    ASSERT_TRUE(data->isLoaded());
    EXPECT_EQ(data->problemCount(), 0);
    EXPECT_TRUE(host.log().empty());

    // Box: 100 x 200, centred on the origin horizontally by default.
    EXPECT_EQ(data->getBounds(), eng::Rect(-50, 0, 100, 200));

    // A fatal check, because the lines below index into the list; a shorter list must end the test
    // here instead of being read past its end.
    ASSERT_EQ(data->bones().size(), 4u);
    const eng::BoneData& arm = data->bones()[2];
    EXPECT_EQ(arm.name, "arm");
    // A parent is stored as an index into bones(), the same number findBone returns. The root has
    // no parent and holds -1.
    EXPECT_EQ(arm.parent, data->findBone("hip"));
    EXPECT_FLOAT_EQ(arm.x, 10);
    EXPECT_FLOAT_EQ(arm.y, 20);
    EXPECT_FLOAT_EQ(arm.rotation, 90);
    EXPECT_FLOAT_EQ(arm.length, 30);
    EXPECT_FLOAT_EQ(arm.scaleY, 1);
    EXPECT_EQ(data->bones()[0].parent, -1);
    EXPECT_FLOAT_EQ(data->bones()[3].scaleX, 2);

    // Slots keep file order, their colours (white by default) and attachments.
    ASSERT_EQ(data->slots().size(), 4u);
    // The position in this list is also the slot index that findSlot returns and that skin lookups
    // take, so file order matters beyond drawing up the list.
    const char* order[] = {"body", "arm", "head", "hat"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(data->slots()[i].name, order[i]);
    }
    EXPECT_EQ(data->slots()[0].color, (eng::Color4F{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(data->slots()[1].color.r, 1);
    EXPECT_FLOAT_EQ(data->slots()[1].color.g, 0);
    // The alpha comes from one byte, 128 of 255, or about 0.502. It is not exactly one half, hence
    // the tolerance.
    EXPECT_NEAR(data->slots()[1].color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(data->slots()[1].bone, data->findBone("arm"));
    EXPECT_EQ(data->slots()[2].blend, eng::SlotBlend::Additive);
    EXPECT_EQ(data->slots()[3].attachment, "");

    // The default skin's region attachments, with their atlas regions.
    const eng::SkinData* skin = data->defaultSkin();
    ASSERT_NE(skin, nullptr);
    // Attachments are found by slot index and attachment name together. The name need not match
    // the picture: attachment "head" uses the atlas region "face".
    const eng::RegionAttachmentData* head = skin->find(data->findSlot("head"), "head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->regionName, "face");
    // The attachment keeps its region as a signed index into the atlas regions, and the cast only
    // suits the unsigned subscript. A negative index would turn into a huge one.
    EXPECT_EQ(data->atlas().regions()[static_cast<size_t>(head->region)].name, "face");
    const eng::RegionAttachmentData* armPicture = skin->find(data->findSlot("arm"), "arm");
    ASSERT_NE(armPicture, nullptr);
    EXPECT_FLOAT_EQ(armPicture->x, 15);
    EXPECT_FLOAT_EQ(armPicture->width, 30);
    EXPECT_EQ(skin->find(data->findSlot("hat"), "hat2")->regionName, "hat2");
    // "head" exists, but under the head slot. Asking for it under the hat slot gives null, so
    // names are not shared between slots.
    EXPECT_EQ(skin->find(data->findSlot("hat"), "head"), nullptr);

    // Animations in file order; a duration is the last key's time.
    ASSERT_EQ(data->animations().size(), 5u);
    // The expected order is the file's, not alphabetical: "walk" comes before "idle" and "fade".
    // The name streamed into the duration check tells which entry failed.
    const std::pair<const char*, float> animations[] = {
        {"walk", 1}, {"idle", 2}, {"fade", 0.5f}, {"stepped", 1}, {"turn", 1}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(data->animations()[i].name, animations[i].first);
        EXPECT_FLOAT_EQ(data->animations()[i].duration, animations[i].second) << animations[i].first;
    }
    const eng::AnimationData& walk = data->animations()[0];
    ASSERT_EQ(walk.bones.size(), 2u);
    EXPECT_EQ(walk.bones[1].rotate.size(), 3u);
    EXPECT_EQ(walk.bones[0].translate[1].value, eng::Vec2(10, 0));
    // A scale key without values scales by 1.
    EXPECT_EQ(data->animations()[1].bones[0].scale[0].value, eng::Vec2(1, 1));
    const eng::AnimationData& fade = data->animations()[2];
    ASSERT_EQ(fade.slots.size(), 2u);
    EXPECT_FLOAT_EQ(fade.slots[0].color[1].value.a, 0);
    ASSERT_EQ(fade.slots[1].attachment.size(), 3u);
    // Attachment keys hold an optional name, so a key without any attachment stays distinct from
    // one that names an attachment, even an empty name.
    EXPECT_EQ(fade.slots[1].attachment[1].value, std::optional<std::string>("hat2"));
    EXPECT_FALSE(fade.slots[1].attachment[2].value.has_value());
    // Stepping belongs to the single key, not to the whole animation or timeline, so it is checked
    // on a key that has it and on one that does not.
    EXPECT_TRUE(data->animations()[3].bones[0].rotate[0].stepped);
    EXPECT_FALSE(walk.bones[1].rotate[0].stepped);
}

TEST(SkeletonData, LoadScaleMultipliesLengthsAndPositionsOnly) {
    eng::testing::HeadlessHost host;
    const auto data = eng::SkeletonData::parse(readFixture("hero.json"), readFixture("hero.atlas"), 0.5f, "hero.json");
    // Every number of the box is a length or a position, so all are halved: (-50, 0, 100, 200)
    // becomes (-25, 0, 50, 100).
    EXPECT_EQ(data->getBounds(), eng::Rect(-25, 0, 50, 100));
    const eng::BoneData& arm = data->bones()[2];
    EXPECT_FLOAT_EQ(arm.x, 5);
    EXPECT_FLOAT_EQ(arm.length, 15);
    // Angles and scale factors are not distances. Halving them as well would bend the pose and
    // shrink the figure twice, so 90 degrees and a factor of 2 stay as in the file.
    EXPECT_FLOAT_EQ(arm.rotation, 90);
    EXPECT_FLOAT_EQ(data->bones()[3].scaleX, 2);
    const eng::RegionAttachmentData* armPicture = data->defaultSkin()->find(1, "arm");
    EXPECT_FLOAT_EQ(armPicture->x, 7.5f);
    EXPECT_FLOAT_EQ(armPicture->width, 15);
    // Animation keys follow the same split as the bones: the translate key of 10 becomes 5, while
    // the rotate and scale keys below keep their values.
    EXPECT_EQ(data->animations()[0].bones[0].translate[1].value, eng::Vec2(5, 0));
    EXPECT_FLOAT_EQ(data->animations()[0].bones[1].rotate[1].value, 90);
    EXPECT_EQ(data->animations()[1].bones[0].scale[1].value, eng::Vec2(2, 1));

    // A load scale that is not positive is refused with a log line.
    const auto refused = eng::SkeletonData::parse(readFixture("hero.json"), readFixture("hero.atlas"), -2, "hero.json");
    // The refused value is replaced by 1 and the data is still read: the arm is at x 10, as in an
    // unscaled load, not at -20.
    EXPECT_FLOAT_EQ(refused->getScale(), 1);
    EXPECT_FLOAT_EQ(refused->bones()[2].x, 10);
    EXPECT_EQ(host.logLinesWith("load scale"), 1u);
}

TEST(SkeletonData, AcceptsTheListFormOfSkinsAndUnsortedKeys) {
    eng::testing::HeadlessHost host;
    // "extra" stands before "default", so the default skin has to be found by name and not by
    // position. The rotate keys are written latest first, and the second one leaves out its time.
    const std::string json = R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "a", "bone": "root", "attachment": "pic"}],
      "skins": [{"name": "extra", "attachments": {}},
                {"name": "default", "attachments": {"a": {"pic": {"width": 4, "height": 4}}}}],
      "animations": {"spin": {"bones": {"root": {"rotate": [{"time": 2, "angle": 10}, {"angle": 5}]}}}}
    })";
    const auto data =
        eng::SkeletonData::parse(json, "\npage.png\nsize: 8,8\npic\n  xy: 0, 0\n  size: 4, 4\n", 1, "list");
    EXPECT_EQ(data->problemCount(), 0);
    ASSERT_EQ(data->skins().size(), 2u);
    EXPECT_EQ(data->defaultSkin()->name, "default");
    EXPECT_NE(data->defaultSkin()->find(0, "pic"), nullptr);
    // The key without a time counts as time 0, and sorting by time puts it first: (2, 10), (0, 5)
    // becomes (0, 5), (2, 10). The duration is then the last sorted key's time, 2.
    const auto& keys = data->animations()[0].bones[0].rotate;
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_FLOAT_EQ(keys[0].time, 0);
    EXPECT_FLOAT_EQ(keys[0].value, 5);
    EXPECT_FLOAT_EQ(data->animations()[0].duration, 2);
}

// Damaged files never crash: each gives one log line naming the file, and the
// values that could be read.
TEST(SkeletonData, DamagedFilesGiveOneLogLineAndDefaults) {
    const std::string atlas = readFixture("hero.atlas");
    const std::string good = readFixture("hero.json");
    // The counts are what must survive the damage. In this table loaded is false just where the
    // JSON cannot be read or its top level is not an object; damage further down, or in the atlas
    // text, still leaves loaded data.
    struct Case {
        const char* what;
        std::string json;
        std::string atlas;
        bool loaded;
        size_t bones;
        size_t slots;
        size_t animations;
    };
    // Bad entries are dropped one by one and their neighbours kept. Of the four bones {x: 1}, r, r
    // and 7, the nameless one, the repeat and the number go, leaving one. Of the animations "a"
    // and "b", "a" stays with its bad keys ignored, while "b", a plain number, goes.
    const Case cases[] = {
        {"empty json", "", atlas, false, 0, 0, 0},
        {"truncated json", good.substr(0, good.size() / 2), atlas, false, 0, 0, 0},
        {"json list", "[1, 2, 3]", atlas, false, 0, 0, 0},
        {"json number", "42", atlas, false, 0, 0, 0},
        {"bones not a list", R"({"bones": 5, "slots": [{"name": "s", "bone": "x"}]})", atlas, true, 0, 1, 0},
        {"bone value of the wrong type", R"({"bones": [{"name": "r", "x": "far", "rotation": [1]}]})", atlas, true, 1,
         0, 0},
        {"unknown parent", R"({"bones": [{"name": "r", "parent": "ghost"}]})", atlas, true, 1, 0, 0},
        {"nameless and repeated bones", R"({"bones": [{"x": 1}, {"name": "r"}, {"name": "r"}, 7]})", atlas, true, 1, 0,
         0},
        {"bad colour", R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r", "color": "zz"}]})", atlas,
         true, 1, 1, 0},
        {"skins not an object", R"({"skins": "none"})", atlas, true, 0, 0, 0},
        {"mesh attachment", R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r"}],
          "skins": {"default": {"s": {"m": {"type": "mesh"}}}}})",
         atlas, true, 1, 1, 0},
        {"region not in atlas", R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r"}],
          "skins": {"default": {"s": {"ghost": {"width": 1}}}}})",
         atlas, true, 1, 1, 0},
        {"animation keys of the wrong type",
         R"({"bones": [{"name": "r"}], "animations": {"a": {"bones": {"r": {"rotate": 3, "translate": [1, {"time": -1}]},
           "ghost": {}}}, "b": 5}})",
         atlas, true, 1, 0, 1},
        {"empty atlas", good, "", true, 4, 4, 5},
        {"atlas garbage", good, "\n\x01\x02\npage\nsize: a,b\nregion\n  xy: 1\n", true, 4, 4, 5},
    };
    for (const Case& c : cases) {
        // A fresh host for each case starts with an empty log, so the count below belongs to this
        // case alone.
        eng::testing::HeadlessHost host;
        const auto data = eng::SkeletonData::parse(c.json, c.atlas, 1, "damaged.json");
        EXPECT_EQ(data->isLoaded(), c.loaded) << c.what;
        EXPECT_EQ(data->bones().size(), c.bones) << c.what;
        EXPECT_EQ(data->slots().size(), c.slots) << c.what;
        EXPECT_EQ(data->animations().size(), c.animations) << c.what;
        // The two log checks work together: one line in all, and one line with the file name, so
        // the only line is the one that names the file. This holds for cases with several faults
        // too, which share a line.
        EXPECT_EQ(host.log().size(), 1u) << c.what;
        EXPECT_EQ(host.logLinesWith("damaged.json"), 1u) << c.what;
    }
}

TEST(SkeletonData, WrongValuesKeepTheirDefaults) {
    eng::testing::HeadlessHost host;
    const auto data = eng::SkeletonData::parse(
        R"({"bones": [{"name": "r", "x": "far", "scaleX": null, "y": 3}],
            "slots": [{"name": "s", "bone": "ghost", "color": "12345"}]})",
        "", 1, "defaults.json");
    ASSERT_EQ(data->bones().size(), 1u);
    EXPECT_FLOAT_EQ(data->bones()[0].x, 0);
    // Defaults apply value by value: the good y survives between a text x, which becomes 0, and a
    // null scaleX, which becomes 1.
    EXPECT_FLOAT_EQ(data->bones()[0].y, 3);
    EXPECT_FLOAT_EQ(data->bones()[0].scaleX, 1);
    ASSERT_EQ(data->slots().size(), 1u);
    // A slot whose bone is unknown is kept and tied to bone 0 instead of being dropped, so the
    // slot count and the indices of later slots do not shift.
    EXPECT_EQ(data->slots()[0].bone, 0);
    EXPECT_EQ(data->slots()[0].color, (eng::Color4F{1, 1, 1, 1}));
    // The text x, the unknown bone and the five-digit colour are among the faults. Only a lower
    // bound is fixed, so the exact count may change without breaking this test.
    EXPECT_GE(data->problemCount(), 3);
}

TEST(SkeletonData, MissingFilesGiveEmptyDataAndAreReportedOnce) {
    eng::testing::HeadlessHost host;
    eng::FileUtils* files = host.director().getFileUtils();
    // The search path must be added before the loads, or hero.json would be missing as well and
    // the case of a lone missing atlas would not be tested.
    files->addSearchPath(fixtureFolder(), true);

    const auto noJson = eng::SkeletonData::loadFromFiles("ghost.json", "ghost.atlas", 0.6f);
    EXPECT_FALSE(noJson->isLoaded());
    EXPECT_TRUE(noJson->slots().empty());
    EXPECT_EQ(files->missingAssets().count("ghost.json"), 1u);

    const auto noAtlas = eng::SkeletonData::loadFromFiles("hero.json", "ghost.atlas", 1);
    // A missing atlas file makes the whole load fail although hero.json is there. This differs
    // from parse, which still reports loaded data when handed an empty atlas text.
    EXPECT_FALSE(noAtlas->isLoaded());
    EXPECT_EQ(files->missingAssets().count("ghost.atlas"), 1u);
    // Two lines after two loads: one for ghost.json and one for ghost.atlas, the latter named in
    // both calls.
    EXPECT_EQ(host.log().size(), 2u);

    // Asked again: no new line.
    (void)eng::SkeletonData::loadFromFiles("ghost.json", "ghost.atlas", 0.6f);
    EXPECT_EQ(host.log().size(), 2u);

    const auto found = eng::SkeletonData::loadFromFiles("hero.json", "hero.atlas", 1);
    EXPECT_TRUE(found->isLoaded());
    EXPECT_EQ(found->getName(), "hero.json");
}

TEST(Atlas, ReadsPagesAndRegions) {
    const eng::Atlas atlas = eng::Atlas::parse(readFixture("hero.atlas"));
    EXPECT_EQ(atlas.problemCount(), 0);
    ASSERT_EQ(atlas.pages().size(), 2u);
    EXPECT_EQ(atlas.pages()[0].pictureName, "hero.png");
    EXPECT_EQ(atlas.pages()[0].size, eng::Size(256, 128));
    EXPECT_EQ(atlas.pages()[0].minFilter, "Linear");
    EXPECT_TRUE(atlas.pages()[1].repeatX && atlas.pages()[1].repeatY);
    ASSERT_EQ(atlas.regions().size(), 5u);

    const eng::AtlasRegion* arm = atlas.findRegion("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->degrees, 90);
    EXPECT_EQ(arm->x, 50);
    EXPECT_EQ(arm->width, 30);
    // Regions refer to their page by index into pages(): "arm" is on the first page and "hat2",
    // below, on the second.
    EXPECT_EQ(arm->page, 0);
    const eng::AtlasRegion* face = atlas.findRegion("face");
    EXPECT_EQ(face->originalWidth, 20);
    EXPECT_FLOAT_EQ(face->offsetX, 2);
    // Without "orig" the original size is the packed size.
    const eng::AtlasRegion* hat = atlas.findRegion("hat2");
    EXPECT_EQ(hat->page, 1);
    EXPECT_EQ(hat->y, 20);
    EXPECT_EQ(hat->originalWidth, 20);
    EXPECT_EQ(hat->originalHeight, 10);
    EXPECT_EQ(atlas.findRegion("ghost"), nullptr);
}

TEST(Atlas, ReadsTheNewerKeysWindowsLineEndsAndSkipsBadLines) {
    // Each line ends in a carriage return that must be stripped, or the region would be called
    // "first\r" and the lookup by name would fail. In the newer keys, bounds 1,2,3,4 gives x, y,
    // width and height, and the last two numbers of offsets 1,1,5,6 give the original size, 5 by
    // 6.
    const eng::Atlas atlas = eng::Atlas::parse(
        "a.png\r\nsize:64,32\r\npma: true\r\nfirst\r\nbounds: 1,2,3,4\r\noffsets: 1,1,5,6\r\nrotate: 90\r\n"
        "second\r\n  xy: 9, x\r\n  size: 2, 2, 2\r\n  rotate: 45\r\n  index: 3\r\n");
    ASSERT_EQ(atlas.pages().size(), 1u);
    EXPECT_TRUE(atlas.pages()[0].premultipliedAlpha);
    EXPECT_EQ(atlas.pages()[0].size, eng::Size(64, 32));
    const eng::AtlasRegion* first = atlas.findRegion("first");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x, 1);
    EXPECT_EQ(first->height, 4);
    EXPECT_EQ(first->originalHeight, 6);
    EXPECT_EQ(first->degrees, 90);
    const eng::AtlasRegion* second = atlas.findRegion("second");
    ASSERT_NE(second, nullptr);
    // A bad line is skipped whole: in "9, x" the readable 9 is not kept either, so x stays 0. The
    // size with three numbers and the rotation of 45 are refused alike, yet the index after them
    // is still read.
    EXPECT_EQ(second->x, 0);
    EXPECT_EQ(second->width, 0);
    EXPECT_EQ(second->degrees, 0);
    EXPECT_EQ(second->index, 3);
    // One problem for each refused line of "second": xy, size and rotate. The first problem's text
    // names the region, so the fault can be found in a long atlas.
    EXPECT_EQ(atlas.problemCount(), 3);
    EXPECT_NE(atlas.firstProblem().find("second"), std::string::npos);
}
