#pragma once

#include "engine/render/ImageDecoder.h"

namespace engine {

// Decodes PNG files, the one picture format of the game, known by their signature: bytes of any other
// format are "corrupt", however they are named. The size the header declares is read, and held to at
// most 4096 x 4096, before anything is decoded. Needs no display.
class SdlImageDecoder : public ImageDecoder {
public:
    SdlImageDecoder();

    [[nodiscard]] RefPtr<Image> decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                       std::string& error) const override;
    [[nodiscard]] bool readSize(const std::vector<uint8_t>& start, int& width, int& height) const override;
    void threadEnds() const override;
};

}  // namespace engine
