// Stands in for a level whose scene is not built yet: an empty room with the
// level's name on it. Like every level it clears the reward listener, runs the
// banner squeeze, and opens the exit pop-up from any key, so the player can
// always leave it.
#pragma once

#include <string>

#include "engine/nodes/Layer.h"
#include "game/widgets/SceneSupport.h"

class PlaceholderLevel : public engine::Layer {
public:
    bool init() override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;
    [[nodiscard]] const std::string& levelName() const { return m_levelName; }

protected:
    /// `squeezed`: whether the screen runs the banner squeeze like a level does.
    PlaceholderLevel(std::string levelName, bool squeezed) : m_levelName(std::move(levelName)), m_squeezed(squeezed) {}

private:
    std::string m_levelName;
    bool m_squeezed = true;
};

/// Declares a placeholder scene class under its real name; `squeezed` says
/// whether it runs the banner squeeze.
#define HOTEL_PLACEHOLDER_SCENE(ClassName, squeezed)                                                \
    class ClassName : public PlaceholderLevel {                                                     \
    public:                                                                                         \
        ClassName() : PlaceholderLevel(#ClassName, squeezed) {}                                     \
        static engine::Scene* createScene() { return sceneHolding(initOrDelete(new ClassName())); } \
    }

#define HOTEL_PLACEHOLDER_LEVEL(ClassName) HOTEL_PLACEHOLDER_SCENE(ClassName, true)
