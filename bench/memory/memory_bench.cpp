// What the game costs in memory and at a scene's opening, measured the way a
// phone feels it: the game boots in a headless host with SDL's software
// renderer drawing every frame at 1024 x 768, and walks its own screens by
// taps and the back key. The scenes are every level of the level table and
// the scenes and pop-ups the levels open (bench/GameScenes.h).
//
// Counters (each measured in a fresh process of this program, so a peak or a
// cold start is its own):
//   peak_rss_mb          the highest resident size while every scene is
//                        visited in turn: its level opened from the level
//                        select, the scene opened over it, then left by the
//                        back key and the exit pop-up's "yes";
//   level_select_rss_mb  resident size on the level select before the first level;
//   rss_after_return_mb  resident size on the level select after the last scene;
//   <scene>_rss_mb       resident size 5 s into each scene;
//   first_frame_ms       from the scene's creation (or opening) call to its first
//                        drawn frame, with its level already running for a scene
//                        a level opens; of which build_ms, the creation call and
//                        the scene change (which gets the first frame's pictures
//                        ready), and frame_ms, that first frame; create_ms is the
//                        creation call alone (for a pop-up made and shown inside
//                        its level, its opening call); page_faults counts the
//                        process's page faults in it (fresh memory written for
//                        the first time, which a loaded machine makes slow);
//   allocs_per_frame     operator new calls per frame in steady frames of the
//                        scene (counted over 60 frames, 5 s after it opened,
//                        or --at SECONDS after),
//                        and frames_allocating, how many of them allocated at all;
//   worst_frame_ms       the longest frame while a level is played from its
//                        opening to its end by its playthrough bot (wall time
//                        from one drawn frame's end to the next, so the bot's
//                        own look-ups between frames count too); after_open is
//                        the same without the frame the level opened in, and
//                        frames_over_16ms counts the frames that took longer
//                        (bot_ended=0: the bot gave up, timed as far as it got);
//                        worst_frame_cpu_after_open_ms and frames_over_16ms_cpu_after_open
//                        are the same by the main thread's CPU time, which
//                        other programs on a loaded machine do not swing;
//                        last_frame_pixels_unlike_a_fresh_draw compares the
//                        level's last frame with a fresh renderer's drawing of it.
// Resident sizes are read from /proc/self/status as they are (the director
// hands freed memory back to the system when a scene has gone).
//
// Run: build/default/memory_bench  (a child run: memory_bench --measure walk|first-frame|allocs|play [scene],
// the scene by its place in the list; a walk without one visits them all; play takes levels only;
// `--measure allocs N --where` prints a call stack for each allocation of the counted frames;
// `--measure allocs N --at SECONDS` counts a window that starts that long after the scene opened;
// `--measure play N --slow` prints each frame over 16 ms after the opening, by wall or main-thread
// CPU time, with the scene, its draws and blended pixels and whether the bot, the game's frame or
// the drawing took it, then the ten costliest frames by CPU time)
#define SDL_MAIN_HANDLED
#include <benchmark/benchmark.h>
#include <cxxabi.h>
#include <execinfo.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "bench/GameScenes.h"
#include "bots/LevelBots.h"
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/CountingAllocations.h"
#include "engine/testing/HeadlessHost.h"
#include "game/app/GameApp.h"
#include "game/level_table/LevelTable.h"

// --- every operator new of the process is counted -------------------------------------------

namespace {
// With --where, the allocations of the counted frames print where they were made.
thread_local bool t_tracing = false;

void traceAllocation(std::size_t size) {
    if (t_tracing) {
        return;
    }
    t_tracing = true;
    void* frames[24];
    const int depth = backtrace(frames, 24);
    std::fprintf(stderr, "allocation of %zu bytes:\n", size);
    backtrace_symbols_fd(frames, depth, 2);
    t_tracing = false;
}
}  // namespace

namespace {

namespace eng = engine;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr const char* kTitlePlay = "main_screen_play_button.png";

// --- the child: one measurement in a fresh process -----------------------------------------

double residentMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::atof(line.c_str() + key.size()) / 1024.0;
        }
    }
    return 0;
}

// The main thread's CPU time in milliseconds: unlike wall time, what other
// programs on a loaded machine take does not count.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The class name of what a scene shows (its first child, the game's layer).
std::string sceneName(eng::Scene* scene) {
    if (scene == nullptr) {
        return "none";
    }
    if (scene->kind() == eng::NodeKind::Transition) {
        return "fade";
    }
    const eng::Node* shown = scene->getChildren().empty() ? scene : scene->getChildren().front();
    int status = 0;
    char* plain = abi::__cxa_demangle(typeid(*shown).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain != nullptr ? plain : typeid(*shown).name();
    std::free(plain);
    return name;
}

// One frame's times split by who took them: the bot (from the last frame's
// end to this frame's start: its look-ups and touches), the game (the frame
// up to drawing: actions, updates, timers, a scene change) and the drawing.
struct FrameTimes {
    double wall = 0;
    double cpu = 0;
    double botCpu = 0;
    double gameCpu = 0;
    double drawCpu = 0;
    double drawWall = 0;
    uint64_t draws = 0;
    uint64_t blendedPixels = 0;
    std::string scene;
};

// The game's renderer, timing the frames it draws.
class FrameClock : public eng::Renderer {
public:
    using Clock = std::chrono::steady_clock;
    void attach(eng::sdl::SdlRenderer* renderer) { m_renderer = renderer; }
    void renderFrame(eng::Scene* runningScene) override {
        const double drawStartCpu = threadCpuMs();
        const Clock::time_point drawStart = Clock::now();
        m_renderer->canvas().resetCounters();
        m_renderer->renderFrame(runningScene);
        const Clock::time_point now = Clock::now();
        const double nowCpu = threadCpuMs();
        if (m_last) {
            const eng::sdl::Canvas& canvas = m_renderer->canvas();
            FrameTimes frame;
            frame.wall = ms(now - *m_last);
            frame.cpu = nowCpu - m_lastCpu;
            // Without a start mark (the first frame timed), the bot's share is counted as the game's.
            const double startCpu = m_startCpu ? *m_startCpu : m_lastCpu;
            frame.botCpu = startCpu - m_lastCpu;
            frame.gameCpu = drawStartCpu - startCpu;
            frame.drawCpu = nowCpu - drawStartCpu;
            frame.drawWall = ms(now - drawStart);
            frame.draws = canvas.getCopyCount() + canvas.getTriangleBatchCount() + canvas.getFillCount();
            frame.blendedPixels = canvas.getBlendedPixelCount();
            if (m_detailed) {
                frame.scene = sceneName(runningScene);
            }
            m_frames.push_back(std::move(frame));
        }
        m_last = now;
        m_lastCpu = nowCpu;
        // The next frame's start: the director runs posted tasks first in a frame.
        m_startCpu.reset();
        if (m_detailed) {
            eng::Director::getInstance()->getScheduler()->performInMainThread([this] { m_startCpu = threadCpuMs(); });
        }
    }
    void prepareTexture(eng::Texture* texture) override { m_renderer->prepareTexture(texture); }
    [[nodiscard]] bool isTextureReady(const eng::Texture* texture) const override {
        return m_renderer->isTextureReady(texture);
    }
    void releaseUnused() override { m_renderer->releaseUnused(); }
    void reserveTexture(const eng::Texture* texture) override { m_renderer->reserveTexture(texture); }
    void dropReserved() override { m_renderer->dropReserved(); }
    // Frame times from now on; `detailed` also splits them by who took them
    // and names the scene (which costs a posted task and a name per frame).
    void restart(bool detailed) {
        m_frames.clear();
        m_last = Clock::now();
        m_lastCpu = threadCpuMs();
        m_startCpu.reset();
        m_detailed = detailed;
    }
    [[nodiscard]] const std::vector<FrameTimes>& frames() const { return m_frames; }

private:
    static double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

    eng::sdl::SdlRenderer* m_renderer = nullptr;
    std::optional<Clock::time_point> m_last;
    double m_lastCpu = 0;
    std::optional<double> m_startCpu;
    bool m_detailed = false;
    std::vector<FrameTimes> m_frames;
};

// The game booted in a headless host, drawn by the software renderer.
class Game {
public:
    // With a clock, the frames go through it to the game's renderer.
    explicit Game(FrameClock* clock = nullptr) : m_host(options()) {
        eng::setLogSink([](const std::string&) {});
        if (clock != nullptr) {
            clock->attach(&m_renderer);
        }
        m_host.director().setRenderer(clock != nullptr ? static_cast<eng::Renderer*>(clock) : &m_renderer);
        hotel_game_main();
        currentGameApp()->initGLContextAttrs();
        currentGameApp()->applicationDidFinishLaunching();
        m_host.frames(1);
    }
    ~Game() {
        m_host.director().setRenderer(nullptr);
        m_host.director().reset();
        destroyGameApp();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    eng::testing::HeadlessHost& host() { return m_host; }
    [[nodiscard]] const eng::sdl::OffscreenTarget& target() const { return m_target; }

    [[nodiscard]] eng::Node* find(const std::string& picture) const {
        const auto found = m_host.findByPicture(picture);
        return found.empty() ? nullptr : found.front();
    }
    // Waits for the picture to show (and rest, when `rest`), lets `settle`
    // seconds pass, then taps it; false when it never came.
    bool tapWhenShown(const std::string& picture, float settle, bool rest = false) {
        const bool shown = m_host.runUntil(
            [&] {
                eng::Node* node = find(picture);
                return node != nullptr && (!rest || node->getNumberOfRunningActions() == 0) &&
                       m_host.centreOnScreen(node).y > 0;
            },
            40);
        if (!shown) {
            std::fprintf(stderr, "memory_bench: \"%s\" never came\n", picture.c_str());
            return false;
        }
        m_host.advance(settle);
        eng::Node* node = find(picture);
        if (node == nullptr) {
            return false;
        }
        m_host.tap(m_host.centreOnScreen(node));
        return true;
    }
    bool toLevelSelect() {
        return tapWhenShown("Loading_Screen_play_button.png", 0, true) && tapWhenShown(kTitlePlay, 3) &&
               waitForLevelSelect();
    }
    bool waitForLevelSelect() {
        const bool shown = m_host.runUntil([&] { return find("Text_Room_text_1.png") != nullptr; }, 40);
        m_host.advance(1.5f);
        return shown;
    }
    // Opens `level` from the level select by its button.
    bool openLevel(int level) {
        eng::Scene* before = m_host.director().getRunningScene();
        if (!tapWhenShown("Text_Room_text_" + std::to_string(level) + ".png", 0)) {
            return false;
        }
        return m_host.runUntil([&] { return m_host.director().getRunningScene() != before; }, 5);
    }
    // The back key, then the exit pop-up's "yes": back to the level select.
    // The reception's back key goes to the title instead, whose play button
    // leads back to the level select.
    bool leaveLevel() {
        m_host.keyPress(eng::KeyCode::Back);
        m_host.keyRelease(eng::KeyCode::Back);
        m_host.frames(1);
        m_host.runUntil([&] { return find("Exit_PopUp_YES.png") != nullptr || find(kTitlePlay) != nullptr; }, 5);
        if (find("Exit_PopUp_YES.png") == nullptr) {
            return tapWhenShown(kTitlePlay, 3) && waitForLevelSelect();
        }
        return tapWhenShown("Exit_PopUp_YES.png", 0.5f) && waitForLevelSelect();
    }

private:
    static eng::testing::HostOptions options() {
        eng::testing::HostOptions options;
        options.frameSize = {kWidth, kHeight};
        return options;
    }

    eng::testing::HeadlessHost m_host;
    eng::sdl::OffscreenTarget m_target{kWidth, kHeight};
    eng::sdl::SdlRenderer m_renderer{m_target};
};

// A counter's name for a scene: "wheel pop-up" gives "wheel_pop_up".
std::string counterName(const std::string& scene) {
    std::string name;
    for (char c : scene) {
        name += (c == ' ' || c == '-') ? '_' : c;
    }
    return name;
}

// Opens `scene` the way the child gets there: its level from the level
// select by its button, then the scene over it. False when it never came.
bool openScene(Game& game, const bench::GameScene& scene) {
    if (!game.openLevel(scene.level)) {
        return false;
    }
    eng::Director& director = game.host().director();
    if (scene.open) {
        game.host().advance(1);
        scene.open(director);
    }
    return true;
}

// Visits every scene in turn, or only scene `only` when it names one.
int measureWalk(int only) {
    Game game;
    if (!game.toLevelSelect()) {
        return 1;
    }
    const double levelSelect = residentMegabytes("VmRSS");
    std::vector<bench::GameScene> scenes = bench::gameScenes();
    if (only >= 0 && static_cast<size_t>(only) < scenes.size()) {
        scenes = {scenes[static_cast<size_t>(only)]};
    }
    for (const bench::GameScene& scene : scenes) {
        if (!openScene(game, scene)) {
            return 1;
        }
        game.host().advance(5);
        std::printf("%s_rss_mb=%.1f\n", counterName(scene.name).c_str(), residentMegabytes("VmRSS"));
        // The exit pop-up's "yes" leaves the level select alone on the stack,
        // whatever the level had opened over itself.
        if (!game.leaveLevel() || game.host().director().getSceneCount() != 1) {
            std::fprintf(stderr, "memory_bench: could not leave %s\n", scene.name.c_str());
            return 1;
        }
    }
    std::printf("level_select_rss_mb=%.1f\n", levelSelect);
    std::printf("rss_after_return_mb=%.1f\n", residentMegabytes("VmRSS"));
    std::printf("peak_rss_mb=%.1f\n", residentMegabytes("VmHWM"));
    return 0;
}

// The process's page faults so far (every thread's).
long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

int measureFirstFrame(const bench::GameScene& scene) {
    Game game;
    if (!game.toLevelSelect()) {
        return 1;
    }
    eng::Director& director = game.host().director();
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    const long faultsBefore = pageFaults();
    eng::Scene* level = createLevelScene(scene.level);
    auto created = Clock::now();
    director.replaceScene(level);
    if (scene.open) {
        // A scene a level opens is timed from its own opening, over its
        // level as the child sees it.
        game.host().advance(1);
        start = Clock::now();
        if (scene.create) {
            eng::Scene* opened = scene.create();
            created = Clock::now();
            scene.show(director, opened);
        } else {
            // A pop-up is made and shown inside its level in one call.
            scene.open(director);
            created = Clock::now();
        }
    }
    const auto built = Clock::now();
    director.mainLoop(1.0f / 60);
    const auto drawn = Clock::now();
    const long faults = pageFaults() - faultsBefore;
    if (!scene.open && director.getRunningScene() != level) {
        return 1;
    }
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::printf("first_frame_ms=%.2f\n", ms(drawn - start));
    // Of which: building the scene (its creation call and getting what the
    // first frame shows ready), and the frame that shows it; the creation
    // call alone is part of the building.
    std::printf("create_ms=%.2f\n", ms(created - start));
    std::printf("build_ms=%.2f\n", ms(built - start));
    // The rest of the building: getting the first frame's pictures ready.
    std::printf("pictures_ms=%.2f\n", ms(built - created));
    std::printf("frame_ms=%.2f\n", ms(drawn - built));
    std::printf("page_faults=%ld\n", faults);
    return 0;
}

int measureAllocations(const bench::GameScene& scene, bool where, float at) {
    Game game;
    if (!game.toLevelSelect() || !openScene(game, scene)) {
        return 1;
    }
    game.host().advance(at);
    constexpr int kFrames = 60;
    uint64_t counted = 0;
    int allocating = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const uint64_t before = eng::testing::allocationCount();
        eng::testing::g_allocationHook = where ? traceAllocation : nullptr;
        game.host().frames(1);
        eng::testing::g_allocationHook = nullptr;
        const uint64_t made = eng::testing::allocationCount() - before;
        counted += made;
        allocating += made > 0 ? 1 : 0;
    }
    std::printf("allocs_per_frame=%.2f\n", static_cast<double>(counted) / kFrames);
    // Frames of the 60 that allocated at all (the game's own events: a guest
    // arriving, a timer that asks the ad SDK for the banner height).
    std::printf("frames_allocating=%d\n", allocating);
    return 0;
}

// With --slow, each frame over 16 ms (by wall or CPU time) after the
// opening prints on stderr with what took it; then the ten costliest by CPU.
void printSlowFrames(const std::vector<FrameTimes>& frames, size_t opened) {
    auto line = [](size_t i, const FrameTimes& f) {
        const char* taker = f.drawCpu >= f.botCpu && f.drawCpu >= f.gameCpu ? "draw"
                            : f.botCpu >= f.gameCpu                         ? "bot"
                                                                            : "game";
        std::fprintf(stderr,
                     "frame %zu: wall %.2f ms, cpu %.2f ms (bot %.2f, game %.2f, draw %.2f; draw wall %.2f) "
                     "taken by the %s; %s, %llu draws, %.2f Mpx blended\n",
                     i, f.wall, f.cpu, f.botCpu, f.gameCpu, f.drawCpu, f.drawWall, taker, f.scene.c_str(),
                     static_cast<unsigned long long>(f.draws), static_cast<double>(f.blendedPixels) / 1e6);
    };
    for (size_t i = opened; i < frames.size(); ++i) {
        if (frames[i].wall > 16 || frames[i].cpu > 16) {
            line(i, frames[i]);
        }
    }
    std::vector<size_t> order;
    for (size_t i = opened; i < frames.size(); ++i) {
        order.push_back(i);
    }
    const size_t shown = std::min<size_t>(10, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                      [&](size_t a, size_t b) { return frames[a].cpu > frames[b].cpu; });
    std::fprintf(stderr, "costliest frames by cpu time:\n");
    for (size_t k = 0; k < shown; ++k) {
        line(order[k], frames[order[k]]);
    }
}

int measurePlay(const bench::GameScene& scene, bool slow) {
    if (scene.open) {
        std::fprintf(stderr, "memory_bench: play takes a level\n");
        return 2;
    }
    FrameClock clock;
    Game game(&clock);
    if (!game.toLevelSelect()) {
        return 1;
    }
    clock.restart(slow);
    if (!game.openLevel(scene.level)) {
        return 1;
    }
    // The frame the level opened in is the last so far.
    const size_t opened = clock.frames().size();
    std::unique_ptr<bots::LevelBot> bot = bots::makeLevelBot(scene.level, game.host(), 1);
    if (!bot) {
        return 1;
    }
    // A level the bot cannot end (a problem it does not play) is timed as far as it got.
    const bool ended = bot->play(900);
    if (!ended) {
        std::fprintf(stderr, "memory_bench: the bot did not end level %d: %s\n", scene.level, bot->failure().c_str());
    }
    std::printf("bot_ended=%d\n", ended ? 1 : 0);
    const std::vector<FrameTimes>& frames = clock.frames();
    double worst = 0;
    double worstAfterOpen = 0;
    double worstCpuAfterOpen = 0;
    int over = 0;
    int overCpu = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        worst = std::max(worst, frames[i].wall);
        if (i + 1 > opened) {
            worstAfterOpen = std::max(worstAfterOpen, frames[i].wall);
            worstCpuAfterOpen = std::max(worstCpuAfterOpen, frames[i].cpu);
            overCpu += frames[i].cpu > 16 ? 1 : 0;
        }
        over += frames[i].wall > 16 ? 1 : 0;
    }
    if (slow) {
        printSlowFrames(frames, opened);
    }
    std::printf("worst_frame_ms=%.2f\n", worst);
    std::printf("worst_frame_after_open_ms=%.2f\n", worstAfterOpen);
    std::printf("frames_over_16ms=%d\n", over);
    // The same by the main thread's CPU time, after the opening (what load does not swing).
    std::printf("worst_frame_cpu_after_open_ms=%.2f\n", worstCpuAfterOpen);
    std::printf("frames_over_16ms_cpu_after_open=%d\n", overCpu);
    std::printf("frames_played=%zu\n", frames.size());
    // The last frame as the game drew it (its pictures got ready on demand)
    // against the same scene drawn by a fresh renderer, which takes every
    // picture as it draws: a picture the game left out would show here. Both
    // draw the same way (the quicker blends of a known surface; the render
    // tests compare those with SDL's own).
    eng::sdl::OffscreenTarget fresh(kWidth, kHeight);
    {
        eng::sdl::SdlRenderer renderer(fresh);
        renderer.renderFrame(game.host().director().getRunningScene());
    }
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const SDL_Color a = game.target().pixel(x, y);
            const SDL_Color b = fresh.pixel(x, y);
            differing += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
        }
    }
    std::printf("last_frame_pixels_unlike_a_fresh_draw=%d\n", differing);
    return 0;
}

int runChild(const std::string& what, int index, bool where, float at, bool slow) {
    if (what == "walk") {
        return measureWalk(index);
    }
    const std::vector<bench::GameScene> scenes = bench::gameScenes();
    if (index < 0 || static_cast<size_t>(index) >= scenes.size()) {
        std::fprintf(stderr, "memory_bench: no scene %d\n", index);
        return 2;
    }
    if (what == "first-frame") {
        return measureFirstFrame(scenes[static_cast<size_t>(index)]);
    }
    if (what == "allocs") {
        return measureAllocations(scenes[static_cast<size_t>(index)], where, at);
    }
    if (what == "play") {
        return measurePlay(scenes[static_cast<size_t>(index)], slow);
    }
    std::fprintf(stderr, "memory_bench: unknown measurement \"%s\"\n", what.c_str());
    return 2;
}

// --- the parent: benchmarks that run children and report their counters -----------------------

std::map<std::string, double> childFigures(const std::string& what, int level) {
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    std::map<std::string, double> figures;
    if (length <= 0) {
        return figures;
    }
    const std::string command =
        "'" + std::string(self, static_cast<size_t>(length)) + "' --measure " + what + " " + std::to_string(level);
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) {
        return figures;
    }
    char line[256];
    while (std::fgets(line, sizeof(line), child) != nullptr) {
        const std::string text(line);
        const size_t equals = text.find('=');
        if (equals != std::string::npos) {
            figures[text.substr(0, equals)] = std::atof(text.c_str() + equals + 1);
        }
    }
    if (pclose(child) != 0) {
        figures.clear();
    }
    return figures;
}

void report(benchmark::State& state, const std::map<std::string, double>& figures) {
    if (figures.empty()) {
        state.SkipWithError("the measuring process failed");
        return;
    }
    for (const auto& [name, value] : figures) {
        state.counters[name] = value;
    }
}

void BM_WalkMemory(benchmark::State& state) {
    std::map<std::string, double> figures;
    for (auto _ : state) {
        figures = childFigures("walk", -1);
    }
    report(state, figures);
}

// A benchmark per scene and measurement, each scene measured in a process of its own.
void perScene(benchmark::State& state, const char* what, int index) {
    std::map<std::string, double> figures;
    for (auto _ : state) {
        figures = childFigures(what, index);
    }
    report(state, figures);
}

void registerBenchmarks() {
    benchmark::RegisterBenchmark("BM_WalkMemory", BM_WalkMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
    const std::vector<bench::GameScene> scenes = bench::gameScenes();
    for (const char* what : {"first-frame", "allocs", "play"}) {
        const std::string kind = std::string(what) == "allocs" ? "BM_AllocationsPerFrame/"
                                 : std::string(what) == "play" ? "BM_PlayFrames/"
                                                               : "BM_FirstFrame/";
        for (size_t i = 0; i < scenes.size(); ++i) {
            if (std::string(what) == "play" && scenes[i].open) {
                continue;
            }
            const int index = static_cast<int>(i);
            benchmark::RegisterBenchmark((kind + counterName(scenes[i].name)).c_str(),
                                         [what, index](benchmark::State& state) { perScene(state, what, index); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--measure") {
        // Options after the scene: --where, --slow, and --at SECONDS (allocs:
        // the counted window starts that long after the scene opened; default 5).
        bool where = false;
        bool slow = false;
        float at = 5;
        for (int i = 4; i < argc; ++i) {
            const std::string option = argv[i];
            if (option == "--where") {
                where = true;
            } else if (option == "--slow") {
                slow = true;
            } else if (option == "--at" && i + 1 < argc) {
                at = static_cast<float>(std::atof(argv[++i]));
            } else {
                std::fprintf(stderr, "memory_bench: unknown option \"%s\"\n", option.c_str());
                return 2;
            }
        }
        return runChild(argv[2], argc >= 4 ? std::atoi(argv[3]) : -1, where, at, slow);
    }
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
