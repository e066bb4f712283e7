#include "game/widgets/Layout.h"

#include <string_view>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace layout {

std::string numbered(NumberPattern pattern, int number) {
    if (pattern.empty()) {
        return {};
    }
    const std::string_view text = pattern.text();
    const size_t mark = text.find("%d");
    return std::string(text.substr(0, mark)) + std::to_string(number) + std::string(text.substr(mark + 2));
}

engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, engine::Vec2 position, int z, float scale) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    sprite->setPosition(at(position));
    sprite->setScale(scale);
    parent->addChild(sprite, z);
    return sprite;
}

engine::Action* later(engine::Node* node, float seconds, std::function<void()> call) {
    return node->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(call))));
}

}  // namespace layout
