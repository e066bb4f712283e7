// Builds the nodes a level lists in its node table. Each row names the member
// it fills by member pointer and says where the node stands (a point on the
// 1024x768 canvas), in which parent, at what local z and how it starts. The
// level keeps what only its rows say: its start routine (scale, visibility,
// tags), which node a row's parent names, and what a node gets beyond that
// (a `dress` call before the node is added to its parent).
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"

namespace node_table {

/// How a row's node starts: shown, hidden, at scale 0 until a job scales it
/// in, or both hidden and at scale 0.
enum class Start { Shown, Hidden, ScaleZero, HiddenScaleZero };

/// Sets `node`'s scale to the design's sprite scale times `scaleX` and
/// `scaleY` (replacing its scale), then hides it and/or sets its scale to 0
/// as `start` says.
inline void applyStart(engine::Node* node, Start start, float scaleX = 1, float scaleY = 1) {
    const float s = design::spriteScale();
    node->setScale(scaleX * s, scaleY * s);
    if (start == Start::Hidden || start == Start::HiddenScaleZero) {
        node->setVisible(false);
    }
    if (start == Start::ScaleZero || start == Start::HiddenScaleZero) {
        node->setScale(0);
    }
}

/// A `dress` that adds nothing.
struct NoDress {
    void operator()(engine::Node* /*node*/) const {}
    void operator()(engine::Sprite* /*sprite*/, int /*member*/) const {}
};

/// Builds `Owner`'s nodes from rows of type `Row`. A row holds `position`,
/// `z` and whatever the level's start routine reads; a layer row its `layer`
/// member, a family row `picture` or `pattern`, `count`, `points` and
/// `family`. A family row may also hold `raised` and `raisedZ`: the member
/// numbered `raised` goes in at local z `raisedZ`.
template <typename Owner, typename Row>
class Builder {
public:
    using StartRoutine = void (*)(engine::Node*, const Row&);
    using ParentOf = engine::Node* (Owner::*)(const Row&);

    /// A builder that adds to `owner`, starts every node with `start` and
    /// finds a row's parent with `parentOf` (null: every parent is `owner`).
    Builder(Owner* owner, StartRoutine start, ParentOf parentOf = nullptr)
        : m_owner(owner), m_start(start), m_parentOf(parentOf) {}

    /// The node the row names as its parent.
    [[nodiscard]] engine::Node* parent(const Row& row) const {
        return m_parentOf != nullptr ? (m_owner->*m_parentOf)(row) : m_owner;
    }

    /// `node`, made by the caller from the row, placed at the row's point,
    /// started, given what `dress` adds, added to the row's parent at the
    /// row's z and written to `member`.
    template <typename N, typename Dress = NoDress>
    N* place(const Row& row, N* node, N* Owner::*member, Dress&& dress = {}) const {
        node->setPosition(layout::at(row.position));
        m_start(node, row);
        dress(node);
        parent(row)->addChild(node, row.z);
        m_owner->*member = node;
        return node;
    }

    /// A layer placed and started as the row says, added to the owner itself
    /// at the row's z and written to the row's layer member.
    engine::Layer* layer(const Row& row) const {
        engine::Layer* layer = engine::Layer::create();
        layer->setPosition(layout::at(row.position));
        m_start(layer, row);
        m_owner->addChild(layer, row.z);
        m_owner->*row.layer = layer;
        return layer;
    }

    /// The row's family of `count` sprites, numbered from 1 (entry 0 of the
    /// family stays null): member i shows the row's pattern with i written in
    /// (or the row's one picture), stands at point i (or, past the points, at
    /// the row's position), is started, gets what `dress(sprite, i)` adds and
    /// is added to the row's parent.
    template <typename Dress = NoDress>
    void family(const Row& row, Dress&& dress = {}) const {
        engine::Node* into = parent(row);
        std::vector<engine::Sprite*>& members = m_owner->*row.family;
        members.assign(1, nullptr);
        for (int i = 1; i <= row.count; ++i) {
            const auto k = static_cast<size_t>(i - 1);
            engine::Sprite* sprite = engine::Sprite::create(row.pattern.empty() ? std::string(row.picture)
                                                                                : layout::numbered(row.pattern, i));
            sprite->setPosition(layout::at(k < row.points.size() ? row.points[k] : row.position));
            m_start(sprite, row);
            dress(sprite, i);
            into->addChild(sprite, memberZ(row, i));
            members.push_back(sprite);
        }
    }

private:
    static int memberZ(const Row& row, int member) {
        if constexpr (requires { row.raised; }) {
            return row.raised == member ? row.raisedZ : row.z;
        } else {
            return row.z;
        }
    }

    Owner* m_owner;
    StartRoutine m_start;
    ParentOf m_parentOf;
};

}  // namespace node_table
