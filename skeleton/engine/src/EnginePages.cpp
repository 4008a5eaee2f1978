#include "skeleton/EnginePages.h"

#include "engine/render/Image.h"
#include "engine/render/Unpremultiply.h"
#include "engine/services/ImageCache.h"
#include "skeleton/AtlasPage.h"

namespace skeleton {

void EnginePages::load(const AtlasPage& page) {
    (void)m_images.image(page.imageFile);
}

engine::Image* EnginePages::image(const AtlasPage& page, bool premultiplied) {
    engine::Image* image = m_images.image(page.imageFile);
    return image && premultiplied ? straightAlphaCopy(*image) : image;
}

engine::Image* EnginePages::straightAlphaCopy(const engine::Image& premultiplied) {
    const std::string name = premultiplied.name() + " (straight alpha)";
    if (engine::Image* made = m_images.cached(name))
        return made;
    std::vector<uint8_t> pixels = m_images.pixelsOf(premultiplied);
    engine::unpremultiply(pixels);
    const engine::RefPtr<engine::Image> straight(
        new engine::Image(name, premultiplied.width(), premultiplied.height(), std::move(pixels)));
    straight->release();  // the RefPtr holds the creator's reference alone
    m_images.addImage(name, straight.get());
    return straight.get();
}

}  // namespace skeleton
