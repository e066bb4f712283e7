#include "engine/platform/Application.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
Application* g_current = nullptr;
GLContextAttrs g_attrs;
}  // namespace

Application::Application() { g_current = this; }

Application::~Application() {
    // An older object deleted after a newer one took its place must not clear it.
    if (g_current == this) {
        g_current = nullptr;
    }
}

Application* Application::getInstance() { return g_current; }

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { g_attrs = attrs; }

GLContextAttrs Application::getGLContextAttrs() { return g_attrs; }

void platformLog(const char* tag, const char* text) {
    log("D/%s: %s", tag != nullptr ? tag : "", text != nullptr ? text : "");
}

}  // namespace engine
