// The picture decoder: libspng gives the pixels stb gives for every kind of
// PNG the game's files use, refuses damaged and cut-short files, and a
// picture that is not a PNG still decodes through stb; a picture decoded
// into a renderer's memory holds the same pixels in the renderer's order.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/media/PictureDecoder.h"

namespace {
namespace eng = engine;

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// A width x height picture of `channels` channels with a different value in every byte.
std::vector<unsigned char> pattern(int width, int height, int channels) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * channels));
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<unsigned char>(i * 37 + i / 7);
    }
    return pixels;
}

std::vector<unsigned char> pngOf(int width, int height, int channels) {
    std::vector<unsigned char> file;
    const std::vector<unsigned char> pixels = pattern(width, height, channels);
    EXPECT_NE(stbi_write_png_to_func(appendBytes, &file, width, height, channels, pixels.data(), width * channels), 0);
    return file;
}

std::vector<unsigned char> stbPixels(const std::vector<unsigned char>& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* data =
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 4);
    std::vector<unsigned char> pixels(data, data + (data != nullptr ? width * height * 4 : 0));
    stbi_image_free(data);
    return pixels;
}

TEST(PictureDecoder, LibspngGivesStbsPixelsForGreyGreyAlphaRgbAndRgba) {
    for (int channels = 1; channels <= 4; ++channels) {
        SCOPED_TRACE(channels);
        const std::vector<unsigned char> file = pngOf(13, 7, channels);
        const eng::DecodedPicture picture = eng::decodePng(file);
        ASSERT_NE(picture.pixels, nullptr);
        EXPECT_EQ(picture.width, 13);
        EXPECT_EQ(picture.height, 7);
        const std::vector<unsigned char> expected = stbPixels(file);
        ASSERT_EQ(expected.size(), 13u * 7 * 4);
        EXPECT_EQ(std::memcmp(picture.pixels.get(), expected.data(), expected.size()), 0);
    }
}

TEST(PictureDecoder, DamagedCutShortAndForeignBytesAreRefused) {
    const std::vector<unsigned char> whole = pngOf(16, 16, 4);
    std::vector<unsigned char> damaged = whole;
    const std::string text(whole.begin(), whole.end());
    const size_t data = text.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    // The deflate stream's first byte: no inflater takes the data after it.
    damaged[data + 4] = 0;
    const std::vector<unsigned char> cutShort(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    const std::string words = "not a picture at all";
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
    constexpr int kWidth = 13;
    constexpr int kHeight = 7;
    std::vector<unsigned char> bmp;
    const std::vector<unsigned char> bmpPixels = pattern(kWidth, kHeight, 4);
    ASSERT_NE(stbi_write_bmp_to_func(appendBytes, &bmp, kWidth, kHeight, 4, bmpPixels.data()), 0);
    struct Case {
        const char* what;
        std::vector<unsigned char> file;
        int padding;
        bool bgra;
    };
    const std::vector<Case> cases = {
        {"png, tight rows, RGBA", pngOf(kWidth, kHeight, 4), 0, false},
        {"png, tight rows, BGRA", pngOf(kWidth, kHeight, 3), 0, true},
        {"png, padded rows, BGRA", pngOf(kWidth, kHeight, 4), 12, true},
        {"bmp through stb, BGRA", bmp, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::DecodedPicture expected = eng::decodePicture(c.file);
        ASSERT_NE(expected.pixels, nullptr);
        const int pitch = kWidth * 4 + c.padding;
        std::vector<uint8_t> memory(static_cast<size_t>(pitch) * kHeight, 0xab);
        const eng::PixelRoom room{memory.data(), pitch, kWidth, kHeight, c.bgra};
        eng::PixelFacts facts;
        ASSERT_TRUE(eng::decodePictureInto(c.file, room, facts));
        const uint8_t* rgba = expected.pixels.get();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* in = rgba + (y * kWidth + x) * 4;
                const uint8_t* out = memory.data() + y * pitch + x * 4;
                const uint8_t want[4] = {c.bgra ? in[2] : in[0], in[1], c.bgra ? in[0] : in[2], in[3]};
                ASSERT_EQ(std::memcmp(out, want, 4), 0) << "pixel " << x << ", " << y;
            }
            for (int i = kWidth * 4; i < pitch; ++i) {
                ASSERT_EQ(memory[static_cast<size_t>(y * pitch + i)], 0xab) << "padding of row " << y;
            }
        }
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
    std::vector<uint8_t> memory(16 * 17 * 4);
    eng::PixelFacts facts;
    EXPECT_FALSE(eng::decodePictureInto(whole, {memory.data(), 16 * 4, 16, 17, true}, facts)) << "taller room";
    EXPECT_FALSE(eng::decodePictureInto(whole, {memory.data(), 15 * 4, 16, 16, true}, facts)) << "rows too short";
    EXPECT_FALSE(eng::decodePictureInto(whole, {nullptr, 16 * 4, 16, 16, true}, facts)) << "no room";
    EXPECT_FALSE(eng::decodePictureInto(damaged, {memory.data(), 16 * 4, 16, 16, true}, facts)) << "damaged";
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
        EXPECT_EQ(facts.colour, (eng::Color4B{c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]}));
    }
}

}  // namespace
