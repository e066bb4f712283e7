// Actions that deform the grid of a NodeGrid over time: Waves3D (a sine wave
// running across the grid, moving the vertices towards the viewer) and Lens3D
// (a magnifying bulge about a centre). StopGrid ends the effect.
//
// Each computes the deformed vertices from the grid at rest, so an effect
// replaces the previous one instead of adding to it. When the action ends the
// grid keeps the last deformation (see NodeGrid). Started on a node that is
// not a NodeGrid, or with an unusable grid size, they do nothing (one log line).
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

class NodeGrid;

/// What every grid action has: its grid size and the grid node it deforms.
class GridAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    /// Columns x rows of the grid this action deforms.
    [[nodiscard]] const Size& getGridSize() const { return m_gridSize; }
    [[nodiscard]] GridAction* clone() const override = 0;

protected:
    GridAction() = default;
    bool initGrid(float seconds, Size gridSize);
    /// The grid node while the action runs on a usable one, else null.
    NodeGrid* m_grid = nullptr;
    Size m_gridSize;
};

class Waves3D : public GridAction {
public:
    /// `waves` full waves pass over the grid during `duration` seconds; the
    /// vertices rise and fall by up to `amplitude` points.
    static Waves3D* create(float duration, Size gridSize, unsigned waves, float amplitude);

    void update(float t) override;
    [[nodiscard]] Waves3D* clone() const override;

    [[nodiscard]] unsigned getWaves() const { return m_waves; }
    /// Replaces the amplitude in points; non-finite values are refused.
    void setAmplitude(float amplitude);
    [[nodiscard]] float getAmplitude() const { return m_amplitude; }
    /// Scales the amplitude (0..1 fades the effect); default 1.
    void setAmplitudeRate(float rate);
    [[nodiscard]] float getAmplitudeRate() const { return m_amplitudeRate; }

protected:
    Waves3D() = default;

private:
    unsigned m_waves = 0;
    float m_amplitude = 0;
    float m_amplitudeRate = 1;
};

class Lens3D : public GridAction {
public:
    /// A lens of `radius` points centred at `centre` (in the grid node's space)
    /// magnifies what lies under it for `duration` seconds.
    static Lens3D* create(float duration, Size gridSize, Vec2 centre, float radius);

    void update(float t) override;
    [[nodiscard]] Lens3D* clone() const override;

    /// Moves the lens centre, in the grid node's space; replaces the previous.
    void setPosition(Vec2 centre);
    [[nodiscard]] const Vec2& getPosition() const { return m_centre; }
    [[nodiscard]] float getRadius() const { return m_radius; }
    /// Sets the strength: 0 leaves the grid flat, larger values magnify more.
    /// Default 0.7. Negative or non-finite values are refused.
    void setLensEffect(float effect);
    [[nodiscard]] float getLensEffect() const { return m_lensEffect; }

protected:
    Lens3D() = default;

private:
    void deform();

    Vec2 m_centre;
    float m_radius = 0;
    float m_lensEffect = 0.7f;
    bool m_dirty = true;
};

/// Ends the grid effect of its NodeGrid at once (NodeGrid::resetGrid).
class StopGrid : public ActionInstant {
public:
    static StopGrid* create();
    void update(float t) override;
    [[nodiscard]] StopGrid* clone() const override;

protected:
    StopGrid() = default;
};

}  // namespace engine
