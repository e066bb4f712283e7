// The desktop app as a person starts it. In a real window on a virtual X
// display, a mouse click through the window's event queue hits the loading
// screen's play button (through the letterbox of a window wider than the
// game), the title screen places its icon ad, and the screenshot of the window
// shows a picture with black bars at its sides. With no display at all, the
// same command line still writes the screenshot, drawn off screen.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#ifndef HOTEL_DESKTOP_APP
#define HOTEL_DESKTOP_APP ""
#endif

namespace {

namespace fs = std::filesystem;

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    const std::string folders = path != nullptr ? path : "";
    size_t start = 0;
    while (start <= folders.size()) {
        const size_t end = folders.find(':', start);
        const std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!folder.empty() && ::access((fs::path(folder) / program).c_str(), X_OK) == 0) {
            return true;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return false;
}

std::string readFile(const fs::path& file) {
    std::string text;
    if (FILE* in = std::fopen(file.c_str(), "r")) {
        char buffer[4096];
        size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof(buffer), in)) > 0) {
            text.append(buffer, read);
        }
        std::fclose(in);
    }
    return text;
}

class DesktopSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onPath("timeout")) {
            GTEST_SKIP() << "timeout is not installed";
        }
        ASSERT_TRUE(fs::exists(HOTEL_DESKTOP_APP)) << HOTEL_DESKTOP_APP;
        fs::create_directories(m_folder);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    /// Runs `prefix desktop arguments` with its own data folder, at most two
    /// minutes; returns the exit status and keeps the output.
    int runApp(const std::string& prefix, const std::string& arguments) {
        const fs::path output = m_folder / "output.txt";
        const std::string command = "HOTEL_DATA_DIR='" + m_folder.string() + "' " + prefix + " '" +
                                    std::string(HOTEL_DESKTOP_APP) + "' " + arguments + " > '" + output.string() +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        m_output = readFile(output);
        return status;
    }

    /// Checks the screenshot: its size, black bars `bar` pixels wide at the
    /// sides, and many colours over a good part of the game's area.
    void checkPicture(const fs::path& file, int width, int height, int bar) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError() << "\n" << m_output;
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->w, width);
        EXPECT_EQ(picture->h, height);
        auto at = [picture](int x, int y) {
            return static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
        };
        if (picture->w == width && picture->h == height) {
            for (int y = 0; y < height && bar > 0; y += 16) {
                for (int x : {0, bar / 2, bar - 2, width - bar + 1, width - bar / 2, width - 1}) {
                    const uint8_t* p = at(x, y);
                    EXPECT_TRUE(p[0] < 8 && p[1] < 8 && p[2] < 8) << "the bar at (" << x << ", " << y << ") is black";
                }
            }
            std::set<int> colours;
            int lit = 0;
            int seen = 0;
            for (int y = 0; y < height; y += 4) {
                for (int x = bar; x < width - bar; x += 4) {
                    const uint8_t* p = at(x, y);
                    colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
                    lit += (p[0] > 40 || p[1] > 40 || p[2] > 40) ? 1 : 0;
                    ++seen;
                }
            }
            EXPECT_GE(colours.size(), 8u);
            EXPECT_GT(lit, seen / 2);
        }
        SDL_FreeSurface(picture);
    }

    fs::path m_folder = fs::temp_directory_path() / ("hotel-smoke-" + std::to_string(::getpid()));
    std::string m_output;
};

TEST_F(DesktopSmoke, ReachesTheTitleScreenInAWindowUnderXvfb) {
    if (!onPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/bootstrap installs xvfb)";
    }
    // The loading screen's play button has slid in by 10 s; the title
    // screen's pictures have wiped in 3 s after the click. The app runs as
    // fast as it can while a screenshot is asked for. In a 1200 x 768 window
    // the 4:3 game is 1024 x 768 with bars of 88 on each side, so the play
    // button's design point (674, 136) is at window pixel (762, 632).
    std::string prefix = "timeout -k 5 120 xvfb-run -a -s '-screen 0 1280x1024x24'";
#ifdef HOTEL_SANITIZED
    // The X, D-Bus and GL libraries keep memory to the end of the process and
    // are unloaded before the leak check can read their stacks; the leak check
    // of the app's own code is the off-screen test below.
    prefix = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 " + prefix;
#endif
    const fs::path shot = m_folder / "title.png";
    ASSERT_EQ(runApp(prefix, "--mute --log-ads --window 1200x768 --click 762,632@10 --screenshot '" + shot.string() +
                                 "' --after 13.5"),
              0)
        << m_output;
    EXPECT_NE(m_output.find("renderer"), std::string::npos) << m_output;
    EXPECT_NE(m_output.find("ad call ShowAlertAD()"), std::string::npos) << "the click reached the play button\n"
                                                                         << m_output;
    EXPECT_NE(m_output.find(", 200, 200)"), std::string::npos) << "the title screen showed its icon ad\n" << m_output;
    checkPicture(shot, 1200, 768, 88);
}

TEST_F(DesktopSmoke, WritesTheScreenshotWithNoDisplay) {
    const fs::path shot = m_folder / "title.png";
    ASSERT_EQ(runApp("env -u DISPLAY -u WAYLAND_DISPLAY timeout -k 5 120",
                     "--tap 674,136@10 --screenshot '" + shot.string() + "' --after 13.5"),
              0)
        << m_output;
    checkPicture(shot, 1024, 768, 0);
}

}  // namespace
