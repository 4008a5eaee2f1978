#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// A decoded picture in CPU memory: RGBA, 8 bits a channel, straight alpha, rows top to bottom.
// Backends keep their own GPU copies keyed by id(); a new id is taken whenever the pixels change.
class Image : public Ref {
public:
    Image(std::string name, int width, int height, std::vector<uint8_t> rgba);

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] const std::vector<uint8_t>& pixels() const { return m_pixels; }
    [[nodiscard]] uint64_t id() const { return m_id; }
    void replacePixels(int width, int height, std::vector<uint8_t> rgba);

private:
    std::string m_name;
    int m_width;
    int m_height;
    std::vector<uint8_t> m_pixels;
    uint64_t m_id;
};

}  // namespace engine
