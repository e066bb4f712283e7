// Key codes delivered to keyboard listeners. The game only tells the back key
// (code 6, which hosts map Escape and Backspace to) from the rest.
#pragma once

namespace engine {

enum class KeyCode : int {
    None = 0,
    Pause = 1,
    ScrollLock = 2,
    Print = 3,
    SysReq = 4,
    Break = 5,
    Back = 6,
    Backspace = 7,
    Tab = 8,
    Enter = 35,
    Space = 59,
    Menu = 15,
    Left = 26,
    Right = 27,
    Up = 28,
    Down = 29,
    Last = 200,
};

/// True for codes the engine delivers (0 .. Last).
constexpr bool isKnownKeyCode(int code) { return code >= 0 && code <= static_cast<int>(KeyCode::Last); }

}  // namespace engine
