#include "skeleton/EnginePages.h"

#include "engine/render/Image.h"
#include "engine/render/Unpremultiply.h"
#include "engine/services/ImageCache.h"
#include "skeleton/AtlasPage.h"

namespace skeleton {

void EnginePages::load(const AtlasPage& page) {
    (void)pageImage(page);
}

engine::Image* EnginePages::image(const AtlasPage& page, bool premultiplied) {
    engine::Image* image = pageImage(page);
    if (!image || !premultiplied)
        return image;
    return cachedCopy(*image, " (straight alpha)",
                      [](std::vector<uint8_t>& pixels) { engine::unpremultiply(pixels); });
}

engine::Image* EnginePages::pageImage(const AtlasPage& page) {
    // The page's name comes from the atlas file: it names nothing outside the atlas's folder.
    const std::string folder = page.imageFile.substr(0, page.imageFile.size() - page.name.size());
    return m_images.dataNamedImage(folder, page.name);
}

engine::Image* EnginePages::invertedCopy(const engine::Image& page) {
    return cachedCopy(page, " (inverted)", [](std::vector<uint8_t>& pixels) {
        for (size_t i = 0; i < pixels.size(); ++i)
            if (i % 4 != 3)
                pixels[i] = static_cast<uint8_t>(255 - pixels[i]);
    });
}

template <typename Change>
engine::Image* EnginePages::cachedCopy(const engine::Image& image, const char* suffix, Change change) {
    const std::string name = image.name() + suffix;
    if (engine::Image* made = m_images.cached(name))
        return made;
    std::vector<uint8_t> pixels = m_images.pixelsOf(image);
    change(pixels);
    const engine::RefPtr<engine::Image> copy(
        new engine::Image(name, image.width(), image.height(), std::move(pixels)));
    copy->release();  // the RefPtr holds the creator's reference alone
    m_images.addImage(name, copy.get());
    return copy.get();
}

}  // namespace skeleton
