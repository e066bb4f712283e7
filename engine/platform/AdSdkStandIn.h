// A C++ stand-in of the Java ad SDK for the desktop and the headless tests. It
// answers the bridge like the SDK class would: it records every call in order
// with its arguments, answers the three queries ("bannerHeight",
// "isIconLoaded", "isAlertLoaded") with configured text, and can be told that
// any method is missing.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace engine::platform {

class AdSdkStandIn : public JavaBridge {
public:
    struct Call {
        std::string method;
        std::vector<int> arguments;
    };

    AdSdkStandIn();

    [[nodiscard]] bool hasStaticMethod(const std::string& classPath, const std::string& method,
                                       const std::string& signature) override;
    void callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                        const std::vector<int>& arguments) override;
    [[nodiscard]] std::string callStaticString(const std::string& classPath, const std::string& method,
                                               const std::string& signature) override;

    /// Sets the text a query method answers (e.g. "bannerHeight" -> "90").
    void setAnswer(const std::string& method, const std::string& text) { m_answers[method] = text; }
    /// Makes a method missing (or present again).
    void setMissing(const std::string& method, bool missing = true);
    /// Called after every void call (the desktop draws ads from it).
    void setOnCall(std::function<void(const Call&)> onCall) { m_onCall = std::move(onCall); }

    [[nodiscard]] const std::vector<Call>& calls() const { return m_calls; }
    /// The method names of every call (queries included), in order.
    [[nodiscard]] std::vector<std::string> methodsCalled() const;
    void clearCalls() { m_calls.clear(); }
    /// Every lookup that was made, as "class.method signature", each once, in the order first made.
    [[nodiscard]] const std::vector<std::string>& lookups() const { return m_lookups; }

private:
    std::map<std::string, std::string> m_answers;
    std::set<std::string> m_missing;
    std::vector<Call> m_calls;
    std::vector<std::string> m_lookups;
    std::function<void(const Call&)> m_onCall;
};

}  // namespace engine::platform
