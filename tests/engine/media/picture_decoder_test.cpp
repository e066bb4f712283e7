// The picture decoder: libspng gives the pixels stb gives for every kind of
// PNG the game's files use, refuses damaged and cut-short files, and a
// picture that is not a PNG still decodes through stb.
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

}  // namespace
