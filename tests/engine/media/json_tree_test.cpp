// The engine's JSON reader gives the same verdict and the same values as the
// general JSON library the skeleton files used to be read with.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/media/JsonTree.h"

namespace {

using engine::JsonNode;
using engine::JsonTree;
using Library = nlohmann::ordered_json;

// Walks the library's value and the reader's node side by side, depth first. The path in at grows
// with each step, for example $.bones[1].parent, so a mismatch deep in a document names its place.
// An ASSERT ends only the current call; the caller goes on with the next sibling.
void expectSame(const Library& want, const JsonNode& got, const std::string& at) {
    SCOPED_TRACE(at);
    switch (want.type()) {
        case Library::value_t::null:
            EXPECT_TRUE(got.isNull());
            break;
        case Library::value_t::boolean:
            ASSERT_EQ(got.kind, engine::JsonKind::Boolean);
            EXPECT_EQ(got.boolean, want.get<bool>());
            break;
        case Library::value_t::number_integer:
        case Library::value_t::number_unsigned:
        case Library::value_t::number_float:
            ASSERT_TRUE(got.isNumber());
            EXPECT_EQ(got.number, want.get<double>());
            // EXPECT_EQ takes 0.0 and -0.0 as equal, so the sign bit is compared on its own.
            // Without this a reader that loses the minus of -0.0, or of -1e-400 after it
            // underflows to zero, would pass.
            EXPECT_EQ(std::signbit(got.number), std::signbit(want.get<double>()));
            break;
        case Library::value_t::string:
            ASSERT_TRUE(got.isString());
            EXPECT_EQ(got.text, want.get<std::string>());
            break;
        case Library::value_t::array: {
            ASSERT_TRUE(got.isArray());
            size_t index = 0;
            for (const JsonNode& item : got) {
                // Must come before want[index]: indexing a const library array past its end is
                // undefined. Too few items are caught by the count after the loop.
                ASSERT_LT(index, want.size());
                expectSame(want[index], item, at + "[" + std::to_string(index) + "]");
                ++index;
            }
            EXPECT_EQ(index, want.size());
            break;
        }
        case Library::value_t::object: {
            ASSERT_TRUE(got.isObject());
            auto wanted = want.items().begin();
            for (const JsonNode& member : got) {
                ASSERT_NE(wanted, want.items().end());
                // Members are paired by position rather than looked up, so the order of the keys
                // is compared too.
                EXPECT_EQ(member.key, wanted.key());
                expectSame(wanted.value(), member, at + "." + wanted.key());
                // Compares addresses, not values: find has to return the very node the walk
                // reached, which for a repeated key is the one that was kept.
                ASSERT_EQ(got.find(wanted.key()), &member) << "find gives the member walking gives";
                ++wanted;
            }
            EXPECT_EQ(wanted, want.items().end());
            break;
        }
        default:
            FAIL() << "unexpected value";
    }
}

// The library decides whether the text is valid, so a new case needs only its text and no expected
// verdict.
void expectAsLibrary(const std::string& text) {
    SCOPED_TRACE(text.size() > 80 ? text.substr(0, 80) + "..." : text);
    // The last argument turns exceptions off: a text the library refuses comes back as a discarded
    // value instead of a throw.
    const Library want = Library::parse(text, nullptr, false);
    JsonTree tree;
    const bool read = tree.parse(text);
    ASSERT_EQ(read, !want.is_discarded());
    if (read) {
        expectSame(want, *tree.root(), "$");
    } else {
        EXPECT_EQ(tree.root(), nullptr);
    }
}

TEST(JsonTree, ReadsWhatTheLibraryReadsAndRefusesWhatItRefuses) {
    // Neighbouring cases may fall on opposite sides: 1e-400 underflows to zero and is read, while
    // 1e999 overflows a double and is refused.
    const std::vector<std::string> cases = {
        // valid documents and nesting
        R"({"skeleton":{"width":10.5},"bones":[{"name":"root"},{"name":"arm","parent":"root"}],"n":null})",
        R"([true,false,null,[],{},[[]],{"a":{"b":{"c":[1,{"d":2}]}}}])",
        " \t\r\n{ \"a\" : [ 1 , 2 ] } \n",
        "\xEF\xBB\xBF{\"bom\":1}",
        "\"just a string\"",
        "42",
        // a repeated key keeps its first place and its last value
        R"({"a":1,"b":2,"a":{"x":3},"c":4,"a":5})",
        // escapes and UTF-8
        R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4E2D\ud83d\ude00", "a\u0000b", "pre\nmid\tpost"])",
        "[\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\"]",
        // numbers
        "[0,-0,0.0,-0.0,1.5,-2.25e3,1E-2,1e+2,0.1,123456789012345678,12345678901234567890,"
        "123456789012345678901234567890,1e-400,-1e-400,1.7976931348623157e308,4.9e-324]",
        // damaged
        "",
        "   ",
        "{",
        "}",
        "[1,]",
        "{\"a\":}",
        "{\"a\" 1}",
        "{\"a\":1,}",
        "{,}",
        "{1:2}",
        "[1 2]",
        "[1] 2",
        "01",
        "1.",
        ".5",
        "-",
        "1e",
        "1e+",
        "+1",
        "-01",
        "0x10",
        "NaN",
        "Infinity",
        "1e999",
        "-1e999",
        "123456789012345678901234567890e300",
        "tru",
        "nul",
        "falsey",
        "'a'",
        "[\"\\x\"]",
        "[\"\\u12\"]",
        "[\"\\ud800\"]",
        "[\"\\ud800\\u0041\"]",
        "[\"\\udc00\"]",
        "[\"tab\there\"]",
        "[\"\xC0\xAF\"]",
        "[\"\xED\xA0\x80\"]",
        "[\"\xF4\x90\x80\x80\"]",
        "[\"\xE0\x80\xAF\"]",
        "[\"\x80\"]",
        "[\"\xC3\"]",
        "\xEF\xBB{}",
        "[1]\x00",
        "{\"a\":1}/*c*/",
    };
    for (const std::string& text : cases) {
        expectAsLibrary(text);
    }
    // Deep nesting (checked here without the recursive comparison): the
    // reader keeps its own list of open values, not a call per level.
    const std::string deep = std::string(3000, '[') + std::string(3000, ']');
    JsonTree tree;
    ASSERT_TRUE(tree.parse(deep));
    // The span counts the node itself with everything below it: the root plus 2999 arrays inside
    // it make 3000.
    EXPECT_EQ(tree.root()->span, 3000u);
    // Without its last bracket the text leaves only the root open, so the end of input has to be
    // checked even when 2999 arrays closed properly.
    EXPECT_FALSE(tree.parse(deep.substr(0, deep.size() - 1)));
}

TEST(JsonTree, EveryCutOfAFileGetsTheLibrarysVerdict) {
    const std::string file =
        R"({"skeleton":{"hash":"x","width":120,"height":-3.5e1},"bones":[{"name":"root"},)"
        R"({"name":"head","parent":"root","rotation":-12.75,"x":1e1}],"slots":[{"name":"s","bone":"head",)"
        R"("color":"ff00ffaa","attachment":null}],"skins":{"default":{"s":{"hat":{"x":1,"name":"h\u00e9"}}}},)"
        R"("animations":{"wave":{"bones":{"head":{"rotate":[{"time":0,"angle":0},{"time":0.5,"angle":15,)"
        R"("curve":"stepped"}]}}}}})";
    // The bound is inclusive, so the run starts with the empty text and ends with the whole file.
    // The root object closes on the last byte, so every shorter cut is incomplete, whether it ends
    // inside a number, a keyword, an escape or between members.
    for (size_t length = 0; length <= file.size(); ++length) {
        expectAsLibrary(file.substr(0, length));
    }
}

TEST(JsonTree, LargeObjectsWithRepeatedKeys) {
    // Past a couple of dozen members the repeats are found another way.
    std::string text = "{";
    // A hundred members share 40 keys. Those from k0 to k19 come three times and the others twice,
    // so k0 must end as 80, k19 as 99 and k20 as 60, each still in its first place.
    for (int i = 0; i < 100; ++i) {
        text += "\"k" + std::to_string(i % 40) + "\":" + std::to_string(i) + ",";
    }
    // The last member puts a small object with a repeat inside the large one, so both ways of
    // finding repeats run in one parse. It must end as a single k of 2.
    text += "\"last\":[{\"k\":1,\"k\":2}]}";
    expectAsLibrary(text);
}

}  // namespace
