// Shared pieces of the action tests: a fixture with a running scene, and a
// probe action written the way game code writes its own interval actions (the
// sound action): a subclass of ActionInterval that records its starts, stops
// and updates.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/HeadlessHost.h"

namespace action_test {

namespace eng = engine;

/// An interval action that changes nothing and writes "<name>.start" and
/// "<name>.stop" into a shared journal, so tests can check who was started and
/// stopped, and in which order.
class ProbeAction : public eng::ActionInterval {
public:
    static ProbeAction* create(float duration, std::vector<std::string>* journal = nullptr,
                               std::string name = "probe") {
        auto* probe = new ProbeAction();
        probe->initWithDuration(duration);
        probe->m_journal = journal;
        probe->m_name = std::move(name);
        probe->autorelease();
        return probe;
    }

    void startWithTarget(eng::Node* target) override {
        ActionInterval::startWithTarget(target);
        ++starts;
        write("start");
    }
    void stop() override {
        ++stops;
        write("stop");
        ActionInterval::stop();
    }
    void update(float t) override {
        lastT = t;
        ++updates;
    }
    [[nodiscard]] ProbeAction* clone() const override { return create(m_duration, m_journal, m_name); }
    [[nodiscard]] ProbeAction* reverse() const override { return create(m_duration, m_journal, m_name + "~"); }

    int starts = 0;
    int stops = 0;
    int updates = 0;
    float lastT = -1;

private:
    void write(const char* what) {
        if (m_journal != nullptr) {
            m_journal->push_back(m_name + "." + what);
        }
    }
    std::vector<std::string>* m_journal = nullptr;
    std::string m_name;
};

/// A host with a running, empty scene. Actions started in a test count from
/// the next frame on.
class RunningScene : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        host.director().runWithScene(scene);
        host.frames(1);
        ASSERT_EQ(host.director().getRunningScene(), scene);
    }

    eng::Node* addNode(eng::Vec2 position = {}) {
        eng::Node* node = eng::Node::create();
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }
    eng::Sprite* addSprite() {
        eng::Sprite* sprite = eng::Sprite::create();
        scene->addChild(sprite);
        return sprite;
    }
    /// One frame of any length.
    void step(float seconds) { host.director().mainLoop(seconds); }
    [[nodiscard]] size_t logLinesWith(const std::string& text) const { return host.logLinesWith(text); }

    eng::testing::HeadlessHost host;
    eng::Scene* scene = nullptr;
};

}  // namespace action_test
