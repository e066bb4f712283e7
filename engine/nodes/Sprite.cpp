/*
 * Gives a node a picture and keeps its content size equal to the part of the texture it shows. The
 * creation functions and the by-name setter pass a texture to the pointer overload of setTexture,
 * which resets the rectangle to the whole picture. A part is therefore chosen with setTextureRect
 * after the texture is set, not before.
 */
#include "engine/nodes/Sprite.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureCache.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& name) {
    auto* sprite = new Sprite();
    sprite->setTexture(Director::getInstance()->getTextureCache()->addImage(name));
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = new Sprite();
    sprite->setTexture(texture);
    sprite->autorelease();
    return sprite;
}

void Sprite::setTexture(const std::string& name) {
    // The texture cache has logged the miss once (and recorded it); the sprite
    // keeps the picture it has rather than turning into a placeholder.
    Texture* texture = Director::getInstance()->getTextureCache()->addImage(name);
    // A sprite with no texture yet falls through and takes the placeholder, along with its name
    // and size.
    if (texture->isPlaceholder() && m_texture) {
        return;
    }
    setTexture(texture);
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    // Null empties the sprite: name, rectangle and content size are reset together, so no old size
    // lingers.
    if (texture == nullptr) {
        m_pictureName.clear();
        m_textureRect = Rect();
        setContentSize({0, 0});
        return;
    }
    m_pictureName = texture->getName();
    const Size size = texture->getContentSize();
    m_textureRect = Rect(0, 0, size.width, size.height);
    setContentSize(size);
}

void Sprite::setTextureRect(const Rect& rect) {
    // The finite checks are needed because NaN < 0 is false; a zero width or height is accepted.
    if (!rect.origin.isFinite() || !std::isfinite(rect.size.width) || !std::isfinite(rect.size.height) ||
        rect.size.width < 0 || rect.size.height < 0) {
        log("Sprite: texture rectangle %f, %f, %f x %f refused", static_cast<double>(rect.origin.x),
            static_cast<double>(rect.origin.y), static_cast<double>(rect.size.width),
            static_cast<double>(rect.size.height));
        return;
    }
    m_textureRect = rect;
    setContentSize(rect.size);
}

}  // namespace engine
