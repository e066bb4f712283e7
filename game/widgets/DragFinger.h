// The finger that holds a scene's running drag. A scene that claims every
// touch gets every finger's moves and let-go; without this a second finger
// would carry or drop the first finger's piece. A touch holds the drag when
// the step it began locked the scene; the drag's moves and let-go are that
// finger's alone while the lock holds. The finger is forgotten when it lifts
// (or the system cancels it), so a later touch that the system gives the same
// id, begun while the scene was locked, carries and drops nothing.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Node.h"

class DragFinger {
public:
    /// After a touch-began: `touch` holds the drag when `locked` (the step it
    /// began locked the scene); otherwise the finger held before stays.
    void began(const engine::Touch* touch, bool locked) {
        if (locked) {
            m_id = touch->getId();
        }
    }
    /// Whether a move or let-go of `touch` continues the drag: the scene is
    /// still `locked` by it and `touch` is the finger that holds it.
    [[nodiscard]] bool continues(const engine::Touch* touch, bool locked) const {
        return locked && m_id != kNone && touch->getId() == m_id;
    }
    /// When a move or let-go of `touch` continues the drag, writes the touch's
    /// point in `space`'s coordinates to `point` and says true; otherwise
    /// leaves `point` as it was.
    bool follows(const engine::Touch* touch, bool locked, const engine::Node* space, engine::Vec2& point) const {
        if (!continues(touch, locked)) {
            return false;
        }
        point = space->convertToNodeSpace(touch->getLocation());
        return true;
    }
    /// The drag is over: no finger holds it until a touch-began locks again.
    void letGo() { m_id = kNone; }

private:
    static constexpr int kNone = -1;
    int m_id = kNone;
};
