#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class ImageCache;
class SceneContext;
struct ParticleConfig;

// Finds the image a particle system of an engine draws with.
class ParticleTexture {
public:
    // The engine's image for the config's file name, else its embedded image (then kept in the engine's
    // image cache under that name), else a soft white disc shared by all the engine's systems. Never null.
    [[nodiscard]] static RefPtr<Image> resolve(const ParticleConfig& config, SceneContext& engine);
    // Base64 of a gzip- or zlib-compressed (or plain) PNG, decoded by the image cache's decoder. Null, with
    // the reason in error, when it does not decode.
    [[nodiscard]] static RefPtr<Image> decodeEmbedded(const std::string& base64, const std::string& name,
                                                      ImageCache& images, std::string& error);
    [[nodiscard]] static RefPtr<Image> softDisc(SceneContext& engine);
};

}  // namespace engine
