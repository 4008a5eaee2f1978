#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

// Turns the bytes of a picture file (PNG, JPEG, ...) into an image; the platform supplies it, so the core
// reads no file format itself. Its calls may come from several threads at once.
class ImageDecoder {
public:
    // The most of a file's first bytes that readSize() looks at.
    static constexpr size_t kHeaderBytes = 32;

    virtual ~ImageDecoder() = default;
    // The picture in bytes as an image called name, RGBA with straight alpha, rows top to bottom. Null,
    // with the reason in error, when the bytes are no picture it can read.
    [[nodiscard]] virtual RefPtr<Image> decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                               std::string& error) const = 0;
    // The size of the picture whose file starts with start (its first kHeaderBytes, or all of a shorter
    // file) when its header tells it; such a picture can be known before it is decoded. False otherwise.
    [[nodiscard]] virtual bool readSize(const std::vector<uint8_t>& /*start*/, int& /*width*/,
                                        int& /*height*/) const {
        return false;
    }
    // A thread that called decode() is about to end: whatever the decoder keeps for each thread can go.
    virtual void threadEnds() const {}
};

}  // namespace engine
