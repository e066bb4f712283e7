#include "Monkey.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <thread>
#include <typeinfo>
#include <vector>

#include "bots/LevelBots.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/AssetCheck.h"
#include "engine/ui/Button.h"
#include "game/app/Globals.h"
#include "game/level_table/LevelTable.h"
#include "game/levels/reception/KeymatchingView.h"
#include "game/levels/reception/LiftcleaningView.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/levels/restaurant/Restaurant_View_data.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/shell/Level_Scene.h"
#include "game/shell/Loading_AD.h"
#include "game/shell/loading_screen.h"
#include "game/shell/main_screen.h"
#include "support/GameSession.h"

namespace monkey {
namespace {

namespace eng = engine;

// The most scenes a Part pushes: the shop over the restaurant.
constexpr size_t kMostScenes = 2;
// A scene's nodes and listeners may grow while it plays (flights, particles,
// pop-ups), but never without end: bounds are this many times the count
// after set-up, plus a margin.
constexpr size_t kGrowth = 4;
constexpr size_t kNodeMargin = 2000;
constexpr size_t kListenerMargin = 200;
// The watchdog ends the run when no frame has come for this long (wall seconds).
constexpr int kWatchdogSeconds = 120;
constexpr uint64_t kProgressEvery = 50000;
// A scene that has run this long takes the back key. Game time, not time on
// the clock: the exit pop-up pauses the game, and with it the timer that
// turns a level's keys on.
constexpr double kKeysComeWithin = 2.0;
// The most frames the monkey waits for that time to pass (the game may be
// paused only under a pop-up, which it closes first, so this is a backstop).
constexpr int kMostKeyWaitFrames = 600;

eng::Node* layerOf(eng::Scene* scene) {
    return scene != nullptr && scene->kind() != eng::NodeKind::Transition && scene->getChildrenCount() == 1
               ? scene->getChildren()[0]
               : nullptr;
}

// The class of the layer a scene shows; empty during a fade.
std::string layerClass(eng::Scene* scene) {
    const eng::Node* layer = layerOf(scene);
    return layer != nullptr ? typeid(*layer).name() : std::string();
}

template <typename T>
bool isA(const eng::Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

}  // namespace

// A scene under test: how it is shown, which level number it is played
// under, and whether the back key leaves it some way (the loading screen and
// the ad break have no key handler and move on by themselves).
struct Monkey::Scene {
    const char* name;
    int levelNo;
    std::function<void(gametest::GameSession&)> show;
    bool backKeyAnswers = true;
};

namespace {

void showScene(gametest::GameSession& host, eng::Scene* (*factory)()) {
    host.director().replaceSceneStack(factory());
    host.frames(1);
}

// The shop opens as the child opens it: the restaurant's first ingredient has
// run out and its empty thumbnail is tapped.
void showShop(gametest::GameSession& host) {
    showScene(host, &Restaurant_View::createScene);
    *restaurant::kIngredientTable[0].counter = 0;
    auto* view = dynamic_cast<Restaurant_View*>(layerOf(host.director().getRunningScene()));
    if (view != nullptr) {
        host.tap(host.centreOnScreen(view->ingredientThumb(0)));
        host.frames(1);
    }
}

std::vector<Monkey::Scene>& scenes() {
    static std::vector<Monkey::Scene> table = [] {
        std::vector<Monkey::Scene> t = {
            {"loading", 1, [](gametest::GameSession& h) { showScene(h, &loading_screen::createScene); }, false},
            {"title", 1, [](gametest::GameSession& h) { showScene(h, &main_screen::createScene); }},
            {"level select", 1, [](gametest::GameSession& h) { showScene(h, &Level_Scene::createScene); }},
            {"ad break", 2, [](gametest::GameSession& h) { showScene(h, &Loading_AD::createScene); }, false},
            {"shop", 3, &showShop},
            {"key board", 8, [](gametest::GameSession& h) { showScene(h, &KeymatchingView::createScene); }},
            {"lift", 8, [](gametest::GameSession& h) { showScene(h, &LiftcleaningView::createScene); }},
        };
        static const char* const kLevelNames[] = {"",        "room repair", "dress-up",   "restaurant", "washroom",
                                                  "laundry", "pool",        "guest room", "reception",  "parking"};
        for (int level = 1; level <= 9; ++level) {
            t.push_back({kLevelNames[level], level, [level](gametest::GameSession& h) {
                             h.director().replaceSceneStack(createLevelScene(level));
                             h.frames(1);
                         }});
        }
        return t;
    }();
    return table;
}

}  // namespace

Monkey::Monkey(MonkeyOptions options) : m_options(std::move(options)), m_random(m_options.seed) {}

Monkey::~Monkey() = default;

std::vector<std::string> Monkey::sceneNames() {
    std::vector<std::string> names;
    for (const Scene& scene : scenes()) {
        names.emplace_back(scene.name);
    }
    return names;
}

MonkeyReport Monkey::run() {
    const auto wallStart = std::chrono::steady_clock::now();
    m_running = true;
    std::thread watchdog([this] {
        uint64_t seen = m_progress.load();
        int still = 0;
        while (m_running.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const uint64_t now = m_progress.load();
            still = now == seen ? still + 1 : 0;
            seen = now;
            if (still >= kWatchdogSeconds * 4) {
                std::fprintf(stderr,
                             "monkey: watchdog: no frame for %d s (seed %u, near event %llu); replay with "
                             "--seed %u --events %llu\n",
                             kWatchdogSeconds, m_options.seed, static_cast<unsigned long long>(m_report.events),
                             m_options.seed, static_cast<unsigned long long>(m_report.events + 1));
                std::_Exit(3);
            }
        }
    });

    std::vector<const Scene*> chosen;
    for (const Scene& scene : scenes()) {
        if (m_options.only.empty() || std::string(scene.name).find(m_options.only) != std::string::npos) {
            chosen.push_back(&scene);
        }
    }
    if (chosen.empty()) {
        m_report.broken = true;
        m_report.failure = "no scene is named like \"" + m_options.only + "\"\n";
    }
    while (!m_report.broken && !chosen.empty() && m_report.events < m_options.events) {
        // Each round of visits starts a fresh game on a device drawn from the seed.
        startTheGame();
        for (const Scene* scene : chosen) {
            if (m_report.broken || m_report.events >= m_options.events) {
                break;
            }
            const uint64_t left = m_options.events - m_report.events;
            visit(*scene, std::min<uint64_t>(left, m_options.eventsPerVisit));
        }
    }
    stopTheGame();
    m_running = false;
    watchdog.join();
    m_report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return m_report;
}

void Monkey::startTheGame() {
    static const eng::Size kScreens[] = {{1024, 768}, {2048, 1536}, {1280, 720}, {960, 640}};
    static const char* const kBannerHeights[] = {"0", "20", "90"};
    stopTheGame();
    gametest::GameOptions options;
    options.host.seed = static_cast<uint32_t>(m_random());
    options.host.frameSize = kScreens[below(static_cast<uint32_t>(std::size(kScreens)))];
    options.bannerHeight = kBannerHeights[below(static_cast<uint32_t>(std::size(kBannerHeights)))];
    options.iconLoaded = below(2) == 0 ? "YES" : "NO";
    m_host = std::make_unique<gametest::GameSession>(options);
    m_host->launch();
    ++m_report.starts;
    note("game started");
}

void Monkey::stopTheGame() {
    m_bot.reset();
    if (m_host) {
        m_host->director().getScheduler()->unscheduleUpdate(this);
        for (const std::string& line : engine::testing::missingAssetReport()) {
            m_report.missingAssets.insert(line);
        }
    }
    m_host.reset();
}

bool Monkey::showScene(const Scene& scene) {
    if (m_host->director().isEnded()) {
        // The back key on the title closes the game; a child starts it again.
        startTheGame();
    }
    m_bot.reset();
    LEVELNO = scene.levelNo;
    // The reception counts its entries and stands still from the fourth on:
    // each visit of it plays one of its three visits, drawn from the seed.
    if (scene.levelNo == 8) {
        errormanagefin = static_cast<int32_t>(below(3));
    }
    scene.show(*m_host);
    m_shownAt = m_host->now();
    // The scheduler runs only while the game is not paused: it counts how long
    // the scene has run since it was shown.
    m_runningSinceShown = 0;
    m_host->director().getScheduler()->scheduleUpdate(this, [this](float seconds) { m_runningSinceShown += seconds; });
    step(1);
    m_sceneName = scene.name;
    m_nodeBound = kGrowth * m_host->allNodes().size() + kNodeMargin;
    m_listenerBound = kGrowth * m_host->director().getEventDispatcher()->listenerCount() + kListenerMargin;
    m_bot = bots::makeLevelBot(scene.levelNo, *m_host, m_options.seed);
    if (m_bot && !m_bot->inLevel()) {
        m_bot.reset();  // a shell scene or a sub-scene its level's bot does not play from
    }
    if (m_bot) {
        m_bot->setExact(false);
    }
    return !m_report.broken;
}

bool Monkey::sceneOnShow(const Scene& scene) const {
    eng::Scene* running = m_host->director().getRunningScene();
    if (running == nullptr || running->kind() == eng::NodeKind::Transition) {
        return true;  // a fade is on its way: let it finish
    }
    if (m_host->director().isEnded() || scene.name != m_sceneName) {
        return false;
    }
    // A level's own sub-scenes (the shop, the key board, the lift) still
    // count as the level while its bot plays it.
    if (m_bot && m_bot->inLevel()) {
        return true;
    }
    return !m_visitType.empty() && m_visitType == layerClass(running);
}

void Monkey::visit(const Scene& scene, uint64_t events) {
    if (!showScene(scene)) {
        return;
    }
    m_visitType = layerClass(m_host->director().getRunningScene());
    note(std::string("visit ") + scene.name);
    // Only the random events count towards the visit's share (the bot's
    // pieces do not), so a shorter run replays a longer one's start exactly.
    for (uint64_t fired = 0; fired < events && !m_report.broken;) {
        if (!sceneOnShow(scene)) {
            // An event left the scene: show it again, so every scene gets its share.
            ++m_report.reshows;
            note(std::string("show ") + scene.name + " again");
            if (!showScene(scene)) {
                return;
            }
            m_visitType = layerClass(m_host->director().getRunningScene());
        }
        if (m_bot && below(3) == 0) {
            botPieces();
            continue;
        }
        oneEvent(scene);
        ++fired;
        ++m_report.events;
        if (m_report.events % kProgressEvery == 0) {
            // Long runs say where they are, so a run that dies still tells how far it got.
            std::fprintf(stderr, "monkey: %llu events, %llu frames\n", static_cast<unsigned long long>(m_report.events),
                         static_cast<unsigned long long>(m_report.frames));
        }
        ++m_report.scenes[scene.name];
    }
    if (!m_report.broken) {
        checkNothingStuck(scene);
    }
}

// The level's bot plays a few pieces of work from wherever the level stands;
// once the level has ended, it leaves by the level's own way out.
void Monkey::botPieces() {
    // A child who opened the exit pop-up by chance says no, and plays on.
    if (popUpShown()) {
        if (eng::Node* no = shownPicture("Exit_PopUp_NO.png")) {
            note("tap the pop-up's no to play on");
            m_host->tap(m_host->centreOnScreen(no));
            step(2);
        }
    }
    const int pieces = 1 + static_cast<int>(below(3));
    for (int i = 0; i < pieces && m_bot && !m_report.broken; ++i) {
        if (!m_bot->inLevel()) {
            return;
        }
        if (m_bot->ended()) {
            note(std::string("the bot leaves ") + m_bot->name());
            m_bot->leave();
            ++m_report.botPieces;
            checkRules();
            return;
        }
        note(std::string("the bot plays a piece of ") + m_bot->name());
        m_bot->playNext();
        ++m_report.botPieces;
        m_progress.fetch_add(1);
        checkRules();
        checkCounts();
        if (m_bot->failed()) {
            // A bot that cannot go on is a finding to read, not a broken rule:
            // the level may be waiting for something random input undid. A
            // fresh bot tries again from where the level stands.
            ++m_report.botFailures;
            m_report.lastBotFailure = std::string(m_bot->name()) + ": " + m_bot->failure() + " (event " +
                                      std::to_string(m_report.events) + ")";
            note("the bot gave up: " + m_bot->failure());
            const std::string& message = m_bot->failure();
            ++m_report.botFailureKinds[std::string(m_bot->name()) + ": " + message.substr(0, message.find(" (seed "))];
            m_bot = bots::makeLevelBot(LEVELNO, *m_host, m_options.seed);
            if (m_bot) {
                m_bot->setExact(false);
            }
            return;
        }
    }
}

namespace {

std::string at(eng::Vec2 point) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", static_cast<double>(point.x), static_cast<double>(point.y));
    return text;
}

}  // namespace

void Monkey::oneEvent(const Scene& scene) {
    const uint32_t roll = below(100);
    if (roll < 30) {
        const eng::Vec2 point = randomTarget();
        note("tap " + at(point));
        m_host->tap(point);
    } else if (roll < 42) {
        const eng::Vec2 point = randomPoint();
        note("blind tap " + at(point));
        m_host->tap(point);
    } else if (roll < 56) {
        const eng::Vec2 from = randomTarget();
        const eng::Vec2 to = somewhere();
        const int moves = 1 + static_cast<int>(below(12));
        note("drag " + at(from) + " to " + at(to) + " in " + std::to_string(moves));
        m_host->press(from);
        for (int i = 1; i <= moves && !m_report.broken; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            m_host->move(from + (to - from) * t);
            step(1);
        }
        m_host->release(to);
    } else if (roll < 63) {
        const eng::Vec2 held = somewhere();
        const eng::Vec2 second = randomTarget();
        note("hold " + at(held) + ", second finger " + at(second));
        m_host->press(held, 1);
        step(static_cast<int>(below(4)));
        m_host->tap(second);
        step(static_cast<int>(below(4)));
        m_host->release(held, 1);
    } else if (roll < 67) {
        // The system takes the touch away (a call, a notification): a cancel.
        const eng::Vec2 point = randomTarget();
        const int moves = static_cast<int>(below(5));
        note("press " + at(point) + ", " + std::to_string(moves) + " moves, cancelled");
        m_host->press(point, 2);
        for (int i = 0; i < moves && !m_report.broken; ++i) {
            m_host->move(point + eng::Vec2(static_cast<float>(i * 7), 0), 2);
            step(1);
        }
        m_host->director().handleTouchCancelled(2, m_host->director().convertToUI(point));
    } else if (roll < 72) {
        note("back key");
        m_host->keyPress(eng::KeyCode::Back);
        m_host->keyRelease(eng::KeyCode::Back);
    } else if (roll < 80) {
        const eng::Vec2 first = randomTarget();
        const eng::Vec2 second = randomTarget();
        note("two taps in one frame " + at(first) + " " + at(second));
        m_host->tap(first);
        m_host->tap(second);
        if (below(2) == 0) {
            note("and the back key");
            m_host->keyRelease(eng::KeyCode::Back);
        }
    } else if (roll < 87) {
        const eng::Vec2 point = randomTarget();
        const int wait = 1 + static_cast<int>(below(60));
        note("press " + at(point) + " for " + std::to_string(wait) + " frames");
        m_host->press(point);
        step(wait);
        m_host->release(below(2) == 0 ? point : randomPoint());
    } else if (roll < 91 && std::string(scene.name) == "restaurant") {
        // A shortcut to the shop: as if the child had cooked every unit of
        // one ingredient, then tapped its empty thumbnail.
        auto* view = dynamic_cast<Restaurant_View*>(layerOf(m_host->director().getRunningScene()));
        if (view != nullptr) {
            const uint32_t row = below(static_cast<uint32_t>(std::size(restaurant::kIngredientTable)));
            *restaurant::kIngredientTable[row].counter = 0;
            const eng::Vec2 thumbnail = m_host->centreOnScreen(view->ingredientThumb(static_cast<int>(row)));
            note("ingredient " + std::to_string(row) + " used up, its thumbnail tapped " + at(thumbnail));
            m_host->tap(thumbnail);
        }
    } else {
        const int wait = 1 + static_cast<int>(below(90));
        note("wait " + std::to_string(wait) + " frames");
        step(wait);
    }
    step(static_cast<int>(below(7)));
    checkRules();
    // Every finger of the event is lifted: the dispatcher must hold none.
    const size_t live = m_host->director().getEventDispatcher()->liveTouchCount();
    if (!m_report.broken && live != 0) {
        fail(std::to_string(live) + " touches are still live after all fingers were lifted");
    }
    checkCounts();
}

eng::Node* Monkey::shownPicture(const char* picture) const {
    for (eng::Node* node : m_host->findByPicture(picture)) {
        if (bots::onScreen(node, m_host->centreOnScreen(node))) {
            return node;
        }
    }
    return nullptr;
}

// After a visit: whatever random input did, the child can still get out.
void Monkey::checkNothingStuck(const Scene& scene) {
    eng::Director& director = m_host->director();
    if (director.isEnded()) {
        return;
    }
    // Let flights and fades finish, as a child waits before trying the back key.
    step(60);
    // The last event may have left the scene (a next button on touch down, say).
    if (!sceneOnShow(scene) && !showScene(scene)) {
        return;
    }
    m_visitType = layerClass(director.getRunningScene());
    auto tapPopUpButton = [this](const char* picture) {
        m_host->runUntil([this, picture] { return shownPicture(picture) != nullptr; }, 2);
        eng::Node* button = shownPicture(picture);
        if (button == nullptr) {
            return false;
        }
        note(std::string("tap ") + picture);
        m_host->tap(m_host->centreOnScreen(button));
        step(2);
        return true;
    };
    if (popUpShown()) {
        if (!tapPopUpButton("Exit_PopUp_NO.png")) {
            return fail("an exit pop-up is shown without its no button");
        }
        if (popUpShown() || director.isPaused()) {
            return fail("the exit pop-up's no did not resume the game");
        }
    }
    // Some levels take their keys only 1.5 s after set-up (room repair, the
    // parking area), counted while the game runs: a pop-up opened before then
    // holds that timer too. The child tries the back key once they do.
    for (int i = 0; !m_report.broken && m_runningSinceShown < kKeysComeWithin && i < kMostKeyWaitFrames; ++i) {
        step(1);
    }
    if (!scene.backKeyAnswers || m_report.broken) {
        return;
    }
    eng::Node* before = layerOf(director.getRunningScene());
    note("back key (is anything stuck?)");
    m_host->keyPress(eng::KeyCode::Back);
    m_host->keyRelease(eng::KeyCode::Back);
    step(30);
    if (director.isEnded() || layerOf(director.getRunningScene()) != before) {
        return;  // the back key left the scene (to the title, or closed the game)
    }
    if (!popUpShown()) {
        return fail("the back key neither opened the exit pop-up nor left " + m_sceneName);
    }
    if (!tapPopUpButton("Exit_PopUp_NO.png") || popUpShown() || director.isPaused()) {
        return fail("the exit pop-up's no did not resume " + m_sceneName);
    }
    m_host->keyPress(eng::KeyCode::Back);
    m_host->keyRelease(eng::KeyCode::Back);
    step(30);
    if (!popUpShown()) {
        return fail("the back key did not open the exit pop-up a second time in " + m_sceneName);
    }
    if (!tapPopUpButton("Exit_PopUp_YES.png")) {
        return fail("the exit pop-up has no yes button");
    }
    step(60);
    if (layerOf(director.getRunningScene()) == before) {
        fail("the exit pop-up's yes did not leave " + m_sceneName);
    }
}

void Monkey::step(int count) {
    for (int i = 0; i < count && !m_report.broken; ++i) {
        m_host->frames(1);
        ++m_report.frames;
        m_progress.fetch_add(1);
        checkRules();
    }
}

namespace {

// Openers add the pop-up to the scene's layer or to a panel on it, so a
// shallow look finds it without walking the whole tree every frame.
bool popUpShownUnder(eng::Node* node, int depth) {
    auto* popUp = dynamic_cast<Exit_PopUp_Ad_View*>(node);
    if (popUp != nullptr && popUp->isShown()) {
        return true;
    }
    if (depth == 0) {
        return false;
    }
    for (eng::Node* child : node->getChildren()) {
        if (popUpShownUnder(child, depth - 1)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool Monkey::popUpShown() const {
    eng::Scene* running = m_host->director().getRunningScene();
    return running != nullptr && popUpShownUnder(running, 3);
}

void Monkey::checkRules() {
    if (m_report.broken) {
        return;
    }
    eng::Director& director = m_host->director();
    if (director.isEnded()) {
        return;  // closed from the title; the next visit starts it again
    }
    std::string broken;
    if (director.getRunningScene() == nullptr || director.getSceneCount() == 0) {
        broken = "no scene is running";
    } else if (director.getSceneCount() > kMostScenes) {
        broken = "the scene stack grew to " + std::to_string(director.getSceneCount());
    } else if ((director.isPaused() || open_check != 0) && !popUpShown()) {
        broken = director.isPaused() ? "the director is paused with no pop-up shown"
                                     : "open_check is raised with no pop-up shown";
    } else if (popUpShown() != (open_check == 1)) {
        broken = "a shown pop-up and open_check disagree";
    }
    if (!broken.empty()) {
        fail(broken);
    }
}

void Monkey::checkCounts() {
    if (m_report.broken || m_host->director().isEnded()) {
        return;
    }
    const size_t nodes = m_host->allNodes().size();
    const size_t listeners = m_host->director().getEventDispatcher()->listenerCount();
    if (nodes > m_nodeBound) {
        fail(std::to_string(nodes) + " nodes, more than the bound of " + std::to_string(m_nodeBound));
    } else if (listeners > m_listenerBound) {
        fail(std::to_string(listeners) + " listeners, more than the bound of " + std::to_string(m_listenerBound));
    }
}

void Monkey::fail(const std::string& broken) {
    m_report.broken = true;
    std::string recent;
    for (const std::string& line : m_recent) {
        recent += "  " + line + "\n";
    }
    // The director's state, which most stuck states show at once.
    eng::Director& director = m_host->director();
    const eng::Scene* running = director.getRunningScene();
    const std::string state =
        std::string("director ") + (director.isPaused() ? "paused" : "running") + ", open_check " +
        std::to_string(open_check) + ", input " + (director.getEventDispatcher()->isEnabled() ? "on" : "off") + ", " +
        std::to_string(director.getSceneCount()) + " scenes, " +
        (running != nullptr && running->kind() == eng::NodeKind::Transition ? "a fade on top" : "no fade") +
        (director.hasPendingScene() ? ", a scene change pending" : "");
    // Which layer is on show, whether it takes keys, and since when.
    const auto* layer = dynamic_cast<const eng::Layer*>(layerOf(director.getRunningScene()));
    std::string shown = layer != nullptr ? layerClass(director.getRunningScene()) : std::string("no layer");
    if (layer != nullptr) {
        char since[96];
        std::snprintf(since, sizeof since, ", shown %.2f s ago and run %.2f s since", m_host->now() - m_shownAt,
                      m_runningSinceShown);
        shown += std::string(layer->isKeypadEnabled() ? ", keys on" : ", keys off") + since;
    }
    m_report.failure = broken + " in " + m_sceneName + " after event " + std::to_string(m_report.events) + " (seed " +
                       std::to_string(m_options.seed) + "; " + state + "; " + shown + ")\nthe last events:\n" + recent;
}

void Monkey::note(const std::string& what) {
    if (m_options.verbose) {
        std::fprintf(stderr, "monkey: %llu %.2f s %s\n", static_cast<unsigned long long>(m_report.events),
                     m_host ? m_host->now() : 0.0, what.c_str());
    }
    m_recent.push_back(std::to_string(m_report.events) + " " + what);
    if (m_recent.size() > 25) {
        m_recent.pop_front();
    }
}

// An unbiased enough mapping of the generator's output to 0..n-1.
uint32_t Monkey::below(uint32_t n) { return static_cast<uint32_t>(m_random() % n); }

eng::Vec2 Monkey::randomPoint() { return {static_cast<float>(below(1025)), static_cast<float>(below(769))}; }

// The centre of a random picture or button on the screen, so taps find
// buttons, tools and thumbnails far more often than blind ones would.
eng::Vec2 Monkey::randomTarget() {
    std::vector<eng::Vec2> targets;
    for (eng::Node* node : m_host->allNodes()) {
        const bool picture = isA<eng::Sprite>(node) || isA<eng::ui::Button>(node);
        if (!picture || !node->isVisible()) {
            continue;
        }
        const eng::Vec2 centre = m_host->centreOnScreen(node);
        if (bots::onScreen(node, centre)) {
            targets.push_back(centre);
        }
    }
    return targets.empty() ? randomPoint() : targets[below(static_cast<uint32_t>(targets.size()))];
}

eng::Vec2 Monkey::somewhere() { return below(3) == 0 ? randomPoint() : randomTarget(); }

void Monkey::print(const MonkeyReport& report) const {
    std::printf(
        "monkey: seed %u, %llu events, %llu bot pieces, %llu frames (%.0f simulated s) in %.2f wall s, "
        "%u starts, %u re-shows\n",
        m_options.seed, static_cast<unsigned long long>(report.events),
        static_cast<unsigned long long>(report.botPieces), static_cast<unsigned long long>(report.frames),
        static_cast<double>(report.frames) / 60, report.wallSeconds, report.starts, report.reshows);
    for (const auto& [scene, count] : report.scenes) {
        std::printf("monkey:   %-14s %llu events\n", scene.c_str(), static_cast<unsigned long long>(count));
    }
    if (report.botFailures > 0) {
        std::printf("monkey: the bots gave up %u times and took over again; the last: %s\n", report.botFailures,
                    report.lastBotFailure.c_str());
    }
    for (const auto& [kind, count] : report.botFailureKinds) {
        std::printf("monkey:   %6u x %s\n", count, kind.c_str());
    }
    for (const std::string& line : report.missingAssets) {
        std::printf("monkey: missing asset: %s\n", line.c_str());
    }
    if (report.broken) {
        std::printf("monkey: FAILED: %s", report.failure.c_str());
        std::printf("monkey: replay with --seed %u --events %llu --verbose\n", m_options.seed,
                    static_cast<unsigned long long>(report.events + 1));
    } else {
        std::printf("monkey: every rule held\n");
    }
}

}  // namespace monkey
