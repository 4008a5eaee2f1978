#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

struct ParticleConfig;

// Finds the image a particle system draws with.
class ParticleTexture {
public:
    // The image cache's image for the config's file name, else its embedded image (then kept in the
    // cache under that name), else a soft white disc shared by all systems. Never null.
    [[nodiscard]] static RefPtr<Image> resolve(const ParticleConfig& config);
    // Base64 of a gzip- or zlib-compressed (or plain) PNG, decoded by the image cache's decoder. Null, with
    // the reason in error, when it does not decode.
    [[nodiscard]] static RefPtr<Image> decodeEmbedded(const std::string& base64, const std::string& name,
                                                      std::string& error);
    [[nodiscard]] static RefPtr<Image> softDisc();
};

}  // namespace engine
