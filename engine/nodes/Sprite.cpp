#include "engine/nodes/Sprite.h"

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
    Texture* texture = Director::getInstance()->getTextureCache()->addImage(name);
    if (texture->isPlaceholder() && m_texture) {
        log("Sprite: picture \"%s\" not found; keeping \"%s\"", name.c_str(), m_pictureName.c_str());
        return;
    }
    setTexture(texture);
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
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
    m_textureRect = rect;
    setContentSize(rect.size);
}

}  // namespace engine
