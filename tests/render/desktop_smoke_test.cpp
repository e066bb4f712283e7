// The desktop app in a real window on a virtual X display: it starts, gets
// from the loading screen to the title screen (a tap on the play button),
// and the screenshot of its window shows a picture, not a blank.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>


#ifndef HOTEL_DESKTOP_APP
#define HOTEL_DESKTOP_APP ""
#endif
#ifndef HOTEL_LSAN_SUPPRESSIONS
#define HOTEL_LSAN_SUPPRESSIONS ""
#endif

namespace {

namespace fs = std::filesystem;

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "";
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

TEST(DesktopSmoke, ReachesTheTitleScreenInAWindowUnderXvfb) {
    if (!onPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/bootstrap installs xvfb)";
    }
    if (!onPath("timeout")) {
        GTEST_SKIP() << "timeout is not installed";
    }
    const std::string app = HOTEL_DESKTOP_APP;
    ASSERT_TRUE(fs::exists(app)) << app;

    const fs::path folder = fs::temp_directory_path() / ("hotel-smoke-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path shot = folder / "title.png";
    // The loading screen's play button has slid in by 10 s; the title screen's
    // pictures have wiped in 3 s after the tap. The app runs as fast as it can
    // while a screenshot is asked for; timeout keeps a hung app from hanging the test.
    std::string command = "HOTEL_DATA_DIR='" + folder.string() + "' ";
    if (std::string(HOTEL_LSAN_SUPPRESSIONS).size() > 0) {
        // The X and GL libraries keep memory to the end on purpose; it is not ours.
        command += "LSAN_OPTIONS=suppressions='" + std::string(HOTEL_LSAN_SUPPRESSIONS) + "' ";
    }
    command += "timeout -k 5 120 xvfb-run -a -s '-screen 0 1280x1024x24' '" + app +
               "' --mute --window 1024x768 --tap 674,136@10 --screenshot '" + shot.string() + "' --after 13.5 > '" +
               (folder / "output.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::string output;
    if (FILE* file = std::fopen((folder / "output.txt").c_str(), "r")) {
        char buffer[4096];
        size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
            output.append(buffer, read);
        }
        std::fclose(file);
    }
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("renderer"), std::string::npos) << output;

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 1024);
    EXPECT_EQ(picture->h, 768);
    // Many distinct colours (in coarse steps), over a good part of the picture.
    std::set<int> colours;
    int lit = 0;
    for (int y = 0; y < picture->h; y += 4) {
        const auto* row = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; x += 4) {
            const uint8_t* p = row + x * 4;
            colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
            lit += (p[0] > 40 || p[1] > 40 || p[2] > 40) ? 1 : 0;
        }
    }
    SDL_FreeSurface(picture);
    EXPECT_GE(colours.size(), 8u);
    EXPECT_GT(lit, (1024 / 4) * (768 / 4) / 2);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
