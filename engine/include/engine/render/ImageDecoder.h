#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

// Turns the bytes of a picture file (PNG, JPEG, ...) into an image; the platform supplies it, so the core
// reads no file format itself.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // The picture in bytes as an image called name, RGBA with straight alpha, rows top to bottom. Null,
    // with the reason in error, when the bytes are no picture it can read. name's extension may serve as
    // a hint of the format.
    [[nodiscard]] virtual RefPtr<Image> decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                               std::string& error) const = 0;
};

}  // namespace engine
