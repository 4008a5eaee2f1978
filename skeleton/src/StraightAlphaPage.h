#pragma once

namespace engine {
class Image;
}

namespace skeleton {

// The straight-alpha copy of a page packed with premultiplied alpha, which the renderer can blend like
// any other image. Made once and kept in the current engine's image cache beside the page, so that every
// node showing the page shares it.
[[nodiscard]] engine::Image* straightAlphaPage(const engine::Image& premultiplied);

}  // namespace skeleton
