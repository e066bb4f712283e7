// A node that draws one picture (or a rectangle of it). The sprite keeps its
// picture's name so tests can find it. Giving it a picture resets its texture
// rectangle and content size to the new picture's; an empty sprite has size 0.
// Asking for a picture that cannot be found keeps the current one (a sprite made
// from a missing picture shows a placeholder).
#pragma once

#include <string>

#include "engine/nodes/Node.h"

namespace engine {

class Texture;

/// How a drawn pixel mixes with what is beneath: source and destination factors.
struct BlendFunc {
    enum Factor {
        Zero,
        One,
        SrcAlpha,
        OneMinusSrcAlpha,
        DstColor,
        OneMinusSrcColor,
        SrcColor,
        DstAlpha,
        OneMinusDstAlpha,
        OneMinusDstColor
    };
    Factor src = One;
    Factor dst = OneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFunc::One, BlendFunc::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFunc::SrcAlpha, BlendFunc::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFunc::SrcAlpha, BlendFunc::One};

class Sprite : public Node {
public:
    /// An empty sprite (no picture, size 0).
    static Sprite* create();
    /// A sprite of the picture `name`; never null (a missing picture gives a placeholder).
    static Sprite* create(const std::string& name);
    static Sprite* createWithTexture(Texture* texture);
    [[nodiscard]] NodeKind kind() const override { return NodeKind::Sprite; }
    [[nodiscard]] std::string pictureName() const override { return m_pictureName; }

    /// Gives the sprite the picture `name`: texture, rectangle and size become
    /// the picture's. A name that cannot be found (or a damaged file) keeps the
    /// current picture, unless the sprite has none yet; the texture cache logs
    /// the miss once and records it.
    void setTexture(const std::string& name);
    /// Gives the sprite `texture`, resetting rectangle and size. Null empties it.
    void setTexture(Texture* texture);
    [[nodiscard]] Texture* getTexture() const { return m_texture.get(); }
    /// The name of the current picture; empty for an empty sprite.
    [[nodiscard]] const std::string& getPictureName() const { return m_pictureName; }

    /// Draws only `rect` of the picture (in picture pixels, origin top left) and
    /// takes its size as the content size; replaces the previous rectangle. A
    /// negative or non-finite rectangle is refused with a log line.
    void setTextureRect(const Rect& rect);
    [[nodiscard]] const Rect& getTextureRect() const { return m_textureRect; }

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    [[nodiscard]] bool isFlippedX() const { return m_flippedX; }
    [[nodiscard]] bool isFlippedY() const { return m_flippedY; }

    /// Default: premultiplied alpha.
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return m_blend; }

protected:
    Sprite();

private:
    RefPtr<Texture> m_texture;
    std::string m_pictureName;
    Rect m_textureRect;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendFunc m_blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
