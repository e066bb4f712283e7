/*
 * Builds autoreleased root nodes, each reading the window size from the director once, when it is
 * constructed.
 */
#include "engine/nodes/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
}

Scene* Scene::create() {
    auto* scene = new Scene();
    scene->autorelease();
    return scene;
}

}  // namespace engine
