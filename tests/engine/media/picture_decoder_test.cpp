// The picture decoder: libspng gives the pixels stb gives for every kind of
// PNG the game's files use, refuses damaged and cut-short files, and a
// picture that is not a PNG still decodes through stb; a picture decoded
// into a renderer's memory holds the same pixels in the renderer's order.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/media/PictureDecoder.h"

namespace {
namespace eng = engine;

// The callback stb's writers send their output to. They may call it several times for one file, so
// it appends; context is the vector passed as the second argument of the write call.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// A width x height picture of `channels` channels with a different value in every byte.
std::vector<unsigned char> pattern(int width, int height, int channels) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * channels));
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Neighbouring bytes differ by 37 or 38, and bytes two apart by 74 or 75, before the value
        // wraps at 256. A shift by one byte or a swap of red and blue therefore changes every
        // pixel. For example byte 7 is 259 + 1 = 260, stored as 4.
        pixels[i] = static_cast<unsigned char>(i * 37 + i / 7);
    }
    return pixels;
}

std::vector<unsigned char> pngOf(int width, int height, int channels) {
    std::vector<unsigned char> file;
    const std::vector<unsigned char> pixels = pattern(width, height, channels);
    // EXPECT rather than ASSERT, since ASSERT can only be used in a function returning void. stb
    // returns 0 when writing fails.
    EXPECT_NE(stbi_write_png_to_func(appendBytes, &file, width, height, channels, pixels.data(), width * channels), 0);
    return file;
}

// An Adam7-interlaced RGBA PNG of pattern(width, height, 4), which stb
// cannot write: its seven passes unfiltered in one stored deflate block.
// Checksums are left zero; neither decoder checks them.
std::vector<unsigned char> interlacedPngOf(int width, int height) {
    const std::vector<unsigned char> pixels = pattern(width, height, 4);
    struct Pass {
        int x, y, dx, dy;
    };
    // Each entry is a pass's first column and row, then its steps across and down. Together the
    // seven visit each pixel once: for 13 by 7 they give 2, 2, 4, 6, 14, 24 and 39 pixels, which
    // add up to 91.
    constexpr Pass kPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::vector<unsigned char> raw;
    for (const Pass& pass : kPasses) {
        // A pass without pixels adds nothing to the stream, not even a filter byte. A picture four
        // pixels wide, for example, has no second pass.
        if (pass.x >= width || pass.y >= height) {
            continue;
        }
        for (int y = pass.y; y < height; y += pass.dy) {
            // Every row of every pass starts with its filter type, and 0 means the bytes follow
            // unchanged. A decoder would take the first colour byte for the filter if this were
            // left out.
            raw.push_back(0);
            for (int x = pass.x; x < width; x += pass.dx) {
                const auto at = pixels.begin() + (y * width + x) * 4;
                raw.insert(raw.end(), at, at + 4);
            }
        }
    }
    // PNG stores its numbers with the highest byte first, so the shifts run from 24 down to 0.
    auto be32 = [](std::vector<unsigned char>& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.push_back(static_cast<unsigned char>(v >> shift));
        }
    };
    // Writes length, type, data and checksum in that order. The length counts the data alone, not
    // the four type letters or the checksum.
    auto chunk = [&](std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
        be32(out, static_cast<uint32_t>(data.size()));
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), data.begin(), data.end());
        be32(out, 0);
    };
    std::vector<unsigned char> header;
    be32(header, static_cast<uint32_t>(width));
    be32(header, static_cast<uint32_t>(height));
    // Eight bits per channel, colour type 6 for RGBA, the standard compression and filter methods,
    // and 1 for Adam7 interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 1});
    // A stored deflate block holds at most 65535 bytes, and this cast would cut a larger size, so
    // the helper is for small pictures only. At 13 by 7 there are 91 pixels of 4 bytes and 14
    // filter bytes, 378 in all.
    const auto size = static_cast<uint16_t>(raw.size());
    // Two bytes of zlib header, a byte marking the last block as stored, then the length and its
    // complement, low byte first. For 378, which is 0x017a, these are 7a 01 and 85 fe; an inflater
    // refuses the block if the two do not match.
    std::vector<unsigned char> data = {0x78,
                                       0x01,
                                       0x01,
                                       static_cast<unsigned char>(size),
                                       static_cast<unsigned char>(size >> 8),
                                       static_cast<unsigned char>(~size),
                                       static_cast<unsigned char>(~size >> 8)};
    data.insert(data.end(), raw.begin(), raw.end());
    be32(data, 0);
    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", data);
    chunk(file, "IEND", {});
    return file;
}

std::vector<unsigned char> bmpOf(int width, int height) {
    std::vector<unsigned char> file;
    const std::vector<unsigned char> pixels = pattern(width, height, 4);
    EXPECT_NE(stbi_write_bmp_to_func(appendBytes, &file, width, height, 4, pixels.data()), 0);
    return file;
}

// The reference picture: stb is asked for four channels, so grey and RGB files also come back as
// RGBA. A file stb refuses gives an empty vector.
std::vector<unsigned char> stbPixels(const std::vector<unsigned char>& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* data =
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 4);
    // The pixels are copied before stb's buffer is freed. With a null result the length is 0, so
    // nothing is read.
    std::vector<unsigned char> pixels(data, data + (data != nullptr ? width * height * 4 : 0));
    stbi_image_free(data);
    return pixels;
}

TEST(PictureDecoder, LibspngGivesStbsPixelsForGreyGreyAlphaRgbAndRgba) {
    // One to four channels are grey, grey with alpha, RGB and RGBA; the decoder has to widen the
    // first three to RGBA just as stb does.
    for (int channels = 1; channels <= 4; ++channels) {
        SCOPED_TRACE(channels);
        const std::vector<unsigned char> file = pngOf(13, 7, channels);
        const eng::DecodedPicture picture = eng::decodePng(file);
        ASSERT_NE(picture.pixels, nullptr);
        EXPECT_EQ(picture.width, 13);
        EXPECT_EQ(picture.height, 7);
        const std::vector<unsigned char> expected = stbPixels(file);
        // Checked before the comparison, because memcmp over zero bytes succeeds and a picture stb
        // had refused would pass unnoticed.
        ASSERT_EQ(expected.size(), 13u * 7 * 4);
        EXPECT_EQ(std::memcmp(picture.pixels.get(), expected.data(), expected.size()), 0);
    }
}

TEST(PictureDecoder, DamagedCutShortAndForeignBytesAreRefused) {
    const std::vector<unsigned char> whole = pngOf(16, 16, 4);
    std::vector<unsigned char> damaged = whole;
    const std::string text(whole.begin(), whole.end());
    // Finds the type letters of the chunk; its data starts four bytes further on.
    const size_t data = text.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    // The deflate stream's first byte: no inflater takes the data after it.
    damaged[data + 4] = 0;
    const std::vector<unsigned char> cutShort(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    const std::string words = "not a picture at all";
    // Four kinds of bad input: a broken stream, half a file, plain words and no bytes at all. Both
    // entry points have to refuse them, so the way through stb must not accept what libspng turned
    // down.
    for (const std::vector<unsigned char>& bytes :
         {damaged, cutShort, std::vector<unsigned char>(words.begin(), words.end()), std::vector<unsigned char>()}) {
        EXPECT_EQ(eng::decodePng(bytes).pixels, nullptr);
        EXPECT_EQ(eng::decodePicture(bytes).pixels, nullptr);
    }
}

TEST(PictureDecoder, APictureThatIsNotAPngDecodesThroughStb) {
    std::vector<unsigned char> file;
    const std::vector<unsigned char> pixels = pattern(6, 5, 4);
    ASSERT_NE(stbi_write_bmp_to_func(appendBytes, &file, 6, 5, 4, pixels.data()), 0);
    // decodePng has no fallback and refuses the bitmap. That makes the success of decodePicture
    // below evidence that another decoder was used.
    EXPECT_EQ(eng::decodePng(file).pixels, nullptr);
    const eng::DecodedPicture picture = eng::decodePicture(file);
    ASSERT_NE(picture.pixels, nullptr);
    EXPECT_EQ(picture.width, 6);
    EXPECT_EQ(picture.height, 5);
    const std::vector<unsigned char> expected = stbPixels(file);
    EXPECT_EQ(std::memcmp(picture.pixels.get(), expected.data(), expected.size()), 0);
}

// A picture decoded into a room (a renderer's copy) holds, in every row and
// whatever the row's padding, the bytes decodePicture gives, in the room's
// byte order, from libspng and from stb alike; bytes around the rows are left
// alone. The facts read the RGBA pixels.
TEST(PictureDecoder, APictureDecodedIntoARoomHasDecodePicturesPixelsInItsOrder) {
    // Thirteen is no multiple of four, so code that handles pixels in groups of four also has one
    // left over in each row.
    constexpr int kWidth = 13;
    constexpr int kHeight = 7;
    const std::vector<unsigned char> bmp = bmpOf(kWidth, kHeight);
    struct Case {
        const char* what;
        std::vector<unsigned char> file;
        int padding;
        bool bgra;
    };
    // The cases mix tight and padded rows, both byte orders, and files read by libspng, by stb and
    // through interlacing. The second starts from RGB, so its alpha is filled in by the decoder.
    const std::vector<Case> cases = {
        {"png, tight rows, RGBA", pngOf(kWidth, kHeight, 4), 0, false},
        {"png, tight rows, BGRA", pngOf(kWidth, kHeight, 3), 0, true},
        {"png, padded rows, BGRA", pngOf(kWidth, kHeight, 4), 12, true},
        {"bmp through stb, BGRA", bmp, 0, true},
        {"interlaced png, tight rows, BGRA", interlacedPngOf(kWidth, kHeight), 0, true},
        {"interlaced png, padded rows, RGBA", interlacedPngOf(kWidth, kHeight), 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::DecodedPicture expected = eng::decodePicture(c.file);
        ASSERT_NE(expected.pixels, nullptr);
        // The label picks this check by its first ten letters, so renaming an interlaced case
        // would quietly skip it.
        if (std::strncmp(c.what, "interlaced", 10) == 0) {
            // Its passes put back together give the pattern it was made of.
            const std::vector<unsigned char> made = pattern(kWidth, kHeight, 4);
            ASSERT_EQ(std::memcmp(expected.pixels.get(), made.data(), made.size()), 0);
        }
        // The length of a row in bytes, padding included: 52 for tight rows, 64 with 12 bytes of
        // padding and 60 with 8.
        const int pitch = kWidth * 4 + c.padding;
        // Filled with a marker value, so a write into the padding shows up below.
        std::vector<uint8_t> memory(static_cast<size_t>(pitch) * kHeight, 0xab);
        const eng::PixelRoom room{memory.data(), pitch, kWidth, kHeight, c.bgra};
        eng::PixelFacts facts;
        ASSERT_TRUE(eng::decodePictureInto(c.file, room, facts));
        const uint8_t* rgba = expected.pixels.get();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* in = rgba + (y * kWidth + x) * 4;
                const uint8_t* out = memory.data() + y * pitch + x * 4;
                // The room's order is worked out from the RGBA picture: red and blue change places
                // for BGRA, green and alpha stay.
                const uint8_t want[4] = {c.bgra ? in[2] : in[0], in[1], c.bgra ? in[0] : in[2], in[3]};
                ASSERT_EQ(std::memcmp(out, want, 4), 0) << "pixel " << x << ", " << y;
            }
            for (int i = kWidth * 4; i < pitch; ++i) {
                ASSERT_EQ(memory[static_cast<size_t>(y * pitch + i)], 0xab) << "padding of row " << y;
            }
        }
        // Taken from the RGBA picture even for a BGRA room, so the reported colour must be in RGBA
        // order whatever the room's order is.
        const eng::PixelFacts wanted = eng::factsOfPixels(rgba, kWidth, kHeight, kWidth * 4);
        EXPECT_EQ(facts.opaque, wanted.opaque);
        EXPECT_EQ(facts.oneColour, wanted.oneColour);
        EXPECT_EQ(facts.colour, wanted.colour);
    }
}

TEST(PictureDecoder, ARoomOfAnotherSizeOrDamagedBytesAreRefused) {
    const std::vector<unsigned char> whole = pngOf(16, 16, 4);
    std::vector<unsigned char> damaged = whole;
    damaged[std::string(whole.begin(), whole.end()).find("IDAT") + 4] = 0;
    // Has space for 17 rows, so the taller room refused below describes memory that exists.
    std::vector<uint8_t> memory(16 * 17 * 4);
    eng::PixelFacts facts;
    EXPECT_FALSE(eng::decodePictureInto(whole, {memory.data(), 16 * 4, 16, 17, true}, facts)) << "taller room";
    // Sixteen pixels need 64 bytes a row and this room offers 60, so its rows would overlap if it
    // were filled.
    EXPECT_FALSE(eng::decodePictureInto(whole, {memory.data(), 15 * 4, 16, 16, true}, facts)) << "rows too short";
    EXPECT_FALSE(eng::decodePictureInto(whole, {nullptr, 16 * 4, 16, 16, true}, facts)) << "no room";
    EXPECT_FALSE(eng::decodePictureInto(damaged, {memory.data(), 16 * 4, 16, 16, true}, facts)) << "damaged";
    // The same file and memory with a fitting size succeed, which shows that the refusals above
    // came from the one thing changed in each.
    EXPECT_TRUE(eng::decodePictureInto(whole, {memory.data(), 16 * 4, 16, 16, true}, facts));
}

// Opaque and one colour are told apart, and the first pixel is the colour.
TEST(PictureDecoder, PixelFactsTellOpaqueAndOneColourPictures) {
    struct Case {
        const char* what;
        std::vector<uint8_t> rgba;  // two by two
        bool opaque;
        bool oneColour;
    };
    // The second case shows that one colour does not imply opaque: alpha is compared like the
    // other channels but need not be 255.
    const std::vector<Case> cases = {
        {"one opaque colour", {9, 8, 7, 255, 9, 8, 7, 255, 9, 8, 7, 255, 9, 8, 7, 255}, true, true},
        {"one see-through colour", {0, 0, 0, 128, 0, 0, 0, 128, 0, 0, 0, 128, 0, 0, 0, 128}, false, true},
        {"opaque, last pixel differs", {9, 8, 7, 255, 9, 8, 7, 255, 9, 8, 7, 255, 9, 8, 6, 255}, true, false},
        {"last pixel see-through", {9, 8, 7, 255, 9, 8, 7, 255, 9, 8, 7, 255, 1, 2, 3, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::PixelFacts facts = eng::factsOfPixels(c.rgba.data(), 2, 2, 8);
        EXPECT_EQ(facts.opaque, c.opaque);
        EXPECT_EQ(facts.oneColour, c.oneColour);
        // The first pixel is reported even when the picture has several colours, so colour says
        // something about the whole only together with oneColour.
        EXPECT_EQ(facts.colour, (eng::Color4B{c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]}));
    }
}

}  // namespace

// The facts look at every pixel, the few past the last whole group of four
// included, in every row: one pixel unlike the rest, anywhere, ends a fact.
TEST(PixelFacts, OnePixelAnywhereEndsOpaqueOrOneColour) {
    constexpr uint8_t kColour[4] = {10, 20, 30, 255};
    struct Case {
        int width;
        int height;
        int x;
        int y;
        int byte;  // which byte of pixel (x, y) differs; -1: none
        bool opaque;
        bool oneColour;
    };
    // The odd pixel sits in the last place of the picture, past a group of four, inside a second
    // group, at a row's end and at a row's start. None of the cases changes pixel 0, 0, because
    // the colour check below expects it as it was.
    const Case cases[] = {
        {1, 1, 0, 0, -1, true, true},   {13, 7, 0, 0, -1, true, true}, {13, 7, 12, 6, 3, false, false},
        {13, 7, 12, 6, 0, true, false}, {8, 3, 5, 2, 2, true, false},  {5, 2, 4, 1, 3, false, false},
        {4, 4, 3, 0, 3, false, false},  {13, 7, 0, 6, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " pixel " << c.x << "," << c.y << " byte "
                                        << c.byte);
        constexpr int kPadding = 8;
        // The padding is two pixels wide with an alpha of 0x55, so a loop that ran over it would
        // lose both facts even where no pixel differs.
        const int pitch = c.width * 4 + kPadding;
        // Padding bytes unlike every pixel: they must not be looked at.
        std::vector<uint8_t> pixels(static_cast<size_t>(pitch * c.height), 0x55);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                std::memcpy(&pixels[static_cast<size_t>(y * pitch + x * 4)], kColour, 4);
            }
        }
        if (c.byte >= 0) {
            // Flips the lowest bit, the smallest change a byte can have. Alpha goes from 255 to
            // 254 and ends both facts; red goes from 10 to 11 and ends only oneColour.
            pixels[static_cast<size_t>(c.y * pitch + c.x * 4 + c.byte)] ^= 0x01;
        }
        const eng::PixelFacts facts = eng::factsOfPixels(pixels.data(), c.width, c.height, pitch);
        EXPECT_EQ(facts.opaque, c.opaque);
        EXPECT_EQ(facts.oneColour, c.oneColour);
        EXPECT_EQ(facts.colour, (eng::Color4B{10, 20, 30, 255}));
    }
    // Null pixels are accepted and give a picture that is not opaque, whatever size is passed.
    EXPECT_FALSE(eng::factsOfPixels(nullptr, 4, 4, 16).opaque);
}

// A room that comes while its picture decodes: whether it is there at once,
// comes only once every row is decoded aside, comes empty or of another size,
// the room ends up holding decodePicture's pixels in its order, or the RGBA
// picture is given back aside, for a PNG decoded a row at a time and for
// pictures decoded whole.
TEST(PictureDecoder, ARoomThatComesLateGetsEveryRowDecodedBeforeIt) {
    constexpr int kWidth = 13;
    constexpr int kHeight = 7;
    const std::vector<unsigned char> bmp = bmpOf(kWidth, kHeight);
    const std::vector<std::pair<const char*, std::vector<unsigned char>>> files = {
        {"png", pngOf(kWidth, kHeight, 4)}, {"interlaced png", interlacedPngOf(kWidth, kHeight)}, {"bmp", bmp}};
    // The trace prints these as numbers, 0 for AtOnce up to 3 for OtherSize.
    enum class When { AtOnce, AfterTheDecode, Empty, OtherSize };
    for (const auto& [what, file] : files) {
        const eng::DecodedPicture expected = eng::decodePicture(file);
        ASSERT_NE(expected.pixels, nullptr);
        for (When when : {When::AtOnce, When::AfterTheDecode, When::Empty, When::OtherSize}) {
            SCOPED_TRACE(testing::Message() << what << ", room " << static_cast<int>(when));
            const int pitch = kWidth * 4 + 4;
            // One row more than the picture has, so the room of another size still describes real
            // memory: 56 bytes times 8 rows.
            std::vector<uint8_t> memory(static_cast<size_t>(pitch) * (kHeight + 1), 0xab);
            eng::PixelRoom room{memory.data(), pitch, kWidth, kHeight, /*bgra=*/true};
            if (when == When::Empty) {
                room = {};
            } else if (when == When::OtherSize) {
                room.height = kHeight + 1;
            }
            eng::ComingRoom coming;
            // Arrives before the thread starts, so the decoder finds the room there from the
            // beginning.
            if (when == When::AtOnce) {
                ASSERT_TRUE(coming.arrive(room));
            }
            eng::PixelFacts facts;
            eng::DecodedPicture aside;
            // Starts as Failed, so the checks below pass only if the decoder set another result.
            eng::IntoRoom result = eng::IntoRoom::Failed;
            // The thread writes result, facts and aside by reference. They may be read here only
            // after the join, which also makes its writes visible to this thread.
            std::thread worker([&] { result = eng::decodePictureIntoComingRoom(file, coming, facts, aside); });
            if (when != When::AtOnce) {
                // Long past a 13 x 7 picture's decode: every row waits aside.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ASSERT_TRUE(coming.arrive(room));
            }
            worker.join();
            // A second room is refused even when the first was empty or of the wrong size, so a
            // ComingRoom serves one decode.
            EXPECT_FALSE(coming.arrive(room)) << "only the first room counts";
            const size_t bytes = static_cast<size_t>(kWidth) * kHeight * 4;
            if (when == When::AtOnce || when == When::AfterTheDecode) {
                ASSERT_EQ(result, eng::IntoRoom::Filled);
                // The picture ends up in one place only: with a filled room, nothing is handed
                // back aside.
                EXPECT_EQ(aside.pixels, nullptr);
                for (int y = 0; y < kHeight; ++y) {
                    for (int x = 0; x < kWidth; ++x) {
                        const uint8_t* in = expected.pixels.get() + (y * kWidth + x) * 4;
                        const uint8_t* out = memory.data() + y * pitch + x * 4;
                        const uint8_t want[4] = {in[2], in[1], in[0], in[3]};
                        ASSERT_EQ(std::memcmp(out, want, 4), 0) << "pixel " << x << ", " << y;
                    }
                }
            } else {
                // A room that cannot be used is no failure. The picture comes back in RGBA, though
                // the room asked for BGRA, and the caller can still use it.
                ASSERT_EQ(result, eng::IntoRoom::Aside);
                ASSERT_NE(aside.pixels, nullptr);
                EXPECT_EQ(aside.width, kWidth);
                EXPECT_EQ(aside.height, kHeight);
                EXPECT_EQ(std::memcmp(aside.pixels.get(), expected.pixels.get(), bytes), 0);
                // Covers all eight rows with their padding. A decoder that wrote first and
                // compared sizes later would leave traces here.
                EXPECT_TRUE(std::all_of(memory.begin(), memory.end(), [](uint8_t b) { return b == 0xab; }))
                    << "a room of another size is left alone";
            }
            // The facts must be the same in all four situations, so a caller can use them wherever
            // the pixels went.
            const eng::PixelFacts wanted = eng::factsOfPixels(expected.pixels.get(), kWidth, kHeight, kWidth * 4);
            EXPECT_EQ(facts.opaque, wanted.opaque);
            EXPECT_EQ(facts.oneColour, wanted.oneColour);
            EXPECT_EQ(facts.colour, wanted.colour);
        }
    }
    // Bytes no decoder takes fail, whenever the room comes.
    eng::ComingRoom coming;
    (void)coming.arrive({});
    // The call below runs on this thread, so no room could arrive during it; that is why an empty
    // one was handed over first.
    eng::PixelFacts facts;
    eng::DecodedPicture aside;
    const std::string words = "not a picture";
    EXPECT_EQ(
        eng::decodePictureIntoComingRoom(std::vector<unsigned char>(words.begin(), words.end()), coming, facts, aside),
        eng::IntoRoom::Failed);
}
