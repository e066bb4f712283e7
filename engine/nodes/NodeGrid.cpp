/*
 * Keeps two vertex meshes of the same layout, one at rest and one deformed, over a rectangle in
 * the node's space. useGrid builds both from the cell count and getGridRect, after which
 * getOriginalVertex gives the rest position and setVertex writes the moved one. The index checks
 * rely on the column and row counts, so useGrid and resetGrid change them together with the
 * vectors.
 */
#include "engine/nodes/NodeGrid.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Beyond this a mesh costs more than any effect is worth (and a bad size from
// a typo should not eat memory).
constexpr float kMostCells = 256;

}  // namespace

NodeGrid::NodeGrid() = default;

NodeGrid* NodeGrid::create() {
    auto* node = new NodeGrid();
    node->autorelease();
    return node;
}

// A null target matches no child, since addChild refuses null, and so yields null as well.
Node* NodeGrid::getTarget() const {
    // Compared by address only: a removed target may be gone already.
    for (Node* child : m_children) {
        if (child == m_target) {
            return child;
        }
    }
    return nullptr;
}

Rect NodeGrid::getGridRect() const {
    if (m_gridRect.size.width > 0 && m_gridRect.size.height > 0) {
        return m_gridRect;
    }
    // One side without length is enough to fall back to the window for both: a content size of 300
    // x 0 does not keep its 300.
    Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0) {
        size = Director::getInstance()->getWinSize();
    }
    return {Vec2(), size};
}

void NodeGrid::setGridRect(const Rect& rect) {
    if (!std::isfinite(rect.origin.x) || !std::isfinite(rect.origin.y) || !std::isfinite(rect.size.width) ||
        !std::isfinite(rect.size.height)) {
        log("NodeGrid: grid rectangle that is not finite refused");
        return;
    }
    m_gridRect = rect;
}

bool NodeGrid::useGrid(Size gridSize) {
    const bool whole = std::isfinite(gridSize.width) && std::isfinite(gridSize.height) &&
                       gridSize.width == std::floor(gridSize.width) && gridSize.height == std::floor(gridSize.height);
    if (!whole || gridSize.width < 1 || gridSize.height < 1 || gridSize.width > kMostCells ||
        gridSize.height > kMostCells) {
        log("NodeGrid: grid size %f x %f refused (whole numbers 1..%d)", static_cast<double>(gridSize.width),
            static_cast<double>(gridSize.height), static_cast<int>(kMostCells));
        return false;
    }
    const Rect area = getGridRect();
    // The cell count alone is not enough to keep a grid, because setGridRect or a new content size
    // may have changed the area. The first and last vertices are opposite corners, so they stand
    // for the whole rectangle.
    if (m_active && gridSize == m_gridSize && !m_original.empty() && m_original.front().x == area.origin.x &&
        m_original.front().y == area.origin.y && m_original.back().x == area.getMaxX() &&
        m_original.back().y == area.getMaxY()) {
        return true;
    }
    m_gridSize = gridSize;
    m_columns = static_cast<int>(gridSize.width);
    m_rows = static_cast<int>(gridSize.height);
    m_original.clear();
    m_original.reserve(static_cast<size_t>((m_columns + 1) * (m_rows + 1)));
    const float columns = static_cast<float>(m_columns);
    const float rows = static_cast<float>(m_rows);
    // Rows are the outer loop because the accessors index by row * (m_columns + 1) + column. A 4 x
    // 3 grid has 5 x 4 = 20 vertices, and vertex (2, 1) is at 1 * 5 + 2 = 7.
    for (int row = 0; row <= m_rows; ++row) {
        for (int column = 0; column <= m_columns; ++column) {
            const float x = area.origin.x + area.size.width * static_cast<float>(column) / columns;
            const float y = area.origin.y + area.size.height * static_cast<float>(row) / rows;
            m_original.push_back({x, y, 0});
        }
    }
    m_vertices = m_original;
    m_active = true;
    return true;
}

// The target and the grid rectangle stay set and apply again at the next useGrid.
void NodeGrid::resetGrid() {
    m_active = false;
    m_gridSize = Size();
    m_columns = 0;
    m_rows = 0;
    m_original.clear();
    m_vertices.clear();
}

GridVertex NodeGrid::getVertex(int column, int row) const {
    // With no grid both counts are 0, so (0, 0) passes the range checks and only the empty test
    // stops the read.
    if (column < 0 || row < 0 || column > m_columns || row > m_rows || m_vertices.empty()) {
        return {};
    }
    return m_vertices[static_cast<size_t>(row * (m_columns + 1) + column)];
}

GridVertex NodeGrid::getOriginalVertex(int column, int row) const {
    if (column < 0 || row < 0 || column > m_columns || row > m_rows || m_original.empty()) {
        return {};
    }
    return m_original[static_cast<size_t>(row * (m_columns + 1) + column)];
}

void NodeGrid::setVertex(int column, int row, GridVertex vertex) {
    if (column < 0 || row < 0 || column > m_columns || row > m_rows || m_vertices.empty()) {
        return;
    }
    m_vertices[static_cast<size_t>(row * (m_columns + 1) + column)] = vertex;
}

}  // namespace engine
