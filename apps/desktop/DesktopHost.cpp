/*
 * Runs the game on a desktop, either in an SDL window or drawn into an off-screen surface for
 * screenshots and timed runs. run() sets up the engine services, boots the game through its entry
 * function and launch hook, then steps it in frames of fixed length. Mouse, finger and key events
 * are offered to the ad overlay before the game, while scripted taps go straight to the director.
 * Game time is the frame count times the frame length, so scripted input and screenshots do not
 * depend on the machine's speed. shutDown() undoes the setup in an order that keeps borrowed
 * pointers valid.
 */
#include "DesktopHost.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <stdlib.h>

#include "engine/backends/sdl/Screenshot.h"
#include "engine/backends/sdl/WindowSurface.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Storage.h"
#include "engine/input/KeyCode.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Application.h"
#include "game/ads/Vantiro.h"
#include "game/app/GameApp.h"

#ifndef HOTEL_ASSET_ROOT
// The root built into the program; an environment variable of the same name wins over it at run
// time.
#define HOTEL_ASSET_ROOT ""
#endif
#ifndef HOTEL_OVERRIDE_ROOT
#define HOTEL_OVERRIDE_ROOT ""
#endif

namespace desktop {
namespace {

// The step handed to the director for each frame, however long the frame really took.
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kBackKey = static_cast<int>(engine::KeyCode::Back);

// A variable that is set but empty counts as not set, so the fallback is used for both.
std::string fromEnvironment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

bool isBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK; }

}  // namespace

// tapDue and clickDue walk these lists with an index that only moves forward, so the lists must be
// in time order. The stable sort keeps entries with the same time in the order they were given.
DesktopHost::DesktopHost(DesktopOptions options) : m_options(std::move(options)) {
    auto byTime = [](const Tap& a, const Tap& b) { return a.seconds < b.seconds; };
    std::stable_sort(m_options.taps.begin(), m_options.taps.end(), byTime);
    std::stable_sort(m_options.clicks.begin(), m_options.clicks.end(), byTime);
}

// After a complete run this finds nothing left to do; it does the cleaning up when run() returned
// early.
DesktopHost::~DesktopHost() { shutDown(); }

// Must run before the game's entry function, so that paths, random numbers, the ad bridge and
// audio are in place when the game starts. The director gets plain pointers to m_sdk and m_audio,
// which stay owned here and are taken back in shutDown().
void DesktopHost::setUpEngine(bool sound) {
    engine::Director* director = engine::Director::getInstance();
    director->setHostFrameSize(m_options.frameSize);

    // Real art in the override folder wins over the generated placeholders.
    std::vector<std::string> searchPaths;
    for (const std::string& folder : {fromEnvironment("HOTEL_OVERRIDE_ROOT", HOTEL_OVERRIDE_ROOT),
                                      fromEnvironment("HOTEL_ASSET_ROOT", HOTEL_ASSET_ROOT)}) {
        if (!folder.empty()) {
            searchPaths.push_back(folder);
        }
    }
    director->getFileUtils()->setSearchPaths(searchPaths);

    // The key-value store lives in the user's data folder (HOTEL_DATA_DIR overrides it).
    const std::string dataFolder = chooseDataFolder();
    director->getFileUtils()->setWritablePath(dataFolder);
    director->getKeyValueStore()->setPath((std::filesystem::path(dataFolder) / "UserDefault.json").string());

    // The value drawn from the random device is logged as well, so a run can be repeated by giving
    // that number as its seed.
    const uint32_t seed = m_options.seed ? *m_options.seed : std::random_device{}();
    engine::random::seed(seed);
    engine::log("desktop: random seed %u", seed);

    director->setJavaBridge(&m_sdk);
    m_audio = std::make_unique<engine::sdl::SdlAudioPlayer>(sound);
    director->setAudioPlayer(m_audio.get());
}

// Tries HOTEL_DATA_DIR if it is set, otherwise SDL's preference folder. When the chosen one cannot
// be used, the reason goes into `problem` and the run saves in a temporary folder instead.
std::string DesktopHost::chooseDataFolder() {
    std::string folder = fromEnvironment("HOTEL_DATA_DIR", "");
    std::string problem;
    if (folder.empty()) {
        // SDL makes the folder; it answers null when it cannot.
        if (char* pref = SDL_GetPrefPath("HotelGame", "hotel")) {
            // The path is copied before SDL's own string is released with SDL_free.
            folder = pref;
            SDL_free(pref);
        } else {
            folder = "HotelGame/hotel in the user's data folder";
            problem = SDL_GetError();
        }
    } else {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // The check on the folder itself decides, not the error code: a folder that was already
        // there is fine, while a plain file of that name is refused even if no error was reported.
        if (!std::filesystem::is_directory(folder)) {
            problem = error ? error.message() : "not a folder";
        }
    }
    if (problem.empty()) {
        return folder;
    }
    // Never the current folder: a save file there is a surprise. A fresh
    // temporary folder keeps this run's progress and goes at the end.
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error || temp.empty()) {
        temp = "/tmp";
    }
    std::string pattern = (temp / "hotel-save-XXXXXX").string();
    // mkdtemp writes the final name over the six X's in place, which is why `pattern` is a
    // modifiable string.
    if (::mkdtemp(pattern.data()) != nullptr) {
        m_tempDataFolder = pattern;
    }
    // If no fresh folder could be made, the run saves in the temporary folder itself.
    // m_tempDataFolder then stays empty, which keeps shutDown() from deleting a folder that other
    // programs share.
    const std::string used = m_tempDataFolder.empty() ? temp.string() : m_tempDataFolder;
    engine::logWarning("desktop: the data folder \"%s\" cannot be made (%s); this run saves in \"%s\"%s",
                       folder.c_str(), problem.c_str(), used.c_str(),
                       m_tempDataFolder.empty() ? "" : ", removed when the game ends");
    return used;
}

// Answers an empty string when a window can be shown, otherwise the reason why not, which run()
// prints.
std::string DesktopHost::startVideo() {
    // Without these variables there is no screen to open a window on; SDL
    // would still "open" one with its off-screen driver, which nobody sees.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
        std::getenv("SDL_VIDEODRIVER") == nullptr) {
        return "DISPLAY and WAYLAND_DISPLAY are not set";
    }
    // Stops SDL from making touch events out of the mouse. The second hint keeps a full-screen
    // window from being minimised when it loses the focus.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return SDL_GetError();
    }
    // Set before the driver is judged, so shutDown() also closes the video system when the driver
    // turns out to show nothing.
    m_videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy") {
        return "SDL's video driver is \"" + name + "\", which shows nothing";
    }
    return {};
}

// Reads the surface attributes that the game sets in initGLContextAttrs(), so that call must come
// first. On failure a window that was already created stays in m_window for shutDown() to destroy.
bool DesktopHost::openWindow() {
    // The drawing surface the application asked for (less the depth and
    // stencil buffers, which the 2D renderer does not use).
    engine::sdl::WindowSurface::request(engine::Application::getGLContextAttrs());

    // With high-DPI allowed, the drawing output can have more pixels than the window has units;
    // windowToOutput() makes up for the difference.
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (m_options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window = SDL_CreateWindow("Hotel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(m_options.windowSize.width),
                                static_cast<int>(m_options.windowSize.height), flags);
    if (m_window == nullptr) {
        engine::logError("desktop: no window (%s)", SDL_GetError());
        return false;
    }
    // Tries the graphics hardware first and falls back to software drawing; only when both fail is
    // the window given up.
    m_windowRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (m_windowRenderer == nullptr) {
        engine::log("desktop: no accelerated renderer (%s); drawing in software", SDL_GetError());
        m_windowRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (m_windowRenderer == nullptr) {
        engine::logError("desktop: no renderer (%s)", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_windowRenderer, &info);
    engine::log("desktop: drawing with the %s renderer", info.name);
    // A borrowed pointer: the renderer belongs to m_windowRenderer here and to m_offscreen in an
    // off-screen run. The code after this uses m_renderer without asking which.
    m_renderer = m_windowRenderer;
    return true;
}

// Uses the window size for the surface, so a screenshot has the same size with or without a
// display.
bool DesktopHost::openOffscreen() {
    m_offscreen = std::make_unique<engine::sdl::OffscreenTarget>(static_cast<int>(m_options.windowSize.width),
                                                                 static_cast<int>(m_options.windowSize.height));
    if (!m_offscreen->isReady()) {
        return false;
    }
    m_renderer = m_offscreen->renderer();
    return true;
}

// Returns the process exit code: 0 after a normal end, 1 when nothing could be opened to draw on
// or the screenshot could not be saved.
int DesktopHost::run() {
    if (m_options.help) {
        std::fputs(usage(), stdout);
        return 0;
    }
    // Warnings and errors reach the terminal; the game's debug lines only with --verbose.
    engine::setLogThreshold(m_options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
    // With no display to show a window on, a screenshot or a timed run is
    // drawn straight into a surface by the software renderer; a game to play
    // needs a display.
    const bool offscreenRun = !m_options.screenshot.empty() || m_options.exitAfter.has_value();
    // A headless run never touches the video system. Its empty reason does not mean that a display
    // was found, so the tests below ask for m_options.headless as well.
    const std::string noDisplay = m_options.headless ? std::string() : startVideo();
    if (!m_options.headless && !noDisplay.empty() && !offscreenRun) {
        std::fprintf(stderr,
                     "desktop: no display to open the game's window on (%s); to see the game without one, "
                     "take a screenshot: --screenshot FILE [--after SECONDS]\n",
                     noDisplay.c_str());
        return 1;
    }
    const bool wantWindow = !m_options.headless && noDisplay.empty();
    // Sound is on only when a window is wanted and the run is not muted; headless and display-less
    // runs are silent.
    setUpEngine(wantWindow && !m_options.mute);
    // The same start as on the phone: the entry function, the surface
    // attributes, the surface, then the launch hook.
    hotel_game_main();
    m_app = currentGameApp();
    m_app->initGLContextAttrs();
    const bool windowed = wantWindow && openWindow();
    if (!windowed) {
        // Reached when the window failed to open, and also by a headless run with neither a
        // screenshot nor an end time, which would otherwise go on with nothing to see.
        if (!offscreenRun) {
            std::fputs(
                "desktop: no window could be opened; to see the game without one, take a screenshot: "
                "--screenshot FILE [--after SECONDS]\n",
                stderr);
            return 1;
        }
        if (!openOffscreen()) {
            return 1;
        }
    }
    engine::Director* director = engine::Director::getInstance();
    m_gameRenderer = std::make_unique<engine::sdl::SdlRenderer>(m_renderer);
    m_gameRenderer->setFrameSize(m_options.frameSize);
    if (!windowed) {
        // Off screen only the screenshot's frame is drawn: smooth sampling is affordable.
        m_gameRenderer->setSmoothScaling(true);
    }
    m_overlay = std::make_unique<engine::sdl::AdOverlay>(m_renderer);
    m_overlay->attach(m_sdk, m_options.bannerHeight);
    // Prints each call in the form name(1, 2) and then passes it on to the overlay, which still
    // has to act on it.
    if (m_options.logAds) {
        m_sdk.setOnCall([this](const engine::platform::AdSdkStandIn::Call& call) {
            std::string arguments;
            for (int argument : call.arguments) {
                if (!arguments.empty()) {
                    arguments += ", ";
                }
                arguments += std::to_string(argument);
            }
            std::fprintf(stderr, "desktop: ad call %s(%s)\n", call.method.c_str(), arguments.c_str());
            m_overlay->onCall(call);
        });
    }
    // The rewarded video's "reward earned" comes back the way the SDK sends it.
    m_overlay->setOnRewardFinished([] { Vantiro::postUserEarnedReward(); });
    // Off screen the director gets no renderer, so its frames only advance the game and
    // drawFrame() draws the single frame that is saved.
    if (windowed) {
        director->setRenderer(m_gameRenderer.get());
    }
    m_app->applicationDidFinishLaunching();

    // A window keeps the real pace; screenshots and off-screen runs go as fast as they can.
    const bool paced = windowed && m_options.screenshot.empty();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    // The time at which the next frame should start, in performance counter ticks. It is moved on
    // by exact frame lengths instead of being measured anew each time, so rounding in the delay
    // does not add up.
    double deadline = static_cast<double>(SDL_GetPerformanceCounter());
    int exitCode = 0;
    while (m_running) {
        if (windowed) {
            // Clicks are put in SDL's queue just before it is emptied, so they are handled in the
            // same frame. They need a window, unlike the taps below.
            clickDue(static_cast<double>(m_frames) * kFrameSeconds);
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
                handleEvent(event);
            }
            // A close request ends the run before the game is stepped once more.
            if (!m_running) {
                break;
            }
        }
        tapDue(static_cast<double>(m_frames) * kFrameSeconds);
        // Comparing this count after the step tells whether the director drew the frame itself.
        const uint64_t drawnBefore = m_gameRenderer->framesDrawn();
        director->mainLoop(static_cast<float>(kFrameSeconds));
        ++m_frames;
        const double gameTime = static_cast<double>(m_frames) * kFrameSeconds;
        // The small tolerance keeps floating-point rounding from delaying the picture by a frame.
        // A time of 2 s is met after frame 120, and a time of 0 after the first frame, as at least
        // one step always comes before a picture.
        const bool shotDue = !m_options.screenshot.empty() && gameTime + 1e-9 >= m_options.screenshotAfter;
        if (windowed || shotDue) {
            drawFrame(m_gameRenderer->framesDrawn() != drawnBefore);
        }
        if (shotDue) {
            // Read back before the frame is presented, because SDL does not promise the contents
            // of the drawing buffer after a present.
            const bool saved = engine::sdl::Screenshot::save(m_renderer, m_options.screenshot);
            std::fprintf(stderr, "desktop: %s %s after %.2f s\n", saved ? "wrote" : "could not write",
                         m_options.screenshot.c_str(), gameTime);
            exitCode = saved ? 0 : 1;
            break;
        }
        if (windowed) {
            SDL_RenderPresent(m_renderer);
        }
        // An end time is checked after the screenshot, so when both fall on the same frame the
        // picture is still written.
        if (director->isEnded() || (m_options.exitAfter && gameTime + 1e-9 >= *m_options.exitAfter)) {
            break;
        }
        if (paced) {
            // With a counter of 1,000,000 ticks per second a frame adds about 16,667. If 10,000
            // ticks are left, the delay is 10 ms. A frame that is late by up to 250,000 ticks gets
            // no delay, and the following frames run without waiting until they have caught up.
            deadline += ticksPerSecond * kFrameSeconds;
            const double now = static_cast<double>(SDL_GetPerformanceCounter());
            if (now < deadline) {
                SDL_Delay(static_cast<Uint32>((deadline - now) * 1000 / ticksPerSecond));
            } else if (now - deadline > ticksPerSecond / 4) {
                // Far behind (a stall, a debugger): start counting again from now.
                deadline = now;
            }
        }
    }
    // Called here so that everything is released before the exit code is returned; the
    // destructor's call then does nothing.
    shutDown();
    return exitCode;
}

// Completes the picture for this frame. `directorDrew` tells whether the running scene is already
// on the target and need not be drawn again.
void DesktopHost::drawFrame(bool directorDrew) {
    // The director draws only while the frame loop runs; in the background
    // the window keeps the picture it had.
    if (!directorDrew) {
        m_gameRenderer->renderFrame(engine::Director::getInstance()->getRunningScene());
    }
    // The overlay comes last so that ads lie on top of the game, placed by the same letterbox as
    // the game's picture.
    m_overlay->draw(m_gameRenderer->letterbox());
}

// Sends the taps that have come due straight to the director, passing by the overlay, so a tap
// cannot close an ad. Began and ended come together, before the frame is stepped. Several taps may
// fall due in one frame, and each is sent once.
void DesktopHost::tapDue(double seconds) {
    engine::Director* director = engine::Director::getInstance();
    while (m_nextTap < m_options.taps.size() && m_options.taps[m_nextTap].seconds <= seconds + 1e-9) {
        const engine::Vec2 at = director->convertToUI(m_options.taps[m_nextTap].point);
        director->handleTouchBegan(0, at);
        director->handleTouchEnded(0, at);
        ++m_nextTap;
    }
}

// Plays a click as real mouse events in window coordinates. It takes the whole path through
// handleEvent(), so unlike a tap it can be caught by an ad.
void DesktopHost::clickDue(double seconds) {
    while (m_nextClick < m_options.clicks.size() && m_options.clicks[m_nextClick].seconds <= seconds + 1e-9) {
        const engine::Vec2 at = m_options.clicks[m_nextClick].point;
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.button.type = type;
            event.button.windowID = SDL_GetWindowID(m_window);
            // Any value but SDL_TOUCH_MOUSEID will do; handleEvent() drops events that carry that
            // one.
            event.button.which = 0;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
            SDL_PushEvent(&event);
        }
        ++m_nextClick;
    }
}

// Scales window units to the pixels of the drawing output. In a window 1024 wide with an output
// 2048 wide, x = 100 becomes 200. The size is held to at least 1 so that a window reporting zero
// does not cause a division by zero.
engine::Vec2 DesktopHost::windowToOutput(float x, float y) const {
    int windowWidth = 1;
    int windowHeight = 1;
    if (m_window != nullptr) {
        SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    }
    const engine::Size output = m_gameRenderer->outputSize();
    return {x * output.width / static_cast<float>(std::max(1, windowWidth)),
            y * output.height / static_cast<float>(std::max(1, windowHeight))};
}

// Turns a point on the output into the game's frame by taking off the letterbox, then reports it
// to the director. The id must stay the same from Began to Ended for one finger or press.
void DesktopHost::touch(Phase phase, int id, engine::Vec2 outputPoint) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 frame = m_gameRenderer->letterbox().outputToFrame(outputPoint);
    switch (phase) {
        case Phase::Began:
            director->handleTouchBegan(id, frame);
            break;
        case Phase::Moved:
            director->handleTouchMoved(id, frame);
            break;
        case Phase::Ended:
            director->handleTouchEnded(id, frame);
            break;
    }
}

// Calls the game's hook only on a real change, so repeated focus events cannot send the same hook
// twice in a row. Before the game exists, or after it is gone, nothing happens and the state is
// left as it was.
void DesktopHost::setBackground(bool background) {
    if (background == m_inBackground || m_app == nullptr) {
        return;
    }
    m_inBackground = background;
    if (background) {
        m_app->applicationDidEnterBackground();
    } else {
        m_app->applicationWillEnterForeground();
    }
}

// Whoever takes a press also gets its end: a press used by an ad is remembered, and its release is
// kept from the game, which never saw it begin.
void DesktopHost::handleEvent(const SDL_Event& event) {
    engine::Director* director = engine::Director::getInstance();
    switch (event.type) {
        case SDL_QUIT:
            m_running = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                m_running = false;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Losing the focus counts as the phone app going to the background, even while the
                // window is still visible.
                setBackground(true);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                setBackground(false);
            }
            break;
        // The mouse is touch 0. Mouse events SDL makes up from a finger are
        // dropped: the finger itself arrives as a touch.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const engine::Vec2 at =
                    windowToOutput(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                // The overlay is asked first, because an ad lies above the game.
                if (m_overlay->handleClick(at)) {
                    m_mouseTakenByAd = true;
                } else if (!m_mouseDown) {
                    m_mouseDown = true;
                    touch(Phase::Began, 0, at);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            // The game hears of movement only while a press it received is held; plain hovering is
            // not a touch.
            if (event.motion.which != SDL_TOUCH_MOUSEID && m_mouseDown) {
                touch(Phase::Moved, 0,
                      windowToOutput(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                // The release belongs to the ad that took the press, so it only clears the mark. A
                // release without any press in the game is ignored as well.
                if (m_mouseTakenByAd) {
                    m_mouseTakenByAd = false;
                } else if (m_mouseDown) {
                    m_mouseDown = false;
                    touch(Phase::Ended, 0,
                          windowToOutput(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                }
            }
            break;
        // Fingers get ids from 1 on. Touches SDL makes up from the mouse are dropped.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                break;
            }
            const engine::Size output = m_gameRenderer->outputSize();
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // output size directly and do not go through windowToOutput(). On an output 2048 wide,
            // 0.5 is pixel 1024.
            const engine::Vec2 at(event.tfinger.x * output.width, event.tfinger.y * output.height);
            auto known = m_fingers.find(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                // A finger an ad takes is remembered as id 0, so the rest of its touch goes nowhere.
                const bool taken = m_overlay->handleClick(at);
                // An id is used up only when the game gets the touch. Id 0 can mark fingers taken
                // by an ad because the mouse is the one touch reported under it, and no finger is.
                const int id = taken ? 0 : m_nextFingerId++;
                m_fingers[event.tfinger.fingerId] = id;
                if (!taken) {
                    touch(Phase::Began, id, at);
                }
            } else if (known != m_fingers.end()) {
                if (known->second != 0) {
                    touch(event.type == SDL_FINGERUP ? Phase::Ended : Phase::Moved, known->second, at);
                }
                if (event.type == SDL_FINGERUP) {
                    // Forgotten only after the Ended touch has used the stored id.
                    m_fingers.erase(known);
                }
            }
            break;
        }
        case SDL_KEYDOWN:
            // Repeats sent while the key is held are skipped, so one press reaches the game or
            // closes an ad once.
            if (isBackKey(event.key.keysym.sym) && event.key.repeat == 0) {
                // The back key closes a full-screen ad, as it does on the phone.
                if (m_overlay->handleClick({})) {
                    // Keeps the matching key release from the game, which did not see the press.
                    m_backTakenByAd = true;
                } else {
                    director->handleKeyPressed(kBackKey);
                }
            }
            break;
        case SDL_KEYUP:
            if (isBackKey(event.key.keysym.sym)) {
                if (m_backTakenByAd) {
                    m_backTakenByAd = false;
                } else {
                    director->handleKeyReleased(kBackKey);
                }
            }
            break;
        default:
            break;
    }
}

// Can be called more than once: when nothing is left to release it returns at once. The order
// matters, as users of an object go before the object itself.
void DesktopHost::shutDown() {
    if (m_gameRenderer == nullptr && m_window == nullptr && m_offscreen == nullptr && m_app == nullptr &&
        !m_videoStarted && m_tempDataFolder.empty()) {
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    // The director lets go of the renderer first, so it cannot draw with it while the scenes are
    // being taken down.
    director->setRenderer(nullptr);
    // Scenes go before the application object, as when the process ends.
    director->reset();
    destroyGameApp();
    m_app = nullptr;
    // Audio and the ad bridge are detached only after the scenes and the application are gone, and
    // before the audio player is destroyed, so the director is never left with a dangling pointer.
    director->setAudioPlayer(nullptr);
    director->setJavaBridge(nullptr);
    // The overlay and the game renderer both draw through m_renderer, so they go before the
    // window's renderer or the off-screen target that owns it.
    m_overlay.reset();
    m_gameRenderer.reset();
    m_audio.reset();
    if (m_windowRenderer != nullptr) {
        // SDL wants a renderer destroyed before its window.
        SDL_DestroyRenderer(m_windowRenderer);
        m_windowRenderer = nullptr;
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
    }
    m_offscreen.reset();
    m_renderer = nullptr;
    if (m_videoStarted) {
        // Comes after the window is gone, and only if startVideo() succeeded in starting these
        // subsystems.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        m_videoStarted = false;
    }
    if (!m_tempDataFolder.empty()) {
        // Only the folder made for this run is deleted. A failure to remove it is ignored, as the
        // game is ending anyway, and clearing the name stops a second call from trying again.
        std::error_code ignored;
        std::filesystem::remove_all(m_tempDataFolder, ignored);
        m_tempDataFolder.clear();
    }
}

}  // namespace desktop
