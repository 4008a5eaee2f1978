#pragma once

namespace runner {

// The runner's window in pixels: the headless surface, and the space of scripts' points.
inline constexpr int kWindowWidth = 1024;
inline constexpr int kWindowHeight = 768;

}  // namespace runner
