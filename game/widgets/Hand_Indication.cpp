#include "game/widgets/Hand_Indication.h"

namespace {
constexpr TutorialHandLayer::Look kLook{"Hand_Indication.png", "Round_indication.png", {0.5f, 0.1f}, -50, 50, 15};
}

Hand_Indication::Hand_Indication() : TutorialHandLayer(kLook) {}

Hand_Indication* Hand_Indication::create() {
    auto* layer = new Hand_Indication();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
