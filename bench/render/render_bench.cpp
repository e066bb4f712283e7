// Frames per second of the game's screens at 1024 x 768, drawn four ways:
// through a window's own renderer (OpenGL on Mesa under Xvfb); through SDL's
// software renderer as the renderer sets it up (nearest-pixel sampling,
// rotated copies where the transform allows); the same with smooth sampling
// (what the one-frame screenshots use); and with every picture forced through
// triangles (what the rotated-copy path saves). The screens are the level
// select, the busiest scene of the game (of the title, every level and the
// scenes and pop-ups they open, the one with the most nodes drawn once
// settled), the slowest to draw through the software renderer when that is
// another one, and a plain stress scene of a background, ten panels and 300
// turning sprites.
//
// Run under a display for the window figures: xvfb-run -a build/<dir>/render_bench
// The first row is an empty window (clear and present only): the most frames
// a second the window can show at all, whatever is drawn.
// Options: --frames N (frames timed per figure, default 240); --window-only
// (leave out the software renderer's figures); --split (print, for the
// window, the milliseconds a frame spends in the director's frame and in
// presenting); --screens DIR (after its figures, save each screen as drawn
// through the window, window-NAME.png, and through the software renderer,
// software-NAME.png, to compare one build's drawing with another's).
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/GameScenes.h"
#include "engine/actions/Actions.h"
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/Screenshot.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/WindowSurface.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Application.h"
#include "engine/testing/HeadlessHost.h"
#include "game/app/GameApp.h"
#include "game/level_table/LevelTable.h"
#include "game/shell/Level_Scene.h"
#include "game/shell/main_screen.h"

namespace {

namespace eng = engine;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

struct Screen {
    std::string name;
    std::function<eng::Scene*()> make;
    // Opens a scene or pop-up over the one `make` built, when set.
    std::function<void(eng::Director&)> open;
    size_t nodes = 0;
};

// A background, ten panels and 300 small sprites that keep turning.
eng::Scene* stressScene() {
    eng::Scene* scene = eng::Scene::create();
    eng::Sprite* background = eng::Sprite::create("newlevel_Screen2_bg.png");
    background->setPosition(512, 384);
    background->setScale(1024 / background->getContentSize().width, 768 / background->getContentSize().height);
    scene->addChild(background);
    for (int i = 0; i < 10; ++i) {
        eng::Sprite* panel = eng::Sprite::create("Text_Room_text_1.png");
        panel->setPosition(110 + (i % 5) * 200, 250 + (i / 5) * 300);
        scene->addChild(panel);
    }
    for (int i = 0; i < 300; ++i) {
        eng::Sprite* sprite = eng::Sprite::create("lock.png");
        sprite->setPosition(20 + (i % 20) * 50, 40 + (i / 20) * 48);
        sprite->setScale(0.5f);
        sprite->setRotation(static_cast<float>(i * 7));
        sprite->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 90)));
        scene->addChild(sprite);
    }
    return scene;
}

struct Figure {
    double fps = 0;
    uint64_t drawCalls = 0;
    // Milliseconds a frame in the director's frame (actions and drawing) and in `present`.
    double frameMs = 0;
    double presentMs = 0;
};

// Times `frames` frames of the running scene: one director frame (actions
// and drawing), then `present`.
Figure measure(eng::testing::HeadlessHost& host, eng::sdl::SdlRenderer& renderer, int frames,
               const std::function<void()>& present) {
    eng::Director& director = host.director();
    director.setRenderer(&renderer);
    for (int i = 0; i < 20; ++i) {
        host.frames(1);
        present();
    }
    renderer.canvas().resetCounters();
    using Clock = std::chrono::steady_clock;
    Clock::duration inFrames{};
    Clock::duration inPresent{};
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        const auto frameStart = Clock::now();
        host.frames(1);
        const auto presentStart = Clock::now();
        present();
        inFrames += presentStart - frameStart;
        inPresent += Clock::now() - presentStart;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const eng::sdl::Canvas& canvas = renderer.canvas();
    director.setRenderer(nullptr);
    auto msPerFrame = [frames](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / frames;
    };
    return {frames / seconds,
            (canvas.getCopyCount() + canvas.getTriangleBatchCount() + canvas.getFillCount()) /
                static_cast<uint64_t>(frames),
            msPerFrame(inFrames), msPerFrame(inPresent)};
}

// Times `frames` frames of an empty window: clear and present.
double measureEmpty(SDL_Renderer* renderer, int frames) {
    for (int i = 0; i < 20; ++i) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    return frames / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void show(eng::testing::HeadlessHost& host, const Screen& screen) {
    host.director().replaceSceneStack(screen.make());
    if (screen.open) {
        host.advance(1);
        screen.open(host.director());
    }
    // Let the screen settle: wipes, slides and the banner squeeze.
    host.advance(3);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 240;
    bool windowOnly = false;
    bool split = false;
    std::string screensFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--frames" && i + 1 < argc) {
            frames = std::max(10, std::atoi(argv[++i]));
        } else if (option == "--window-only") {
            windowOnly = true;
        } else if (option == "--split") {
            split = true;
        } else if (option == "--screens" && i + 1 < argc) {
            screensFolder = argv[++i];
        }
    }
    eng::testing::HostOptions options;
    options.frameSize = {kWidth, kHeight};
    eng::testing::HeadlessHost host(options);
    eng::setLogSink([](const std::string&) {});
    hotel_game_main();
    currentGameApp()->initGLContextAttrs();
    currentGameApp()->applicationDidFinishLaunching();
    host.frames(1);

    // The busiest scene: the one that draws the most nodes once settled; and
    // the slowest, the one the software renderer takes longest to draw.
    std::vector<Screen> candidates{{"title", [] { return main_screen::createScene(); }, {}}};
    for (const bench::GameScene& scene : bench::gameScenes()) {
        const int level = scene.level;
        candidates.push_back({scene.name, [level] { return createLevelScene(level); }, scene.open});
    }
    Screen busiest;
    Screen slowest;
    double slowestFps = 0;
    for (Screen& candidate : candidates) {
        show(host, candidate);
        candidate.nodes = host.allNodes().size();
        if (candidate.nodes > busiest.nodes) {
            busiest = candidate;
        }
        eng::sdl::OffscreenTarget target(kWidth, kHeight);
        eng::sdl::SdlRenderer renderer(target);
        const double fps = measure(host, renderer, 10, [&target] { SDL_RenderFlush(target.renderer()); }).fps;
        if (slowestFps == 0 || fps < slowestFps) {
            slowest = candidate;
            slowestFps = fps;
        }
    }
    std::vector<Screen> screens{{"level select", [] { return Level_Scene::createScene(); }, {}}, busiest};
    screens.back().name += " (busiest)";
    if (slowest.name != busiest.name) {
        screens.push_back(slowest);
    }
    screens.back().name += " (slowest)";
    screens.push_back({"300 turning sprites", stressScene, {}});

    // The window's own renderer, when there is a display.
    SDL_Window* window = nullptr;
    SDL_Renderer* windowRenderer = nullptr;
    std::string windowDriver = "none";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // The surface the desktop game's window asks for.
        eng::sdl::WindowSurface::request(eng::Application::getGLContextAttrs());
        window = SDL_CreateWindow("render bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
        if (window != nullptr) {
            windowRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        }
        if (windowRenderer != nullptr) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(windowRenderer, &info);
            windowDriver = info.name;
        }
    }
    if (windowRenderer == nullptr) {
        std::fprintf(stderr, "no display: the window figures are left out (run under xvfb-run -a)\n");
    }

    std::printf("%d frames per figure at %d x %d; window renderer: %s\n", frames, kWidth, kHeight,
                windowDriver.c_str());
    std::printf("frames per second (draw calls per frame)\n");
    std::printf("%-22s %5s | %-16s | %-16s | %-16s | %-16s\n", "screen", "nodes", "window", "software",
                "software smooth", "software triangles");
    if (windowRenderer != nullptr) {
        std::printf("%-22s %5d | %7.1f (  0 dc) |\n", "empty window", 0, measureEmpty(windowRenderer, frames));
    }
    for (Screen& screen : screens) {
        show(host, screen);
        screen.nodes = host.allNodes().size();
        Figure onWindow;
        if (windowRenderer != nullptr) {
            eng::sdl::SdlRenderer renderer(windowRenderer);
            onWindow = measure(host, renderer, frames, [windowRenderer] { SDL_RenderPresent(windowRenderer); });
        }
        eng::sdl::OffscreenTarget target(kWidth, kHeight);
        auto onSoftware = [&](bool smooth, bool forceTriangles) {
            eng::sdl::SdlRenderer renderer(target);
            renderer.setSmoothScaling(smooth);
            renderer.canvas().setForceTriangles(forceTriangles);
            return measure(host, renderer, std::max(10, frames / 4), [&target] { SDL_RenderFlush(target.renderer()); });
        };
        const Figure software = windowOnly ? Figure{} : onSoftware(false, false);
        const Figure smooth = windowOnly ? Figure{} : onSoftware(true, false);
        const Figure triangles = windowOnly ? Figure{} : onSoftware(false, true);
        auto cell = [](const Figure& f) {
            char text[32];
            std::snprintf(text, sizeof(text), "%7.1f (%3llu dc)", f.fps, static_cast<unsigned long long>(f.drawCalls));
            return std::string(text);
        };
        std::printf("%-22s %5zu | %s | %s | %s | %s\n", screen.name.c_str(), screen.nodes, cell(onWindow).c_str(),
                    cell(software).c_str(), cell(smooth).c_str(), cell(triangles).c_str());
        if (!screensFolder.empty()) {
            // One more frame of each, drawn and read back before it is presented.
            std::string file = screen.name.substr(0, screen.name.find(" ("));
            std::replace(file.begin(), file.end(), ' ', '-');
            if (windowRenderer != nullptr) {
                eng::sdl::SdlRenderer renderer(windowRenderer);
                host.director().setRenderer(&renderer);
                host.frames(1);
                eng::sdl::Screenshot::save(windowRenderer, screensFolder + "/window-" + file + ".png");
                SDL_RenderPresent(windowRenderer);
                host.director().setRenderer(nullptr);
            }
            eng::sdl::SdlRenderer renderer(target);
            host.director().setRenderer(&renderer);
            host.frames(1);
            host.director().setRenderer(nullptr);
            target.savePng(screensFolder + "/software-" + file + ".png");
        }
        if (split && windowRenderer != nullptr) {
            std::printf("%-22s       | frame %.2f ms + present %.2f ms\n", "", onWindow.frameMs, onWindow.presentMs);
        }
    }

    if (windowRenderer != nullptr) {
        SDL_DestroyRenderer(windowRenderer);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    host.director().reset();
    destroyGameApp();
    SDL_Quit();
    return 0;
}
