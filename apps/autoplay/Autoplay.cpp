#include "Autoplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bots/LevelBots.h"

#include "engine/backends/sdl/AdOverlay.h"
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/AdSdkStandIn.h"
#include "engine/testing/HeadlessHost.h"
#include "game/app/GameApp.h"
#include "game/app/Globals.h"
#include "game/shell/Level_Scene.h"
#include "game/shell/Loading_AD.h"
#include "game/shell/loading_screen.h"
#include "game/shell/main_screen.h"

namespace autoplay {
namespace {

// How long a screen may take to come before the run gives up, and how long a
// full-screen ad stays before the child closes it (seconds of game time).
constexpr double kScreenPatience = 40;
constexpr double kAdShownFor = 1.5;
// The title's pictures wipe in over 2.5 s; the level select's buttons settle at once.
constexpr double kTitleSettles = 3;
constexpr double kLevelSelectSettles = 1.5;
// The longest a bot may take over one level, and the wait for a level to
// open after its ad break (about 7.6 s) and its full-screen ad.
constexpr double kLevelPatience = 900;
constexpr double kLevelOpens = 15;
constexpr double kEndSettles = 0.5;
constexpr int kLevels = 9;

template <typename T>
bool shows(const engine::Node* layer) {
    return dynamic_cast<const T*>(layer) != nullptr;
}

bool levelSelectOnShow(const engine::Director& director) {
    const engine::Scene* running = director.getRunningScene();
    return running != nullptr && running->getChildrenCount() == 1 && shows<Level_Scene>(running->getChildren()[0]);
}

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
    shoot(name, name);
}

void Autoplay::shoot(const std::string& caption, const std::string& name) {
    if (m_options.screensFolder.empty()) {
        return;
    }
    const std::string file = name + ".png";
    if (photograph((std::filesystem::path(m_options.screensFolder) / file).string())) {
        m_index.push_back({caption, file});
    }
}

void Autoplay::writeIndex() const {
    if (m_options.screensFolder.empty()) {
        return;
    }
    const std::filesystem::path path = std::filesystem::path(m_options.screensFolder) / "index.md";
    std::ofstream index(path);
    index << "# Autoplay, seed " << m_options.seed << "\n\nThe screens in the order the run reached them.\n";
    for (size_t i = 0; i < m_index.size(); ++i) {
        index << "\n## " << i + 1 << ". " << m_index[i].caption << "\n\n![" << m_index[i].caption << "]("
              << m_index[i].file << ")\n";
    }
    if (!index) {
        std::fprintf(stderr, "autoplay: could not write %s\n", path.string().c_str());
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
                if (!m_options.playAll && m_options.level == 0) {
                    moveOn(Stage::Done);
                } else {
                    tapOn(button);
                    moveOn(Stage::Level);
                }
            }
            break;
        }
        case Stage::Level:
            // Playing every level, the levels' bots take over from here.
            if (!m_options.playAll && waited >= m_options.stay) {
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
    walk();
}

void Autoplay::takeDueShots() {
    while (m_nextShot < m_options.shots.size() && m_options.shots[m_nextShot].seconds <= now() + 1e-9) {
        photograph(m_options.shots[m_nextShot].file);
        ++m_nextShot;
    }
}

int Autoplay::run() {
    if (m_options.help) {
        std::fputs(usage(), stdout);
        return 0;
    }
    engine::testing::HostOptions hostOptions;
    hostOptions.frameSize = m_options.frameSize;
    hostOptions.seed = m_options.seed;
    // Warnings and errors reach the terminal; the game's debug lines only with
    // --verbose. The host records every line either way.
    hostOptions.echoFrom = m_options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning;
    m_host = std::make_unique<engine::testing::HeadlessHost>(hostOptions);
    // Timed screenshots are taken in whichever frame reaches their time, also
    // in the frames a level's bot steps while it plays.
    m_host->setFrameObserver([this] { takeDueShots(); });

    m_picture = std::make_unique<engine::sdl::OffscreenTarget>(static_cast<int>(m_options.pictureSize.width),
                                                               static_cast<int>(m_options.pictureSize.height));
    if (!m_picture->isReady()) {
        return 1;
    }
    m_renderer = std::make_unique<engine::sdl::SdlRenderer>(*m_picture);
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
    const auto wallStart = std::chrono::steady_clock::now();
    hotel_game_main();
    GameApp* app = currentGameApp();
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();

    if (m_options.playAll) {
        m_options.level = 1;
        while (now() < m_options.limit && m_stage != Stage::Level && m_stage != Stage::Done) {
            step();
        }
        if (m_stage == Stage::Level && !playLevels()) {
            m_failed = true;
        }
        m_stage = Stage::Done;
    }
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
    writeIndex();
    printSummary(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
    return m_failed ? 1 : 0;
}

bool Autoplay::stepUntil(const std::function<bool()>& done, double seconds) {
    const double until = now() + seconds;
    while (!done()) {
        if (now() >= until) {
            return false;
        }
        step();
    }
    return true;
}

bool Autoplay::levelOnShow(int level) const {
    engine::Scene* running = m_host->director().getRunningScene();
    if (running == nullptr || running->kind() == engine::NodeKind::Transition || running->getChildrenCount() != 1 ||
        LEVELNO != level) {
        return false;
    }
    const engine::Node* layer = running->getChildren()[0];
    return !shows<Loading_AD>(layer) && !shows<Level_Scene>(layer) && !shows<main_screen>(layer) &&
           !shows<loading_screen>(layer);
}

bool Autoplay::playLevels() {
    for (int level = 1; level <= kLevels; ++level) {
        // The full-screen ad of the ad break is closed before the child plays.
        if (!stepUntil(
                [this, level] {
                    return levelOnShow(level) && m_overlay->fullScreen() == engine::sdl::AdOverlay::FullScreen::None;
                },
                kLevelOpens)) {
            std::fprintf(stderr, "autoplay: level %d did not open\n", level);
            m_results.push_back({level, "did not open", 0, true});
            return false;
        }
        playLevel(level);
        if (level == kLevels) {
            break;
        }
        // A level left by its next button opens the next through the ad break;
        // one left by the exit pop-up shows the level select.
        if (stepUntil([this] { return levelSelectOnShow(m_host->director()); }, 1) && !openInLevelSelect(level + 1)) {
            m_results.push_back({level + 1, "could not be opened in the level select", 0, true});
            return false;
        }
    }
    return std::none_of(m_results.begin(), m_results.end(), [](const LevelResult& r) { return r.failed; });
}

void Autoplay::playLevel(int level) {
    const double start = now();
    const std::string name = "level-" + std::to_string(level);
    shoot("level " + std::to_string(level) + ", start", name + "-start");
    std::unique_ptr<bots::LevelBot> bot = bots::makeLevelBot(level, *m_host, m_options.seed);
    if (!bot) {
        std::fprintf(stderr, "autoplay: level %d has no bot\n", level);
        m_results.push_back({level, "FAILED: no bot", now() - start, true});
        leaveByExitPopUp();
        return;
    }
    const bool ended = bot->play(kLevelPatience);
    // The last piece's flights settle before the picture; room repair hands
    // over to the reception 3 s after its end, so the wait stays short.
    const double settleFrom = now();
    stepUntil([this, settleFrom] { return now() - settleFrom >= kEndSettles; }, kEndSettles + 0.1);
    shoot("level " + std::to_string(level) + " (" + bot->name() + "), end", name + "-end");
    const bool left = ended && bot->leave();
    std::string outcome = std::string(bot->name()) + ": " + (left ? "ended" : "FAILED: " + bot->failure());
    std::fprintf(stderr, "autoplay: level %d, %s\n", level, outcome.c_str());
    m_results.push_back({level, outcome, now() - start, !left});
    if (!left) {
        // Go on with the next level, as a child would give up on this one.
        leaveByExitPopUp();
    }
}

bool Autoplay::leaveByExitPopUp() {
    m_host->keyPress(engine::KeyCode::Back);
    m_host->keyRelease(engine::KeyCode::Back);
    engine::Node* yes = nullptr;
    if (!stepUntil(
            [this, &yes] {
                yes = find("Exit_PopUp_YES.png");
                return yes != nullptr && yes->getNumberOfRunningActions() == 0 && m_host->centreOnScreen(yes).y > 0;
            },
            3)) {
        std::fprintf(stderr, "autoplay: no exit pop-up came\n");
        return false;
    }
    tapOn(yes);
    return stepUntil([this] { return levelSelectOnShow(m_host->director()); }, 2);
}

bool Autoplay::openInLevelSelect(int level) {
    const std::string picture = "Text_Room_text_" + std::to_string(level) + ".png";
    const double since = now();
    stepUntil([this, since] { return now() - since >= kLevelSelectSettles; }, kLevelSelectSettles + 1);
    engine::Node* button = find(picture.c_str());
    if (button == nullptr) {
        return false;
    }
    tapOn(button);
    return true;
}

void Autoplay::printSummary(double wallSeconds) const {
    std::printf("autoplay: seed %u, %.1f simulated s, %.2f wall s\n", m_options.seed, now(), wallSeconds);
    for (const LevelResult& result : m_results) {
        std::printf("autoplay:   level %d  %-70s %6.1f s\n", result.level, result.outcome.c_str(), result.seconds);
    }
    if (m_options.playAll) {
        std::printf("autoplay: %zu levels played, %s\n", m_results.size(), m_failed ? "FAILED" : "every level ended");
    }
}

}  // namespace autoplay
