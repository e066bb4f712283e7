#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/GridActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/nodes/NodeGrid.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/HeadlessHost.h"

namespace eng = engine;

namespace {

class NodeGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        host.director().runWithScene(scene);
        host.frames(1);
        grid = eng::NodeGrid::create();
        water = eng::Sprite::create("water.png");
        grid->addChild(water);
        scene->addChild(grid);
    }

    // The largest distance of any vertex from its place at rest.
    float largestDisplacement() const {
        float largest = 0;
        const auto& now = grid->getGridVertices();
        const auto& rest = grid->getOriginalVertices();
        for (size_t i = 0; i < now.size(); ++i) {
            largest = std::fmax(largest, std::fabs(now[i].x - rest[i].x));
            largest = std::fmax(largest, std::fabs(now[i].y - rest[i].y));
            largest = std::fmax(largest, std::fabs(now[i].z - rest[i].z));
        }
        return largest;
    }

    eng::testing::HeadlessHost host;
    eng::Scene* scene = nullptr;
    eng::NodeGrid* grid = nullptr;
    eng::Sprite* water = nullptr;
};

}  // namespace

TEST_F(NodeGridTest, HostsChildrenWithoutAGridUntilAnEffectRuns) {
    EXPECT_EQ(grid->kind(), eng::NodeKind::NodeGrid);
    EXPECT_EQ(grid->getChildrenCount(), 1u);
    EXPECT_FALSE(grid->isGridActive());
    EXPECT_TRUE(grid->getGridVertices().empty());
    // Never sized, the grid covers the window.
    EXPECT_EQ(grid->getGridRect(), eng::Rect(0, 0, 1024, 768));
    grid->setTarget(water);
    EXPECT_EQ(grid->getTarget(), water);
    water->removeFromParent();
    EXPECT_EQ(grid->getTarget(), nullptr) << "a removed target no longer counts";
}

TEST_F(NodeGridTest, Waves3DKeepsItsParametersAndDeformsOverItsDuration) {
    eng::Waves3D* waves = eng::Waves3D::create(10, {10, 5}, 7, 2);
    EXPECT_EQ(waves->getDuration(), 10);
    EXPECT_EQ(waves->getGridSize(), eng::Size(10, 5));
    EXPECT_EQ(waves->getWaves(), 7u);
    EXPECT_EQ(waves->getAmplitude(), 2);
    EXPECT_EQ(waves->getAmplitudeRate(), 1);

    grid->runAction(waves);
    host.frames(1);
    ASSERT_TRUE(grid->isGridActive());
    EXPECT_EQ(grid->getGridSize(), eng::Size(10, 5));
    ASSERT_EQ(grid->getGridVertices().size(), 11u * 6u);
    // The mesh at rest spans the grid rectangle evenly.
    EXPECT_EQ(grid->getOriginalVertex(0, 0), (eng::GridVertex{0, 0, 0}));
    EXPECT_EQ(grid->getOriginalVertex(10, 5), (eng::GridVertex{1024, 768, 0}));
    EXPECT_FLOAT_EQ(grid->getOriginalVertex(5, 1).x, 512);
    EXPECT_FLOAT_EQ(grid->getOriginalVertex(5, 1).y, 768.0f / 5);

    host.advance(1.3f);
    const float moved = largestDisplacement();
    EXPECT_GT(moved, 0.5f);
    EXPECT_LE(moved, 2.0001f) << "never beyond the amplitude";
    EXPECT_EQ(grid->getVertex(3, 2).x, grid->getOriginalVertex(3, 2).x) << "waves move vertices in z only";

    host.advance(8.6f);
    EXPECT_EQ(grid->getNumberOfRunningActions(), 1u);
    host.advance(0.2f);
    EXPECT_EQ(grid->getNumberOfRunningActions(), 0u) << "done after 10 s";
    EXPECT_TRUE(grid->isGridActive()) << "the grid stays as the effect left it";
}

TEST_F(NodeGridTest, Lens3DMagnifiesInsideItsRadiusOnly) {
    eng::Lens3D* lens = eng::Lens3D::create(0.01f, {12, 4}, {50, 90}, 75);
    EXPECT_EQ(lens->getPosition(), eng::Vec2(50, 90));
    EXPECT_EQ(lens->getRadius(), 75);
    EXPECT_FLOAT_EQ(lens->getLensEffect(), 0.7f);
    lens->setLensEffect(1.0f);
    EXPECT_EQ(lens->getLensEffect(), 1.0f);
    lens->setLensEffect(-2);
    EXPECT_EQ(lens->getLensEffect(), 1.0f);

    // A grid of 100 x 100 cells of 10 points, so vertices fall near the centre.
    grid->setContentSize({100, 100});
    grid->runAction(eng::Lens3D::create(0.01f, {10, 10}, {50, 50}, 25));
    host.frames(2);
    EXPECT_EQ(grid->getNumberOfRunningActions(), 0u);
    ASSERT_TRUE(grid->isGridActive());
    // Inside the radius vertices move away from the centre, the centre stays,
    // and outside nothing moves.
    const eng::GridVertex near = grid->getVertex(6, 5);  // (60, 50): 10 from the centre
    EXPECT_GT(near.x, 60);
    EXPECT_FLOAT_EQ(near.y, 50);
    EXPECT_LT(near.x, 75);
    EXPECT_FLOAT_EQ(grid->getVertex(5, 5).x, 50);
    EXPECT_GT(grid->getVertex(5, 5).z, 0);
    EXPECT_EQ(grid->getVertex(9, 9), grid->getOriginalVertex(9, 9));
}

TEST_F(NodeGridTest, RippleCycleOfWavesThenLensRepeats) {
    // The water ripple's shape (waves, then a lens, for ever), with a lens
    // long enough to be seen between two frames.
    grid->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::Waves3D::create(2, {10, 5}, 7, 2), eng::Lens3D::create(1, {12, 4}, {50, 90}, 75))));
    host.advance(1);
    EXPECT_EQ(grid->getGridSize(), eng::Size(10, 5));
    host.advance(1.5f);
    EXPECT_EQ(grid->getGridSize(), eng::Size(12, 4)) << "the lens took over with its own grid";
    EXPECT_EQ(grid->getGridVertices().size(), 13u * 5u);
    host.advance(1);
    EXPECT_EQ(grid->getGridSize(), eng::Size(10, 5)) << "and the waves came back";
    EXPECT_EQ(grid->getGridVertices().size(), 11u * 6u);
}

TEST_F(NodeGridTest, StopGridAndBadInput) {
    grid->runAction(eng::Waves3D::create(0.5f, {4, 4}, 2, 5));
    host.advance(1);
    ASSERT_TRUE(grid->isGridActive());
    grid->runAction(eng::StopGrid::create());
    host.frames(1);
    EXPECT_FALSE(grid->isGridActive());
    EXPECT_TRUE(grid->getGridVertices().empty());

    // Not a grid node, a grid of no cells, a fractional grid: nothing happens.
    water->runAction(eng::Waves3D::create(1, {4, 4}, 2, 5));
    grid->runAction(eng::Waves3D::create(1, {0, 4}, 2, 5));
    grid->runAction(eng::Lens3D::create(1, {2.5f, 4}, {0, 0}, 10));
    host.advance(2);
    EXPECT_FALSE(grid->isGridActive());
    EXPECT_TRUE(host.logContains("not a grid node"));
    EXPECT_TRUE(host.logContains("grid size"));
    EXPECT_EQ(grid->getVertex(99, 99), eng::GridVertex{});
}

// A grid given a rectangle of its own covers only that part of its node's
// space, and a vertex there ripples as the same point of a larger grid does,
// so a grid sized to its puddle looks like one over the whole window.
TEST_F(NodeGridTest, AGridRectangleOfItsOwnRipplesLikeTheSamePlacesOfALargerGrid) {
    eng::NodeGrid* wide = eng::NodeGrid::create();
    wide->setGridRect({0, 0, 300, 150});
    scene->addChild(wide);
    grid->setGridRect({100, 50, 200, 100});
    wide->runAction(eng::Waves3D::create(1, {6, 3}, 2, 5));
    grid->runAction(eng::Waves3D::create(1, {4, 2}, 2, 5));
    host.advance(0.3f);
    ASSERT_TRUE(grid->isGridActive());
    EXPECT_EQ(grid->getOriginalVertex(0, 0), (eng::GridVertex{100, 50, 0}));
    EXPECT_EQ(grid->getOriginalVertex(4, 2), (eng::GridVertex{300, 150, 0}));
    ASSERT_GT(largestDisplacement(), 0.1f);
    for (int row = 0; row <= 2; ++row) {
        for (int column = 0; column <= 4; ++column) {
            EXPECT_FLOAT_EQ(grid->getVertex(column, row).z, wide->getVertex(column + 2, row + 1).z)
                << column << ", " << row;
        }
    }

    // Moved to a rectangle of the same size, the next effect of the same grid
    // size starts over the new place; a rectangle that is not finite is refused.
    grid->setGridRect({0, 0, 200, 100});
    grid->setGridRect({0, 0, INFINITY, 100});
    EXPECT_TRUE(host.logContains("not finite"));
    grid->runAction(eng::Waves3D::create(1, {4, 2}, 2, 5));
    host.frames(1);
    EXPECT_EQ(grid->getGridRect(), eng::Rect(0, 0, 200, 100));
    EXPECT_EQ(grid->getOriginalVertex(0, 0), (eng::GridVertex{0, 0, 0}));
}
