// The Java bridge of the phone build: it calls the static methods of the ad
// SDK's Java class through JNI.
//
// The bridge holds the process's JavaVM (not owned: a JVM lives as long as its
// process). Every call gets the JNIEnv of the calling thread, attaching a
// thread the JVM does not know yet (and detaching it again when that thread
// ends), looks the class and the static method up by class path ("com/x/Y"),
// name and JNI signature, and leaves no local reference and no pending Java
// exception behind: a missing class or method, or a Java exception thrown by
// the method, is cleared and reported as "not there" with a log line.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace engine::platform {

class JniBridge : public JavaBridge {
public:
    /// A bridge to the JVM the app handed over with setProcessJavaVM (none yet: every call is a no-op).
    JniBridge();
    /// A bridge to `vm` (not owned); null gives a bridge whose calls are no-ops.
    explicit JniBridge(JavaVM* vm);

    /// Remembers the process's JVM, for the app to call from JNI_OnLoad before
    /// the game starts; replaces any earlier one. Default: none.
    static void setProcessJavaVM(JavaVM* vm);
    /// The JVM handed to setProcessJavaVM, or null.
    [[nodiscard]] static JavaVM* getProcessJavaVM();

    [[nodiscard]] JavaVM* getJavaVM() const { return m_vm; }

    /// True when the class exists and has a static method of this name and signature.
    [[nodiscard]] bool hasStaticMethod(const std::string& classPath, const std::string& method,
                                       const std::string& signature) override;
    /// Calls a static void method with int arguments. The signature must be
    /// "(" + one 'I' per argument + ")V", e.g. "()V", "(I)V", "(IIII)V"; any
    /// other signature or count is refused with a log line. A missing method is a no-op.
    void callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                        const std::vector<int>& arguments) override;
    /// Calls a static "()Ljava/lang/String;" method and answers its text as
    /// UTF-8. A missing method, another signature, a null result or a thrown
    /// exception answers an empty string.
    [[nodiscard]] std::string callStaticString(const std::string& classPath, const std::string& method,
                                               const std::string& signature) override;

    /// The calling thread's JNIEnv, attaching the thread when needed; null with
    /// a log line when there is no JVM or attaching fails.
    [[nodiscard]] JNIEnv* environment() const;

private:
    JavaVM* m_vm = nullptr;
};

}  // namespace engine::platform
