#pragma once

#include "engine/render/ImageDecoder.h"

namespace engine {

// Decodes every format SDL2_image reads; the name's extension tells it the formats that carry no
// signature (TGA). Needs no display.
class SdlImageDecoder : public ImageDecoder {
public:
    [[nodiscard]] RefPtr<Image> decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                       std::string& error) const override;
};

}  // namespace engine
