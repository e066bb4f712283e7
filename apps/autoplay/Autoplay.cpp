#include "Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/backends/sdl/AdOverlay.h"
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/nodes/Node.h"
#include "engine/platform/AdSdkStandIn.h"
#include "engine/testing/HeadlessHost.h"
#include "game/app/GameApp.h"

namespace autoplay {
namespace {

// How long a screen may take to come before the run gives up, and how long a
// full-screen ad stays before the child closes it (seconds of game time).
constexpr double kScreenPatience = 40;
constexpr double kAdShownFor = 1.5;
// The title's pictures wipe in over 2.5 s; the level select's buttons settle at once.
constexpr double kTitleSettles = 3;
constexpr double kLevelSelectSettles = 1.5;

}  // namespace

Autoplay::Autoplay(AutoplayOptions options) : m_options(std::move(options)) {
    std::stable_sort(m_options.shots.begin(), m_options.shots.end(),
                     [](const Shot& a, const Shot& b) { return a.seconds < b.seconds; });
}

Autoplay::~Autoplay() {
    if (m_host) {
        // Scenes go before the application object, as when the process ends.
        m_host->director().reset();
        destroyGameApp();
    }
}

double Autoplay::now() const { return m_host->now(); }

engine::Node* Autoplay::find(const char* picture) const {
    const std::vector<engine::Node*> found = m_host->findByPicture(picture);
    return found.empty() ? nullptr : found.front();
}

void Autoplay::tapOn(engine::Node* node) { m_host->tap(m_host->centreOnScreen(node)); }

bool Autoplay::photograph(const std::string& file) {
    m_renderer->renderFrame(m_host->director().getRunningScene());
    m_overlay->draw(m_renderer->letterbox());
    const bool saved = m_picture->savePng(file);
    std::fprintf(stderr, "autoplay: %s %s at %.2f s\n", saved ? "wrote" : "could not write", file.c_str(), now());
    m_failed = m_failed || !saved;
    return saved;
}

void Autoplay::screenReached(const char* name) {
    std::fprintf(stderr, "autoplay: %s screen at %.2f s\n", name, now());
    if (!m_options.screensFolder.empty()) {
        photograph((std::filesystem::path(m_options.screensFolder) / (std::string(name) + ".png")).string());
    }
}

void Autoplay::walk() {
    const double waited = now() - m_stageSince;
    auto moveOn = [this](Stage next) {
        m_stage = next;
        m_stageSince = now();
    };
    if (m_stage != Stage::Done && m_stage != Stage::Level && waited > kScreenPatience) {
        std::fprintf(stderr, "autoplay: the next screen did not come within %.0f s\n", kScreenPatience);
        m_failed = true;
        moveOn(Stage::Done);
        return;
    }
    switch (m_stage) {
        case Stage::Loading: {
            // The play button slides in once the bar is full; tap it when it rests.
            engine::Node* play = find("Loading_Screen_play_button.png");
            if (play != nullptr && play->getNumberOfRunningActions() == 0 && m_host->centreOnScreen(play).y > 0) {
                screenReached("loading");
                tapOn(play);
                moveOn(Stage::Title);
            }
            break;
        }
        case Stage::Title: {
            engine::Node* play = find("main_screen_play_button.png");
            if (play == nullptr) {
                m_stageSince = now();
            } else if (waited >= kTitleSettles) {
                screenReached("title");
                tapOn(play);
                moveOn(Stage::LevelSelect);
            }
            break;
        }
        case Stage::LevelSelect: {
            const std::string picture = "Text_Room_text_" + std::to_string(std::max(1, m_options.level)) + ".png";
            engine::Node* button = find(picture.c_str());
            if (button == nullptr) {
                m_stageSince = now();
            } else if (waited >= kLevelSelectSettles) {
                screenReached("levels");
                if (m_options.level == 0) {
                    moveOn(Stage::Done);
                } else {
                    tapOn(button);
                    moveOn(Stage::Level);
                }
            }
            break;
        }
        case Stage::Level:
            if (waited >= m_options.stay) {
                screenReached("level");
                moveOn(Stage::Done);
            }
            break;
        case Stage::Done:
            break;
    }
}

void Autoplay::step() {
    m_host->frames(1);
    // A full-screen ad is closed after a moment, as a child would.
    if (m_overlay->fullScreen() != engine::sdl::AdOverlay::FullScreen::None) {
        if (m_fullScreenSince < 0) {
            m_fullScreenSince = now();
        } else if (now() - m_fullScreenSince >= kAdShownFor) {
            m_overlay->handleClick({});
            m_fullScreenSince = -1;
        }
    }
    while (m_nextShot < m_options.shots.size() && m_options.shots[m_nextShot].seconds <= now() + 1e-9) {
        photograph(m_options.shots[m_nextShot].file);
        ++m_nextShot;
    }
    walk();
}

int Autoplay::run() {
    if (m_options.help) {
        std::fputs(usage(), stdout);
        return 0;
    }
    engine::testing::HostOptions hostOptions;
    hostOptions.frameSize = m_options.frameSize;
    hostOptions.seed = m_options.seed;
    m_host = std::make_unique<engine::testing::HeadlessHost>(hostOptions);
    engine::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });

    m_picture = std::make_unique<engine::sdl::OffscreenTarget>(static_cast<int>(m_options.pictureSize.width),
                                                               static_cast<int>(m_options.pictureSize.height));
    if (!m_picture->isReady()) {
        return 1;
    }
    m_renderer = std::make_unique<engine::sdl::SdlRenderer>(m_picture->renderer());
    m_renderer->setFrameSize(m_options.frameSize);
    // Pictures are drawn one at a time, so smooth sampling costs nothing that matters.
    m_renderer->setSmoothScaling(true);
    m_overlay = std::make_unique<engine::sdl::AdOverlay>(m_picture->renderer());
    m_overlay->attach(m_host->sdk(), m_options.bannerHeight);
    if (!m_options.screensFolder.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(m_options.screensFolder, ignored);
    }

    // The same start as on the phone.
    hotel_game_main();
    GameApp* app = currentGameApp();
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();

    while (now() < m_options.limit) {
        step();
        if (m_stage == Stage::Done && m_nextShot >= m_options.shots.size()) {
            break;
        }
    }
    if (m_stage != Stage::Done || m_nextShot < m_options.shots.size()) {
        std::fprintf(stderr, "autoplay: stopped at the %.0f s limit before the end\n", m_options.limit);
        m_failed = true;
    }
    return m_failed ? 1 : 0;
}

}  // namespace autoplay
