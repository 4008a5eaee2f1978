#pragma once

#include "skeleton/PageLoader.h"

namespace engine {
class Image;
class ImageCache;
}  // namespace engine

namespace skeleton {

// Atlas pages as images of one engine's image cache, which keeps them by file name.
class EnginePages final : public PageLoader {
public:
    // images must outlive this.
    explicit EnginePages(engine::ImageCache& images) : m_images(images) {}

    // Puts the page's image in the cache (a missing one is reported there).
    void load(const AtlasPage& page) override;
    // The image to draw the page with: its own, or for a page packed with premultiplied alpha a
    // straight-alpha copy, which the renderer blends like any other image. The copy is made once and kept
    // in the cache beside the page, so that every node showing the page shares it. Null when the page's
    // image cannot be read.
    [[nodiscard]] engine::Image* image(const AtlasPage& page, bool premultiplied);

private:
    [[nodiscard]] engine::Image* straightAlphaCopy(const engine::Image& premultiplied);

    engine::ImageCache& m_images;
};

}  // namespace skeleton
