// The desktop app as a person starts it. In a real window on a virtual X
// display, a mouse click through the window's event queue hits the loading
// screen's play button (through the letterbox of a window wider than the
// game), the title screen places its icon ad, and the screenshot of the window
// shows a picture with black bars at its sides. With no display at all, the
// same command line still writes the screenshot, drawn off screen; asked to
// open a window there, the app says why it cannot and how to take a
// screenshot instead. Options that are wrong or lack the option they need are
// refused, --help lists them all, and the terminal shows the debug log only
// with --verbose.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

    /// The app's exit code for a run of runApp's status.
    static int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
    [[nodiscard]] bool printed(const std::string& text) const { return m_output.find(text) != std::string::npos; }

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
    ASSERT_EQ(runApp(prefix, "--verbose --mute --log-ads --window 1200x768 --click 762,632@10 --screenshot '" +
                                 shot.string() + "' --after 13.5"),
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

TEST_F(DesktopSmoke, WithNoDisplayAWindowIsRefusedWithHowToTakeAScreenshot) {
    // No display variables at all, and a display SDL can only serve with its
    // off-screen driver (a window nobody would see).
    for (const std::string environment :
         {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "env SDL_VIDEODRIVER=offscreen"}) {
        EXPECT_EQ(exitCode(runApp(environment + " timeout -k 5 60", "--mute")), 1) << environment << "\n" << m_output;
        EXPECT_TRUE(printed("no display")) << m_output;
        EXPECT_TRUE(printed("--screenshot FILE")) << m_output;
        EXPECT_FALSE(fs::exists(m_folder / "UserDefault.json")) << "the game did not start";
    }
}

TEST_F(DesktopSmoke, WrongOrIncompleteOptionsAreRefused) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    const Case cases[] = {
        {"--after 3", "--after says when to take the screenshot: it needs --screenshot FILE"},
        {"--headless", "--headless shows nothing: it needs --screenshot FILE or --exit-after SECONDS"},
        {"--headless --exit-after 1 --click 5,5@1", "--click clicks the window: it cannot go with --headless"},
        {"--window 0x5", "--window wants WIDTHxHEIGHT, not \"0x5\""},
        {"--tap 1,2", "--tap wants X,Y@SECONDS"},
        {"--seed", "--seed needs a value"},
        {"--frobnicate", "unknown option --frobnicate"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exitCode(runApp("timeout -k 5 60", c.arguments)), 2) << c.arguments << "\n" << m_output;
        EXPECT_TRUE(printed(std::string("desktop: ") + c.message)) << c.arguments << "\n" << m_output;
        EXPECT_TRUE(printed("--help lists the options")) << m_output;
    }
}

TEST_F(DesktopSmoke, HelpListsEveryOptionWithItsDefaultAndTheControls) {
    ASSERT_EQ(exitCode(runApp("timeout -k 5 60", "--help")), 0) << m_output;
    for (const char* option : {"--window WxH", "--frame WxH", "--fullscreen", "--banner PX", "--seed N", "--mute",
                               "--screenshot FILE", "--after SECONDS", "--exit-after SECONDS", "--headless",
                               "--tap X,Y@SECONDS", "--click X,Y@SECONDS", "--log-ads", "--verbose", "--help"}) {
        const size_t at = m_output.find("\n  " + std::string(option));
        ASSERT_NE(at, std::string::npos) << option << "\n" << m_output;
        // The option's entry runs to the next option or the blank line after them.
        const size_t end = std::min(m_output.find("\n  -", at + 1), m_output.find("\n\n", at));
        const std::string entry = m_output.substr(at, end - at);
        EXPECT_TRUE(entry.find('[') != std::string::npos || std::string(option) == "--help") << entry;
    }
    for (const char* control : {"mouse", "Esc or Backspace", "on the title screen it quits"}) {
        EXPECT_TRUE(printed(control)) << control;
    }
}

TEST_F(DesktopSmoke, TheTerminalShowsWarningsAndTheDebugLogOnlyWhenVerbose) {
    // A data folder that cannot be made (a file stands in its path): the
    // run says so and saves in a temporary folder, not the current one.
    const fs::path here = m_folder / "here";
    fs::create_directories(here);
    std::fclose(std::fopen((m_folder / "file").c_str(), "w"));
    const std::string inHere =
        "env -C '" + here.string() + "' HOTEL_DATA_DIR='" + (m_folder / "file" / "data").string() + "' timeout -k 5 60";
    ASSERT_EQ(exitCode(runApp(inHere, "--headless --exit-after 1")), 0) << m_output;
    EXPECT_TRUE(printed("warning: desktop: the data folder")) << m_output;
    EXPECT_TRUE(printed("cannot be made")) << m_output;
    EXPECT_TRUE(printed("removed when the game ends")) << m_output;
    EXPECT_FALSE(printed("random seed")) << "debug lines stay off the terminal\n" << m_output;
    EXPECT_TRUE(fs::is_empty(here));

    ASSERT_EQ(exitCode(runApp("timeout -k 5 60", "--headless --exit-after 1 --verbose")), 0) << m_output;
    EXPECT_TRUE(printed("desktop: random seed")) << m_output;
    EXPECT_FALSE(printed("cannot be made")) << m_output;
    EXPECT_TRUE(fs::exists(m_folder / "UserDefault.json"));
}

}  // namespace
