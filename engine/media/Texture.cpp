#include "engine/media/Texture.h"

#include <stb/stb_image.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A PNG file starts with this signature and, when whole, ends with its IEND
// chunk. Reading the size only looks at the header, so the end is checked
// too: a file cut short then counts as damaged, not as a picture of its size.
constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<unsigned char, 12> kPngEnd{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};

bool isCutShortPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 8> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()) || head != kPngSignature) {
        return false;
    }
    std::array<unsigned char, 12> tail{};
    in.seekg(-static_cast<std::streamoff>(tail.size()), std::ios::end);
    return !in.read(reinterpret_cast<char*>(tail.data()), tail.size()) || tail != kPngEnd;
}

std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

// What is wrong with the picture file, or null; its size goes to `width` and `height`.
const char* checkPicture(const std::string& path, bool decode, int& width, int& height) {
    int channels = 0;
    if (stbi_info(path.c_str(), &width, &height, &channels) == 0 || width <= 0 || height <= 0) {
        return "not a picture file";
    }
    if (isCutShortPng(path)) {
        return "the file is cut short";
    }
    if (decode) {
        unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
        if (data == nullptr) {
            return "the picture data is damaged";
        }
        stbi_image_free(data);
    }
    return nullptr;
}

}  // namespace

const char* Texture::fileProblem(const std::string& path, bool decode) {
    int width = 0;
    int height = 0;
    return checkPicture(path, decode, width, height);
}

Texture* Texture::createFromFile(const std::string& name, const std::string& path) {
    int width = 0;
    int height = 0;
    if (const char* problem = checkPicture(path, false, width, height)) {
        Director::getInstance()->getFileUtils()->reportUnusable("texture", name,
                                                                std::string(problem) + ", in " + folderOf(path));
        return createPlaceholder(name);
    }
    auto* texture = new Texture();
    texture->m_name = name;
    texture->m_path = path;
    texture->m_size = {static_cast<float>(width), static_cast<float>(height)};
    texture->autorelease();
    return texture;
}

Texture* Texture::createPlaceholder(const std::string& name) {
    auto* texture = new Texture();
    texture->m_name = name;
    texture->m_size = kPlaceholderSize;
    texture->m_placeholder = true;
    texture->autorelease();
    return texture;
}

Texture* Texture::createFromPixels(const std::string& name, int width, int height, std::vector<uint8_t> rgba) {
    auto* texture = new Texture();
    texture->m_name = name;
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        log("texture \"%s\": pixel data does not match its size; using a placeholder", name.c_str());
        texture->m_size = kPlaceholderSize;
        texture->m_placeholder = true;
    } else {
        texture->m_size = {static_cast<float>(width), static_cast<float>(height)};
        texture->m_pixels = std::move(rgba);
        texture->m_decoded = true;
    }
    texture->autorelease();
    return texture;
}

void Texture::fillPlaceholderPixels() {
    const int w = static_cast<int>(kPlaceholderSize.width);
    const int h = static_cast<int>(kPlaceholderSize.height);
    m_size = kPlaceholderSize;
    m_pixels.assign(static_cast<size_t>(w * h * 4), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool border = x < 3 || y < 3 || x >= w - 3 || y >= h - 3 || x == y || x == w - 1 - y;
            uint8_t* p = &m_pixels[static_cast<size_t>((y * w + x) * 4)];
            p[0] = border ? 40 : 255;
            p[1] = border ? 0 : 0;
            p[2] = border ? 40 : 255;
            p[3] = 255;
        }
    }
}

const std::vector<uint8_t>& Texture::getPixels() {
    if (m_decoded) {
        return m_pixels;
    }
    m_decoded = true;
    if (m_placeholder) {
        fillPlaceholderPixels();
        return m_pixels;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* data = stbi_load(m_path.c_str(), &width, &height, &channels, 4);
    if (data == nullptr || width != getPixelsWide() || height != getPixelsHigh()) {
        logWarning("texture \"%s\" in %s cannot be decoded; drawing a placeholder", m_name.c_str(),
                   folderOf(m_path).c_str());
        if (data != nullptr) {
            stbi_image_free(data);
        }
        m_placeholder = true;
        const Size size = m_size;
        fillPlaceholderPixels();
        // Keep the size the game has laid out with; only the look is a placeholder.
        m_size = size;
        return m_pixels;
    }
    m_pixels.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(data);
    return m_pixels;
}

}  // namespace engine
