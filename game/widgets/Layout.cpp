/*
 * Turns canvas points into placed sprites, bars and timed calls, so that scenes need not repeat
 * the steps. The bar helpers build on addSprite, which maps each point through the design space.
 */
#include "game/widgets/Layout.h"

#include <string_view>

#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

namespace layout {

std::string numbered(NumberPattern pattern, int number) {
    // An empty pattern holds a null pointer, which must not reach the string_view below.
    if (pattern.empty()) {
        return {};
    }
    const std::string_view text = pattern.text();
    const size_t mark = text.find("%d");
    // The pattern's compile-time check ensures the mark is found. For "RCFDirt_%d.png" it is 8:
    // the first 8 characters, the number, then the text from 10 on.
    return std::string(text.substr(0, mark)) + std::to_string(number) + std::string(text.substr(mark + 2));
}

engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, engine::Vec2 position, int z, float scale) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    sprite->setPosition(at(position));
    sprite->setScale(scale);
    parent->addChild(sprite, z);
    return sprite;
}

RisingBar toolBar(engine::Vec2 backSpot, int z) {
    RisingBar look;
    look.back = "ProgressBarBack.png";
    look.fill = "ProgressBarUp.png";
    look.backSpot = backSpot;
    look.z = z;
    look.scale = design::spriteScale();
    return look;
}

engine::ProgressTimer* addRisingBar(engine::Node* parent, const RisingBar& look, engine::Sprite** back) {
    *back = addSprite(parent, look.back, look.backSpot, look.z, look.scale);
    engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create(look.fill));
    bar->setType(engine::ProgressTimer::Type::Bar);
    // Midpoint y 0 with a change rate of (0, 1) makes the fill grow upwards at full width.
    bar->setMidpoint({1, 0});
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(0);
    bar->setAnchorPoint({0.1f, 0});
    bar->setRotation(0);
    // Not mapped through at(), since the fill is a child of the back and takes its place and scale
    // from there.
    bar->setPosition(look.fillSpot);
    (*back)->addChild(bar, look.fillZ);
    return bar;
}

engine::Action* later(engine::Node* node, float seconds, std::function<void()> call) {
    return node->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(call))));
}

}  // namespace layout
