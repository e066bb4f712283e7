// A toddler on the phone: random taps, drags, held and second fingers, two
// taps in one frame and back keys, fired over the landed screens (loading,
// title, level select, room repair, dress-up, restaurant and shop, reception,
// key board and lift, ad break, and the exit pop-up over them). Every choice
// comes from one seed, printed, so a failing run can be replayed exactly.
//
// After every frame the run checks the rules a child's input must never
// break: a scene is running (the back key on the title closes the game,
// which the run then starts again, as a child would), the director is
// paused only while an exit pop-up is shown in it (and a raised open_check
// always has its pop-up, or the back key would never open one again), and
// the scene stack holds at most the shop over the restaurant; and once an
// event has lifted its fingers, no touch is left live. Crashes and sanitizer
// reports end the run by themselves.
//
// The suite runs a short walk. A longer one:
//   HOTEL_MONKEY_EVENTS=100000 HOTEL_MONKEY_SEED=7 playthrough_tests --gtest_filter='Monkey.*'
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/dressup/GirlDressupView.h"
#include "game/levels/reception/KeymatchingView.h"
#include "game/levels/reception/LiftcleaningView.h"
#include "game/levels/reception/Reception_View.h"
#include "game/levels/restaurant/Restaurant_View.h"
#include "game/levels/restaurant/Restaurant_View_data.h"
#include "game/levels/restaurant/Shop_item_purchase_View.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/shell/Level_Scene.h"
#include "game/shell/Loading_AD.h"
#include "game/shell/loading_screen.h"
#include "game/shell/main_screen.h"
#include "support/GameHost.h"

namespace {

namespace eng = engine;

uint32_t numberFromEnvironment(const char* name, uint32_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
}

template <typename Layer>
bool shows(eng::Node* layer) {
    return dynamic_cast<Layer*>(layer) != nullptr;
}

struct LandedScreen {
    const char* name;
    bool (*isShownBy)(eng::Node* layer);
};

const LandedScreen kLandedScreens[] = {
    {"loading", &shows<loading_screen>},       {"title", &shows<main_screen>},
    {"level select", &shows<Level_Scene>},     {"room repair", &shows<RoomCleaningFixing>},
    {"dress-up", &shows<GirlDressupView>},     {"restaurant", &shows<Restaurant_View>},
    {"shop", &shows<Shop_item_purchase_View>}, {"ad break", &shows<Loading_AD>},
    {"reception", &shows<Reception_View>},     {"key board", &shows<KeymatchingView>},
    {"lift", &shows<LiftcleaningView>},
};

// The landed screen the running scene shows, or null when it shows none.
const char* screenOf(eng::Scene* scene) {
    if (scene == nullptr || scene->getChildrenCount() != 1) {
        return nullptr;
    }
    for (const LandedScreen& screen : kLandedScreens) {
        if (screen.isShownBy(scene->getChildren()[0])) {
            return screen.name;
        }
    }
    return nullptr;
}

class Monkey {
public:
    explicit Monkey(uint32_t seed) : m_random(seed) { startTheGame(); }

    // Fires `events` events; stops at the first broken rule (a test failure).
    void run(uint32_t events) {
        for (m_event = 0; m_event < events && !m_broken; ++m_event) {
            if (m_host->director().isEnded()) {
                note("the game was closed; start it again");
                startTheGame();
            }
            keepOnLandedScreens();
            oneEvent();
            step(static_cast<int>(below(7)));
        }
    }

    [[nodiscard]] uint64_t frames() const { return m_frames; }
    [[nodiscard]] int resets() const { return m_resets; }
    [[nodiscard]] int starts() const { return m_starts; }
    [[nodiscard]] const std::map<std::string, uint32_t>& screens() const { return m_screens; }

private:
    // Boots a fresh game on a device drawn from the seed: its engine seed,
    // screen, banner height and whether an icon ad is loaded.
    void startTheGame() {
        static const eng::Size kScreens[] = {{1024, 768}, {2048, 1536}, {1280, 720}, {960, 640}};
        static const char* const kBannerHeights[] = {"0", "20", "90"};
        m_host.reset();
        gametest::GameOptions options;
        options.host.seed = static_cast<uint32_t>(m_random());
        options.host.frameSize = kScreens[below(static_cast<uint32_t>(std::size(kScreens)))];
        options.bannerHeight = kBannerHeights[below(static_cast<uint32_t>(std::size(kBannerHeights)))];
        options.iconLoaded = below(2) == 0 ? "YES" : "NO";
        m_host = std::make_unique<gametest::GameHost>(options);
        m_host->launch();
        ++m_starts;
    }

    // An unbiased enough mapping of the generator's standard output to 0..n-1.
    uint32_t below(uint32_t n) { return static_cast<uint32_t>(m_random() % n); }

    eng::Vec2 randomPoint() { return {static_cast<float>(below(1025)), static_cast<float>(below(769))}; }

    // The centre of a random visible node on the screen, so taps find buttons,
    // tools and thumbnails far more often than blind ones would.
    eng::Vec2 randomTarget() {
        std::vector<eng::Vec2> targets;
        for (eng::Node* node : m_host->allNodes()) {
            if (!node->isVisible()) {
                continue;
            }
            const eng::Vec2 centre = m_host->centreOnScreen(node);
            if (centre.x >= 0 && centre.x <= 1024 && centre.y >= 0 && centre.y <= 768) {
                targets.push_back(centre);
            }
        }
        return targets.empty() ? randomPoint() : targets[below(static_cast<uint32_t>(targets.size()))];
    }

    eng::Vec2 somewhere() { return below(3) == 0 ? randomPoint() : randomTarget(); }

    bool onScreen(const char* name) const {
        const char* screen = screenOf(m_host->director().getRunningScene());
        return screen != nullptr && std::string(screen) == name;
    }

    void note(const std::string& what) {
        m_recent.push_back(std::to_string(m_event) + " " + what);
        if (m_recent.size() > 25) {
            m_recent.pop_front();
        }
    }

    static std::string at(eng::Vec2 point) {
        char text[48];
        std::snprintf(text, sizeof text, "(%.0f, %.0f)", static_cast<double>(point.x), static_cast<double>(point.y));
        return text;
    }

    void oneEvent() {
        const uint32_t roll = below(100);
        if (roll < 30) {
            const eng::Vec2 point = randomTarget();
            note("tap " + at(point));
            m_host->tap(point);
        } else if (roll < 48) {
            const eng::Vec2 point = randomPoint();
            note("blind tap " + at(point));
            m_host->tap(point);
        } else if (roll < 60) {
            const eng::Vec2 from = randomTarget();
            const eng::Vec2 to = somewhere();
            const int moves = 1 + static_cast<int>(below(12));
            note("drag " + at(from) + " to " + at(to) + " in " + std::to_string(moves));
            m_host->press(from);
            for (int i = 1; i <= moves && !m_broken; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(moves);
                m_host->move(from + (to - from) * t);
                step(1);
            }
            m_host->release(to);
        } else if (roll < 68) {
            const eng::Vec2 held = somewhere();
            const eng::Vec2 second = randomTarget();
            note("hold " + at(held) + ", second finger " + at(second));
            m_host->press(held, 1);
            step(static_cast<int>(below(4)));
            m_host->tap(second);
            step(static_cast<int>(below(4)));
            m_host->release(held, 1);
        } else if (roll < 73) {
            note("back key");
            m_host->keyPress(eng::KeyCode::Back);
            m_host->keyRelease(eng::KeyCode::Back);
        } else if (roll < 82) {
            const eng::Vec2 first = randomTarget();
            const eng::Vec2 second = randomTarget();
            note("two taps in one frame " + at(first) + " " + at(second));
            m_host->tap(first);
            m_host->tap(second);
            if (below(2) == 0) {
                note("and the back key");
                m_host->keyRelease(eng::KeyCode::Back);
            }
        } else if (roll < 90) {
            const eng::Vec2 point = randomTarget();
            const int wait = 1 + static_cast<int>(below(60));
            note("press " + at(point) + " for " + std::to_string(wait) + " frames");
            m_host->press(point);
            step(wait);
            m_host->release(below(2) == 0 ? point : randomPoint());
        } else if (roll < 96 && onScreen("restaurant")) {
            // A shortcut to the shop: as if the child had cooked every unit
            // of one ingredient, then tapped its empty thumbnail.
            const uint32_t row = below(static_cast<uint32_t>(std::size(restaurant::kIngredientTable)));
            *restaurant::kIngredientTable[row].counter = 0;
            auto* restaurant = static_cast<Restaurant_View*>(m_host->director().getRunningScene()->getChildren()[0]);
            const eng::Vec2 thumbnail = m_host->centreOnScreen(restaurant->ingredientThumb(static_cast<int>(row)));
            note("ingredient " + std::to_string(row) + " used up, its thumbnail tapped " + at(thumbnail));
            m_host->tap(thumbnail);
        } else {
            const int wait = 1 + static_cast<int>(below(90));
            note("wait " + std::to_string(wait) + " frames");
            step(wait);
        }
        checkRules();
        // Every finger of the event is lifted: the dispatcher must hold none.
        const size_t live = m_host->director().getEventDispatcher()->liveTouchCount();
        if (!m_broken && live != 0) {
            fail(std::to_string(live) + " touches are still live after all fingers were lifted");
        }
    }

    // The levels past the landed ones are placeholders: walk back to the level
    // select, as a parent would, and go on from there.
    void keepOnLandedScreens() {
        eng::Scene* running = m_host->director().getRunningScene();
        if (running != nullptr && running->kind() == eng::NodeKind::Transition) {
            return;
        }
        const char* screen = screenOf(running);
        if (screen != nullptr) {
            ++m_screens[open_check != 0 ? std::string(screen) + " pop-up" : std::string(screen)];
            return;
        }
        ++m_resets;
        note("back to the level select");
        m_host->director().replaceSceneStack(Level_Scene::createScene());
        step(1);
    }

    void step(int count) {
        for (int i = 0; i < count && !m_broken; ++i) {
            m_host->frames(1);
            ++m_frames;
            checkRules();
        }
    }

    // Openers add the pop-up to the scene's layer or to a panel on it, so a
    // shallow look finds it without walking the whole tree every frame.
    static bool popUpShownUnder(eng::Node* node, int depth) {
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

    bool popUpShown() const {
        eng::Scene* running = m_host->director().getRunningScene();
        return running != nullptr && popUpShownUnder(running, 3);
    }

    void checkRules() {
        if (m_broken) {
            return;
        }
        eng::Director& director = m_host->director();
        std::string broken;
        if (director.isEnded()) {
            return;  // closed from the title; the next event starts it again
        }
        if (director.getRunningScene() == nullptr) {
            broken = "no scene is running";
        } else if (director.getSceneCount() > 2) {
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

    void fail(const std::string& broken) {
        m_broken = true;
        std::string recent;
        for (const std::string& line : m_recent) {
            recent += "  " + line + "\n";
        }
        ADD_FAILURE() << broken << " after event " << m_event << "\nthe last events:\n" << recent;
    }

    std::unique_ptr<gametest::GameHost> m_host;
    std::mt19937 m_random;
    int m_starts = 0;
    uint32_t m_event = 0;
    uint64_t m_frames = 0;
    int m_resets = 0;
    bool m_broken = false;
    std::deque<std::string> m_recent;
    std::map<std::string, uint32_t> m_screens;
};

TEST(Monkey, RandomInputOverTheLandedScreensNeverLeavesTheGameStuck) {
    const uint32_t seed = numberFromEnvironment("HOTEL_MONKEY_SEED", 20261229);
    const uint32_t events = numberFromEnvironment("HOTEL_MONKEY_EVENTS", 3000);
    SCOPED_TRACE("monkey seed " + std::to_string(seed) + " (replay with HOTEL_MONKEY_SEED=" + std::to_string(seed) +
                 " HOTEL_MONKEY_EVENTS=" + std::to_string(events) + ")");
    Monkey monkey(seed);

    const auto start = std::chrono::steady_clock::now();
    monkey.run(events);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("monkey: seed %u, %u events, %llu frames (%.0f simulated s) in %.2f wall s, %d starts, %d walks back\n",
                seed, events, static_cast<unsigned long long>(monkey.frames()),
                static_cast<double>(monkey.frames()) / 60, wall, monkey.starts(), monkey.resets());
    for (const auto& [screen, count] : monkey.screens()) {
        std::printf("monkey:   %-20s %u events\n", screen.c_str(), count);
    }
    // Every landed screen is reached, or the walk proves little.
    for (const LandedScreen& screen : kLandedScreens) {
        EXPECT_GT(monkey.screens().count(screen.name), 0u) << screen.name;
    }
}

}  // namespace
