// The one Java VM a test process may start, with the build's folder of Java
// stand-ins on its class path. Every JNI test asks for it here, so tests of
// several files can share one process.
#pragma once

#include <jni.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace jnitest {

inline std::string classFolder() {
    if (const char* env = std::getenv("HOTEL_JNI_CLASS_DIR")) {
        return env;
    }
    return HOTEL_JNI_CLASS_DIR;
}

/// The process's Java VM, started on first use; null when it cannot start.
inline JavaVM* testJvm() {
    static JavaVM* vm = [] {
        JavaVM* existing = nullptr;
        jsize count = 0;
        if (JNI_GetCreatedJavaVMs(&existing, 1, &count) == JNI_OK && count > 0) {
            return existing;
        }
        std::string classPath = "-Djava.class.path=" + classFolder();
        std::vector<JavaVMOption> options(4);
        options[0].optionString = classPath.data();
        // A small heap and no signal handlers beyond what the JVM needs: the
        // test process stays light when CTest runs many at once.
        options[1].optionString = const_cast<char*>("-Xmx64m");
        options[2].optionString = const_cast<char*>("-XX:+UseSerialGC");
        options[3].optionString = const_cast<char*>("-Xrs");
        JavaVMInitArgs arguments{};
        arguments.version = JNI_VERSION_1_8;
        arguments.nOptions = static_cast<jint>(options.size());
        arguments.options = options.data();
        arguments.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
            return static_cast<JavaVM*>(nullptr);
        }
        return created;
    }();
    return vm;
}

}  // namespace jnitest
