#include "engine/platform/AdSdkStandIn.h"

#include <algorithm>

namespace engine::platform {

AdSdkStandIn::AdSdkStandIn() {
    // The game asks for the banner's height every second: room for an hour of
    // calls is made now, so the log does not grow in a steady frame.
    m_calls.reserve(4096);
    m_answers["bannerHeight"] = "0";
    m_answers["isIconLoaded"] = "NO";
    m_answers["isAlertLoaded"] = "NO";
}

bool AdSdkStandIn::hasStaticMethod(const std::string& classPath, const std::string& method,
                                   const std::string& signature) {
    // Each lookup is listed once: the game asks for the banner's height every
    // second, and a steady frame should not grow the list.
    const bool listed = std::any_of(m_lookups.begin(), m_lookups.end(), [&](const std::string& l) {
        return l.size() == classPath.size() + method.size() + signature.size() + 2 && l.starts_with(classPath) &&
               l[classPath.size()] == '.' && l.compare(classPath.size() + 1, method.size(), method) == 0 &&
               l[classPath.size() + 1 + method.size()] == ' ' && l.ends_with(signature);
    });
    if (!listed) {
        m_lookups.push_back(classPath + "." + method + " " + signature);
    }
    return m_missing.count(method) == 0;
}

void AdSdkStandIn::callStaticVoid(const std::string& /*classPath*/, const std::string& method,
                                  const std::string& /*signature*/, const std::vector<int>& arguments) {
    if (m_missing.count(method) != 0) {
        return;
    }
    m_calls.push_back({method, arguments});
    if (m_onCall) {
        m_onCall(m_calls.back());
    }
}

std::string AdSdkStandIn::callStaticString(const std::string& /*classPath*/, const std::string& method,
                                           const std::string& /*signature*/) {
    if (m_missing.count(method) != 0) {
        return {};
    }
    m_calls.push_back({method, {}});
    auto it = m_answers.find(method);
    return it == m_answers.end() ? std::string() : it->second;
}

void AdSdkStandIn::setMissing(const std::string& method, bool missing) {
    if (missing) {
        m_missing.insert(method);
    } else {
        m_missing.erase(method);
    }
}

std::vector<std::string> AdSdkStandIn::methodsCalled() const {
    std::vector<std::string> result;
    result.reserve(m_calls.size());
    for (const Call& call : m_calls) {
        result.push_back(call.method);
    }
    return result;
}

}  // namespace engine::platform
