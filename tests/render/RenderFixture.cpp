/*
 * Sets up a headless stage whose frame is exactly the off-screen picture, and gives tests the
 * tools to paint it and probe it. The constructor gets a scene running before the test body
 * starts; a test then adds nodes to it, calls draw() and reads the result back from the shared
 * target. Design points count y upwards while picture rows count downwards, so the probes that
 * take design coordinates flip y themselves. After a failed test the target is saved under the
 * test's own name.
 */
#include "RenderFixture.h"

#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Director.h"
#include "engine/media/TextureCache.h"

namespace rendertest {
namespace {

eng::testing::HostOptions stageOptions() {
    eng::testing::HostOptions options;
    options.frameSize = {static_cast<float>(RenderFixture::kWidth), static_cast<float>(RenderFixture::kHeight)};
    return options;
}

}  // namespace

eng::Texture* makeTexture(const std::string& name, int width, int height,
                          const std::function<eng::Color4B(int x, int y)>& colour) {
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const eng::Color4B c = colour(x, y);
            // Rows are appended top to bottom, four bytes a pixel, so the first call, colour(0,
            // 0), gives the top left pixel.
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    eng::Texture* texture = eng::Texture::createFromPixels(name, width, height, std::move(rgba));
    eng::Director::getInstance()->getTextureCache()->addTexture(texture);
    return texture;
}

::testing::AssertionResult colourNear(SDL_Color actual, eng::Color4B expected, int tolerance) {
    // The channels widen to int before subtracting, so a darker pixel gives a negative difference
    // instead of wrapping. Alpha is not compared.
    const int diffs[3] = {std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                          std::abs(actual.b - expected.b)};
    for (int diff : diffs) {
        if (diff > tolerance) {
            return ::testing::AssertionFailure()
                   << "pixel is (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << "), expected ("
                   << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ") within " << tolerance;
        }
    }
    return ::testing::AssertionSuccess();
}

std::string binaryFolder() {
    char path[PATH_MAX] = {};
    // readlink writes no terminating zero, so the string below is built from the returned length.
    // A failure returns -1 and falls back to the current folder.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        return ".";
    }
    return std::filesystem::path(std::string(path, static_cast<size_t>(length))).parent_path().string();
}

RenderFixture::RenderFixture() : m_host(stageOptions()) {
    m_scene = eng::Scene::create();
    m_host.director().runWithScene(m_scene);
    m_host.frames(1);
}

void RenderFixture::TearDown() {
    if (!HasFailure()) {
        return;
    }
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        // Parameterised tests have slashes in their names, which the path would take for folders:
        // "Covers/LeavingOut" becomes "Covers_LeavingOut".
        if (c == '/' || c == ' ') {
            c = '_';
        }
    }
    const std::string file = (std::filesystem::path(binaryFolder()) / ("render_failure_" + name + ".png")).string();
    if (m_target.savePng(file)) {
        std::fprintf(stderr, "the picture this test drew: %s\n", file.c_str());
    }
}

void RenderFixture::draw() { m_renderer.renderFrame(m_host.director().getRunningScene()); }

SDL_Color RenderFixture::at(eng::Vec2 point) const {
    // The point (10.5, 10.5) reads column 10 and row floor(192 - 10.5) = 181.
    return m_target.pixel(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(kHeight - point.y)));
}

int RenderFixture::count(const eng::Rect& box, const std::function<bool(SDL_Color)>& match) const {
    int found = 0;
    // Upper bounds are left out: a box from y 10 to y 20 covers the ten rows 172 to 181.
    for (int y = static_cast<int>(kHeight - box.getMaxY()); y < static_cast<int>(kHeight - box.getMinY()); ++y) {
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
            found += match(m_target.pixel(x, y)) ? 1 : 0;
        }
    }
    return found;
}

int RenderFixture::pixelsUnlike(const eng::sdl::OffscreenTarget& other) const {
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const SDL_Color a = pixel(x, y);
            const SDL_Color b = other.pixel(x, y);
            differing += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
        }
    }
    return differing;
}

}  // namespace rendertest
