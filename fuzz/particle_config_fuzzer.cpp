// A particle-designer plist from any bytes: read into a config, made into a system (its embedded image
// decoded), run for a second of frames and drawn.
#include <cstdint>
#include <vector>

#include "FuzzEngine.h"
#include "engine/Engine.h"
#include "engine/core/AffineTransform.h"
#include "engine/core/ReleasePool.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ParticleConfig.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/services/ImageCache.h"
#include "engine/services/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = FuzzEngine::get();
    const engine::ParticleConfig config = engine::ParticleConfig::fromPlist(
        engine::PropertyList::parse(std::vector<uint8_t>(data, data + size)));
    (void)config.emissionRate();
    engine::ParticleSystem* system = engine::ParticleSystem::createWithConfig(config);
    engine::DrawList list;
    for (int frame = 0; frame < 60; ++frame) {
        system->update(1.0f / 60);
        list.clear();
        system->draw(list, engine::AffineTransform::identity());
    }
    if (engine.renderer().drawOffscreen(list, 128, 96))
        (void)engine.renderer().readOffscreen();
    engine.releasePool().drain();
    engine.images().removeUnusedImages();
    return 0;
}
