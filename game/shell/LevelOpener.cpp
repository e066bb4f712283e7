/*
 * Holds one factory pointer in a function-local static reached through slot(), which setFactory
 * writes and open checks before calling through it.
 */
#include "game/shell/LevelOpener.h"

#include "engine/core/Log.h"

namespace level_opener {

namespace {
Factory& slot() {
    static Factory factory = nullptr;
    return factory;
}
}  // namespace

void setFactory(Factory factory) { slot() = factory; }

engine::Scene* open(int level) {
    if (slot() == nullptr) {
        engine::logError("no level table to open level %d", level);
        return nullptr;
    }
    return slot()(level);
}

}  // namespace level_opener
