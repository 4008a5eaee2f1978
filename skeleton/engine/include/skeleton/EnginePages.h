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

    // Puts the page's image in the cache (a missing one is reported there, as is one named outside the
    // atlas's folder).
    void load(const AtlasPage& page) override;
    // The image to draw the page with: its own, or for a page packed with premultiplied alpha a
    // straight-alpha copy, which the renderer blends like any other image. The copy is made once and kept
    // in the cache beside the page, so that every node showing the page shares it. Null when the page's
    // image cannot be read.
    [[nodiscard]] engine::Image* image(const AtlasPage& page, bool premultiplied);
    // An image of a page (as image() gives it) with its colours turned over, 255 less each and alpha
    // kept, for tint black: drawn adding, tinted with a slot's dark colour, it adds what the dark colour
    // makes of the page's black. Made once and kept in the cache as the straight-alpha copy is.
    [[nodiscard]] engine::Image* invertedCopy(const engine::Image& page);

private:
    // Null, reported missing, for a page whose name leads out of its atlas's folder.
    [[nodiscard]] engine::Image* pageImage(const AtlasPage& page);
    // The copy of image that change makes of its pixels, kept in the cache under its name and suffix.
    template <typename Change>
    [[nodiscard]] engine::Image* cachedCopy(const engine::Image& image, const char* suffix, Change change);

    engine::ImageCache& m_images;
};

}  // namespace skeleton
