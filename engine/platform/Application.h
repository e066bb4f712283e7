// The application object's life cycle as the host drives it: the surface
// attributes before the drawing surface exists, the launch hook once the engine
// is ready, and the background and foreground hooks. Exactly one application
// object is current at a time: the newest one made.
#pragma once

namespace engine {

/// Bits per channel of the drawing surface the application asks for.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The newest application object, or null.
    static Application* getInstance();

    /// Hands the platform the surface attributes (through setGLContextAttrs).
    virtual void initGLContextAttrs() {}
    /// The engine is ready: set up the game and run the first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// Replaces the surface attributes the host will create the surface with.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    [[nodiscard]] static GLContextAttrs getGLContextAttrs();
};

/// Writes one line to the platform's own log (not the engine's debug log) at
/// debug level under `tag`. Hosts show it; the headless host records it.
void platformLog(const char* tag, const char* text);

}  // namespace engine
