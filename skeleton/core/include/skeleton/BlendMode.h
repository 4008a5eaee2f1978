#pragma once

namespace skeleton {

// How a slot's attachment meets what is drawn below it, as the file names it.
enum class BlendMode { Normal, Additive, Multiply, Screen };

}  // namespace skeleton
