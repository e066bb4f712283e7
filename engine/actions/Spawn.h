// Actions at the same time. The spawn owns (retains) its actions, starts them
// all together and is done when the longest is done; each is stopped when it
// ends and all running ones are stopped when the spawn is stopped.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ActionList.h"
#include "engine/actions/ActionPool.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    /// Runs the actions together. A trailing nullptr is allowed and ignored
    /// (`Spawn::create(a, b, nullptr)`); other null arguments are skipped with a
    /// log line. With no action at all the spawn ends at once (with a log line).
    template <typename... More>
    requires(std::is_convertible_v<More, FiniteTimeAction*>&&...) static Spawn* create(FiniteTimeAction* first,
                                                                                       More... more) {
        return build({first, static_cast<FiniteTimeAction*>(more)...}, true);
    }
    /// Runs the actions of the list together; null entries are skipped with a log line.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);

    [[nodiscard]] Spawn* clone() const override;
    /// Every action reversed, the shorter ones delayed so that all end together
    /// (what ran first now runs last).
    [[nodiscard]] Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    float stepBy(float seconds) override;
    /// Drives every action by the spawn's progress (when an easing wraps it).
    void update(float t) override;

    [[nodiscard]] size_t getActionCount() const { return m_members.size(); }
    [[nodiscard]] FiniteTimeAction* getActionAt(size_t index) const;

protected:
    Spawn() = default;

private:
    struct Member {
        RefPtr<FiniteTimeAction> action;
        bool running = false;
    };

    static Spawn* build(ActionArguments actions, bool trailingNullEnds);
    void setActions(const ActionArguments& actions);
    // Stops every member that still runs.
    void stopMembers();
    // Done once no member runs.
    void refreshDone() { m_done = m_runningCount == 0; }

    std::vector<Member, ActionPoolAllocator<Member>> m_members;
    size_t m_runningCount = 0;
};

}  // namespace engine
