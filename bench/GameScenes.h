// Every scene the game shows in play, for the benchmarks that measure each
// one: the nine levels from the level table, and the scenes and pop-ups the
// levels open over themselves. A level that lands later is measured through
// the level table with no edit here; a scene a level opens is listed once,
// in kOpenedScenes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "game/app/Globals.h"
#include "game/level_table/LevelTable.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/parking/Parking_View.h"
#include "game/levels/reception/KeymatchingView.h"
#include "game/levels/reception/LiftcleaningView.h"
#include "game/levels/restaurant/Shop_item_purchase_View.h"

namespace bench {

/// One scene to measure. `level` is the level it belongs to (a level's own
/// number for a level); `open` opens it once that level is the running scene
/// (empty for the level itself). For a scene of its own that a level opens,
/// `create` is its creation call alone and `show` puts what it made on the
/// stack (`open` does both); a pop-up shown inside its level has neither.
struct GameScene {
    std::string name;
    int level = 0;
    std::function<void(engine::Director&)> open;
    std::function<engine::Scene*()> create;
    std::function<void(engine::Director&, engine::Scene*)> show;
};

namespace detail {

// The running level's layer, when the running scene holds one of `Level`.
template <typename Level>
Level* runningLevel(engine::Director& director) {
    engine::Scene* running = director.getRunningScene();
    return running != nullptr && running->getChildrenCount() == 1 ? dynamic_cast<Level*>(running->getChildren()[0])
                                                                  : nullptr;
}

template <typename Level>
std::function<void(engine::Director&)> openInside(void (Level::*opening)()) {
    return [opening](engine::Director& director) {
        if (Level* level = runningLevel<Level>(director)) {
            (level->*opening)();
        }
    };
}

inline void pushed(engine::Director& director, engine::Scene* scene) { director.pushScene(scene); }
inline void replacing(engine::Director& director, engine::Scene* scene) { director.replaceScene(scene); }

// A scene of its own that its level opens: made by `create`, then shown.
inline GameScene ownScene(std::string name, int level, engine::Scene* (*create)(),
                          void (*show)(engine::Director&, engine::Scene*)) {
    return {std::move(name), level, [create, show](engine::Director& d) { show(d, create()); }, create, show};
}

// The scenes and pop-ups levels open over themselves, opened the way their
// level opens them: pushed over it, put in its place, or shown inside it.
inline std::vector<GameScene> openedScenes() {
    return {
        ownScene("shop", 3, &Shop_item_purchase_View::createScene, pushed),
        ownScene("washing machine", 7, &ClothWashView::createScene, pushed),
        ownScene("key board", 8, &KeymatchingView::createScene, replacing),
        ownScene("lift", 8, &LiftcleaningView::createScene, replacing),
        {"pipe pop-up", 9, openInside(&Parking_View::open_pipe_layer), {}, {}},
        {"wheel pop-up", 9, openInside(&Parking_View::open_pipe_wheel_popup), {}, {}},
        {"light pop-up", 9, openInside(&Parking_View::Open_Light_Popup), {}, {}},
    };
}

}  // namespace detail

/// Every level in the level table, then the scenes they open, in that order.
inline std::vector<GameScene> gameScenes() {
    std::vector<GameScene> scenes;
    for (int level = 1; isLevelNumber(level); ++level) {
        scenes.push_back({"level " + std::to_string(level), level, {}, {}, {}});
    }
    for (GameScene& opened : detail::openedScenes()) {
        scenes.push_back(std::move(opened));
    }
    return scenes;
}

}  // namespace bench
