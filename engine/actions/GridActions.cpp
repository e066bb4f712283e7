#include "engine/actions/GridActions.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/nodes/NodeGrid.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

}  // namespace

bool GridAction::initGrid(float seconds, Size gridSize) {
    m_gridSize = gridSize;
    return initWithDuration(seconds);
}

void GridAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_grid = nullptr;
    if (target == nullptr || target->kind() != NodeKind::NodeGrid) {
        log("grid action: the target is not a grid node; nothing happens");
        return;
    }
    auto* grid = static_cast<NodeGrid*>(target);
    if (grid->useGrid(m_gridSize)) {
        m_grid = grid;
    }
}

void GridAction::stop() {
    // The grid keeps its last deformation; only StopGrid or resetGrid() ends it.
    m_grid = nullptr;
    ActionInterval::stop();
}

// --- Waves3D ----------------------------------------------------------------------------------

Waves3D* Waves3D::create(float duration, Size gridSize, unsigned waves, float amplitude) {
    auto* action = new Waves3D();
    action->initGrid(duration, gridSize);
    action->m_waves = waves;
    action->setAmplitude(amplitude);
    action->autorelease();
    return action;
}

void Waves3D::setAmplitude(float amplitude) {
    if (!std::isfinite(amplitude)) {
        log("Waves3D: amplitude %f refused", static_cast<double>(amplitude));
        return;
    }
    m_amplitude = amplitude;
}

void Waves3D::setAmplitudeRate(float rate) {
    if (!std::isfinite(rate)) {
        log("Waves3D: amplitude rate %f refused", static_cast<double>(rate));
        return;
    }
    m_amplitudeRate = rate;
}

void Waves3D::update(float t) {
    if (m_grid == nullptr) {
        return;
    }
    // A wave travels along the diagonal: the phase moves with time, and the
    // vertex's x + y shifts it so neighbouring vertices are out of step.
    const std::vector<GridVertex>& rest = m_grid->getOriginalVertices();
    const int columns = static_cast<int>(m_gridSize.width);
    const float phase = t * static_cast<float>(m_waves) * 2 * kPi;
    const float height = m_amplitude * m_amplitudeRate;
    for (size_t index = 0; index < rest.size(); ++index) {
        GridVertex v = rest[index];
        v.z += std::sin(phase + (v.x + v.y) * 0.01f) * height;
        const int column = static_cast<int>(index) % (columns + 1);
        const int row = static_cast<int>(index) / (columns + 1);
        m_grid->setVertex(column, row, v);
    }
}

Waves3D* Waves3D::clone() const {
    Waves3D* copy = create(m_duration, m_gridSize, m_waves, m_amplitude);
    copy->m_amplitudeRate = m_amplitudeRate;
    return copy;
}

// --- Lens3D -------------------------------------------------------------------------------------

Lens3D* Lens3D::create(float duration, Size gridSize, Vec2 centre, float radius) {
    auto* action = new Lens3D();
    action->initGrid(duration, gridSize);
    action->setPosition(centre);
    if (!std::isfinite(radius) || radius < 0) {
        log("Lens3D: radius %f refused; using 0", static_cast<double>(radius));
        radius = 0;
    }
    action->m_radius = radius;
    action->autorelease();
    return action;
}

void Lens3D::setPosition(Vec2 centre) {
    if (!centre.isFinite()) {
        log("Lens3D: non-finite centre refused");
        return;
    }
    m_centre = centre;
    m_dirty = true;
}

void Lens3D::setLensEffect(float effect) {
    if (!std::isfinite(effect) || effect < 0) {
        log("Lens3D: lens effect %f refused", static_cast<double>(effect));
        return;
    }
    m_lensEffect = effect;
    m_dirty = true;
}

void Lens3D::update(float /*t*/) {
    // The lens does not change with time; it is recomputed when it was moved
    // or made stronger, and once at the start.
    if (m_grid != nullptr && m_dirty) {
        deform();
    }
}

void Lens3D::deform() {
    m_dirty = false;
    const std::vector<GridVertex>& rest = m_grid->getOriginalVertices();
    const int columns = static_cast<int>(m_gridSize.width);
    // Inside the radius a vertex at distance r moves out to R * (r / R)^k with
    // k = 1 / (1 + effect) < 1: the centre stays, the rim stays, and what lies
    // between is spread out, so the middle looks magnified without folding.
    const float exponent = 1.0f / (1.0f + m_lensEffect);
    for (size_t index = 0; index < rest.size(); ++index) {
        GridVertex v = rest[index];
        const Vec2 offset(v.x - m_centre.x, v.y - m_centre.y);
        const float distance = offset.length();
        if (m_radius > 0 && distance < m_radius && distance > 1e-6f) {
            const float moved = m_radius * std::pow(distance / m_radius, exponent);
            const Vec2 to = m_centre + offset * (moved / distance);
            v.x = to.x;
            v.y = to.y;
            // The bulge rises towards the viewer, most at the centre.
            v.z += m_lensEffect * (m_radius - distance) * 0.5f;
        } else if (m_radius > 0 && distance <= 1e-6f) {
            v.z += m_lensEffect * m_radius * 0.5f;
        }
        const int column = static_cast<int>(index) % (columns + 1);
        const int row = static_cast<int>(index) / (columns + 1);
        m_grid->setVertex(column, row, v);
    }
}

Lens3D* Lens3D::clone() const {
    Lens3D* copy = create(m_duration, m_gridSize, m_centre, m_radius);
    copy->m_lensEffect = m_lensEffect;
    return copy;
}

// --- StopGrid -------------------------------------------------------------------------------------

StopGrid* StopGrid::create() {
    auto* action = new StopGrid();
    action->autorelease();
    return action;
}

void StopGrid::update(float /*t*/) {
    if (m_target != nullptr && m_target->kind() == NodeKind::NodeGrid) {
        static_cast<NodeGrid*>(m_target)->resetGrid();
    } else {
        log("StopGrid: the target is not a grid node; nothing happens");
    }
}

StopGrid* StopGrid::clone() const { return create(); }

}  // namespace engine
