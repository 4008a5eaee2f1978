#pragma once

namespace runner {

// The runner's window in pixels: the headless surface, and the space of scripts' points.
inline constexpr int kWindowWidth = 1024;
inline constexpr int kWindowHeight = 768;

// The desktop window's first size and the shape its picture keeps: the wide screen every scene's art is
// laid out for (the 1024x768 design space is stretched onto it, as on the phones the game was made for).
inline constexpr int kDesktopWidth = 1280;
inline constexpr int kDesktopHeight = 720;
inline constexpr float kDesktopAspect = 16.0f / 9;

}  // namespace runner
