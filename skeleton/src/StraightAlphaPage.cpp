/*
 * Looks for a page's converted copy in the image cache, and on a miss converts the pixels and
 * stores the result.
 */
#include "StraightAlphaPage.h"

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Unpremultiply.h"
#include "engine/services/ImageCache.h"

namespace skeleton {

engine::Image* straightAlphaPage(const engine::Image& premultiplied) {
    engine::ImageCache& images = engine::Engine::current().images();
    // The suffix keeps the copy's cache entry apart from the page's own.
    const std::string name = premultiplied.name() + " (straight alpha)";
    if (engine::Image* made = images.cached(name))
        return made;
    std::vector<uint8_t> pixels = images.pixelsOf(premultiplied);
    engine::unpremultiply(pixels);
    const engine::RefPtr<engine::Image> straight(
        new engine::Image(name, premultiplied.width(), premultiplied.height(), std::move(pixels)));
    straight->release();  // the RefPtr holds the creator's reference alone
    // The local RefPtr lets go on return, so the returned pointer relies on the cache holding the
    // image.
    images.addImage(name, straight.get());
    return straight.get();
}

}  // namespace skeleton
