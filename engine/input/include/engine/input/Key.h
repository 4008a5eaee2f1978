#pragma once

namespace engine {

// The back key (Escape or Backspace on a desktop, the device's back button) is the only key the game hears.
enum class Key { Back };

}  // namespace engine
