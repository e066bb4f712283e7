#include "engine/platform/JniBridge.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine::platform {
namespace {

std::atomic<JavaVM*> g_processJavaVM{nullptr};

// Detaches a thread that the bridge attached when that thread ends: the JVM
// keeps a record of every attached thread and waits for them when it shuts down.
struct ThreadDetacher {
    JavaVM* vm = nullptr;
    ThreadDetacher() = default;
    ThreadDetacher(const ThreadDetacher&) = delete;
    ThreadDetacher& operator=(const ThreadDetacher&) = delete;
    ~ThreadDetacher() {
        if (vm != nullptr) {
            vm->DetachCurrentThread();
        }
    }
};
thread_local ThreadDetacher t_detacher;

// A JNI local reference, deleted when it goes out of scope, so that calls from
// a native loop that never returns to Java do not fill the local reference table.
template <typename T>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T ref) : m_env(env), m_ref(ref) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef() {
        if (m_ref != nullptr) {
            m_env->DeleteLocalRef(m_ref);
        }
    }
    [[nodiscard]] T get() const { return m_ref; }

private:
    JNIEnv* m_env = nullptr;
    T m_ref = nullptr;
};

// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env) {
    if (env->ExceptionCheck() == JNI_TRUE) {
        env->ExceptionClear();
        return true;
    }
    return false;
}

// The class (a local reference, or null) and its static method (or null). A
// lookup that fails throws in Java (NoClassDefFoundError, NoSuchMethodError):
// that exception is cleared here.
struct StaticMethod {
    StaticMethod(JNIEnv* env, const std::string& classPath, const std::string& method, const std::string& signature)
        : type(env, env->FindClass(classPath.c_str())) {
        if (type.get() == nullptr) {
            clearException(env);
            return;
        }
        id = env->GetStaticMethodID(type.get(), method.c_str(), signature.c_str());
        if (id == nullptr) {
            clearException(env);
        }
    }
    [[nodiscard]] bool found() const { return id != nullptr; }

    LocalRef<jclass> type;
    jmethodID id = nullptr;
};

// The text of a Java string as UTF-8. JNI's own UTF-8 form is "modified"
// (surrogate pairs as two 3-byte sequences, NUL as two bytes), so the UTF-16
// units are converted here; a lone surrogate becomes U+FFFD.
std::string toUtf8(JNIEnv* env, jstring text) {
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10u) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6u));
            out += static_cast<char>(0x80 | (code & 0x3Fu));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12u));
            out += static_cast<char>(0x80 | ((code >> 6u) & 0x3Fu));
            out += static_cast<char>(0x80 | (code & 0x3Fu));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18u));
            out += static_cast<char>(0x80 | ((code >> 12u) & 0x3Fu));
            out += static_cast<char>(0x80 | ((code >> 6u) & 0x3Fu));
            out += static_cast<char>(0x80 | (code & 0x3Fu));
        }
    }
    return out;
}

// "(" + one 'I' per argument + ")V".
bool isVoidIntSignature(const std::string& signature, size_t argumentCount) {
    return signature == "(" + std::string(argumentCount, 'I') + ")V";
}

constexpr const char* kStringQuerySignature = "()Ljava/lang/String;";

}  // namespace

JniBridge::JniBridge() : m_vm(getProcessJavaVM()) {}

JniBridge::JniBridge(JavaVM* vm) : m_vm(vm) {}

void JniBridge::setProcessJavaVM(JavaVM* vm) { g_processJavaVM.store(vm); }

JavaVM* JniBridge::getProcessJavaVM() { return g_processJavaVM.load(); }

JNIEnv* JniBridge::environment() const {
    if (m_vm == nullptr) {
        log("JniBridge: no Java VM; the call is dropped");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint status = m_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) {
        // Someone else's exception may still be pending: JNI allows no calls until it is cleared.
        if (clearException(env)) {
            log("JniBridge: a pending Java exception from earlier was cleared");
        }
        return env;
    }
    if (status != JNI_EDETACHED) {
        log("JniBridge: cannot get the thread's JNI environment (error %d)", static_cast<int>(status));
        return nullptr;
    }
#if defined(__ANDROID__)
    const jint attached = m_vm->AttachCurrentThread(&env, nullptr);
#else
    const jint attached = m_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    if (attached != JNI_OK || env == nullptr) {
        log("JniBridge: cannot attach the thread to the Java VM (error %d)", static_cast<int>(attached));
        return nullptr;
    }
    t_detacher.vm = m_vm;
    return env;
}

bool JniBridge::hasStaticMethod(const std::string& classPath, const std::string& method, const std::string& signature) {
    JNIEnv* env = environment();
    if (env == nullptr) {
        return false;
    }
    return StaticMethod(env, classPath, method, signature).found();
}

void JniBridge::callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                               const std::vector<int>& arguments) {
    if (!isVoidIntSignature(signature, arguments.size())) {
        log("JniBridge: %s.%s: signature \"%s\" does not take %zu int arguments; not called", classPath.c_str(),
            method.c_str(), signature.c_str(), arguments.size());
        return;
    }
    JNIEnv* env = environment();
    if (env == nullptr) {
        return;
    }
    const StaticMethod target(env, classPath, method, signature);
    if (!target.found()) {
        log("JniBridge: no static method %s.%s%s", classPath.c_str(), method.c_str(), signature.c_str());
        return;
    }
    std::vector<jvalue> values(arguments.size());
    for (size_t i = 0; i < arguments.size(); ++i) {
        values[i].i = static_cast<jint>(arguments[i]);
    }
    env->CallStaticVoidMethodA(target.type.get(), target.id, values.data());
    if (clearException(env)) {
        log("JniBridge: %s.%s threw an exception", classPath.c_str(), method.c_str());
    }
}

std::string JniBridge::callStaticString(const std::string& classPath, const std::string& method,
                                        const std::string& signature) {
    if (signature != kStringQuerySignature) {
        log("JniBridge: %s.%s: signature \"%s\" is not %s; not called", classPath.c_str(), method.c_str(),
            signature.c_str(), kStringQuerySignature);
        return {};
    }
    JNIEnv* env = environment();
    if (env == nullptr) {
        return {};
    }
    const StaticMethod target(env, classPath, method, signature);
    if (!target.found()) {
        log("JniBridge: no static method %s.%s%s", classPath.c_str(), method.c_str(), signature.c_str());
        return {};
    }
    const LocalRef<jobject> result(env, env->CallStaticObjectMethod(target.type.get(), target.id));
    if (clearException(env)) {
        log("JniBridge: %s.%s threw an exception", classPath.c_str(), method.c_str());
        return {};
    }
    if (result.get() == nullptr) {
        return {};
    }
    return toUtf8(env, static_cast<jstring>(result.get()));
}

}  // namespace engine::platform
