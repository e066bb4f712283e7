/*
 * A new touch has equal current, previous and start points, so its delta is zero until moveTo
 * shifts the current point into the previous one.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, Vec2 viewPoint, Vec2 designPoint) {
    auto* touch = new Touch();
    touch->m_id = id;
    touch->m_location = designPoint;
    touch->m_previous = designPoint;
    touch->m_start = designPoint;
    touch->m_viewLocation = viewPoint;
    touch->autorelease();
    return touch;
}

void Touch::moveTo(Vec2 viewPoint, Vec2 designPoint) {
    m_previous = m_location;
    m_location = designPoint;
    m_viewLocation = viewPoint;
}

}  // namespace engine
