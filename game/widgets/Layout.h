// The small helpers every scene lays itself out with: the design point of a
// point on the 1024x768 canvas, a picture name with a number in it, a sprite
// added with its picture, place, z and scale, and a call some seconds later.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/widgets/DesignSpace.h"

namespace engine {
class Action;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace layout {

/// The design point of `p`, a point on the 1024x768 canvas.
inline engine::Vec2 at(engine::Vec2 p) { return design::point(p.x, p.y); }

/// A name pattern with one "%d" where a number goes ("RCFDirt_%d.png"). The
/// pattern is checked as the program compiles: one that holds no "%d", more
/// than one, or any other "%" conversion does not compile. Tables hold
/// patterns of this type, so theirs are checked too.
class NumberPattern {
public:
    constexpr NumberPattern() = default;
    // Implicit, so a string literal is a pattern wherever one is asked for.
    consteval NumberPattern(const char* pattern) : m_pattern(pattern) {
        int numbers = 0;
        for (const char* c = pattern; *c != '\0'; ++c) {
            if (*c != '%') {
                continue;
            }
            if (c[1] != 'd') {
                throw "a name pattern takes only %d";
            }
            ++numbers;
            ++c;
        }
        if (numbers != 1) {
            throw "a name pattern takes exactly one %d";
        }
    }

    /// The pattern's text; null for a pattern made empty.
    [[nodiscard]] constexpr const char* text() const { return m_pattern; }
    [[nodiscard]] constexpr bool empty() const { return m_pattern == nullptr; }

private:
    const char* m_pattern = nullptr;
};

/// `pattern` with `number` written where its "%d" stands, as printf's "%d"
/// writes it ("RCFDirt_%d.png", 3 gives "RCFDirt_3.png"); empty for an empty
/// pattern.
std::string numbered(NumberPattern pattern, int number);

/// A new sprite showing `picture`, at the design point of `position`, at
/// `scale`, added to `parent` at local z `z`.
engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, engine::Vec2 position, int z = 0,
                          float scale = 1);

/// The look of a tool step's progress bar: a back picture and, inside it, a
/// fill picture that grows from its bottom edge as the work goes on.
struct RisingBar {
    const char* back = nullptr;
    const char* fill = nullptr;
    engine::Vec2 backSpot;          // a point on the 1024x768 canvas
    engine::Vec2 fillSpot{12, 12};  // in the back picture's own space
    int z = 0;                      // the back's local z in its parent
    int fillZ = 0;                  // the fill's local z inside the back
    float scale = 1;                // the back's scale
};

/// The tool progress bar most levels share: "ProgressBarBack.png" filled by
/// "ProgressBarUp.png", the back at `backSpot` (a point on the 1024x768
/// canvas) and local z `z`, at the design's sprite scale.
RisingBar toolBar(engine::Vec2 backSpot, int z);

/// Adds the bar `look` describes to `parent`, its fill at 0 %; writes the back
/// sprite to `*back` and returns the fill's timer.
engine::ProgressTimer* addRisingBar(engine::Node* parent, const RisingBar& look, engine::Sprite** back);

/// Calls `call` `seconds` from now, as an action on `node` (a delay, then the
/// call): any number may wait at once, and the call never comes once the node
/// has stopped its actions or left its scene. Returns the action.
engine::Action* later(engine::Node* node, float seconds, std::function<void()> call);

}  // namespace layout
