// The one door from the game to the Java side: static methods found by class
// path, name and JNI signature. The real implementation goes through JNI; the
// desktop and the tests use a stand-in of the ad SDK.
#pragma once

#include <string>
#include <vector>

namespace engine::platform {

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// True when the class has a static method of this name and signature.
    [[nodiscard]] virtual bool hasStaticMethod(const std::string& classPath, const std::string& method,
                                               const std::string& signature) = 0;
    /// Calls a static void method with int arguments; a missing method is a no-op.
    virtual void callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                                const std::vector<int>& arguments) = 0;
    /// Calls a static method that takes nothing and returns a string; a missing
    /// method answers an empty string.
    [[nodiscard]] virtual std::string callStaticString(const std::string& classPath, const std::string& method,
                                                       const std::string& signature) = 0;
};

}  // namespace engine::platform
