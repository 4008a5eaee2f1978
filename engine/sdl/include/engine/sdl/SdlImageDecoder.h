#pragma once

#include "engine/render/ImageDecoder.h"

namespace engine {

// Decodes every format SDL2_image reads; the name's extension tells it the formats that carry no
// signature (TGA). Reads the size of a PNG from its header. Needs no display.
class SdlImageDecoder : public ImageDecoder {
public:
    SdlImageDecoder();

    [[nodiscard]] RefPtr<Image> decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                       std::string& error) const override;
    [[nodiscard]] bool readSize(const std::vector<uint8_t>& start, int& width, int& height) const override;
    void threadEnds() const override;
};

}  // namespace engine
