// A node whose children are drawn through a deformable grid: the renderer
// draws the children into a picture and maps that picture onto a mesh of
// (columns + 1) x (rows + 1) vertices, which grid actions (waves, lens) move.
//
// The node owns the grid's vertices, both at rest and deformed, and keeps them
// readable so that the renderer can draw the mesh and tests can check it. The
// grid covers the rectangle set with setGridRect(); without one it covers the
// node's content size, or the window when the content size is 0 x 0 (a grid
// node made with create() and never sized), with vertex (0, 0) at the node's
// origin. The renderer draws the children into a picture of that rectangle,
// so a grid the size of what it shows costs a picture of that size, not one
// of the whole window.
//
// A grid becomes active when a grid action starts on the node. When the
// action ends the grid stays active and deformed as the action left it, like
// a picture that holds still; a later grid action of the same grid size takes
// over the same grid, one of another size replaces it, and resetGrid() puts
// the children back on a plain grid.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/nodes/Node.h"

namespace engine {

/// A grid vertex: x and y in the node's space, z towards the viewer (the
/// renderer may use it for perspective).
struct GridVertex {
    float x = 0;
    float y = 0;
    float z = 0;
    constexpr bool operator==(const GridVertex& o) const { return x == o.x && y == o.y && z == o.z; }
};

class NodeGrid : public Node {
public:
    /// An empty grid node, with no grid until a grid action runs on it.
    static NodeGrid* create();
    [[nodiscard]] NodeKind kind() const override { return NodeKind::NodeGrid; }

    /// Sets the child drawn through the grid; null (the default) means all the
    /// children. The node is not retained.
    void setTarget(Node* target) { m_target = target; }
    /// The target while it is still one of the children, else null (all children).
    [[nodiscard]] Node* getTarget() const;

    /// True from the start of a grid action until resetGrid().
    [[nodiscard]] bool isGridActive() const { return m_active; }
    /// Columns x rows of the active grid; 0 x 0 when none.
    [[nodiscard]] const Size& getGridSize() const { return m_gridSize; }
    /// The rectangle the grid covers, in the node's space.
    [[nodiscard]] Rect getGridRect() const;
    /// Sets the rectangle of the node's space that the grid covers, replacing
    /// the previous one; children outside it are not drawn while a grid is
    /// active. A rectangle without area (the default) means the content size,
    /// or the window. A rectangle that is not finite is refused with a log
    /// line. Takes effect when the next grid action starts.
    void setGridRect(const Rect& rect);

    /// The deformed vertices, row by row from the bottom: vertex (i, j) with
    /// column i and row j is at index j * (columns + 1) + i. Empty when no
    /// grid is active.
    [[nodiscard]] const std::vector<GridVertex>& getGridVertices() const { return m_vertices; }
    /// The same vertices at rest (an even mesh over the grid rectangle).
    [[nodiscard]] const std::vector<GridVertex>& getOriginalVertices() const { return m_original; }
    [[nodiscard]] GridVertex getVertex(int column, int row) const;
    [[nodiscard]] GridVertex getOriginalVertex(int column, int row) const;
    /// Moves one deformed vertex; out-of-range indexes are ignored.
    void setVertex(int column, int row, GridVertex vertex);

    /// Makes the grid active with `gridSize` cells (whole numbers >= 1 each)
    /// over the current grid rectangle. The same size keeps the grid's current
    /// deformation; another size starts from rest. Returns false (with a log
    /// line) for an unusable size. Grid actions call it when they start.
    bool useGrid(Size gridSize);
    /// Ends the effect: no grid is active and the children are drawn plainly.
    void resetGrid();

protected:
    NodeGrid();

private:
    Node* m_target = nullptr;
    bool m_active = false;
    Size m_gridSize;
    Rect m_gridRect;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<GridVertex> m_original;
    std::vector<GridVertex> m_vertices;
};

}  // namespace engine
