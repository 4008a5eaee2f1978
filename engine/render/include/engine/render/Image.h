#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// A decoded picture in CPU memory: RGBA, 8 bits a channel, straight alpha, rows top to bottom.
// Backends keep their own GPU copies keyed by id(); a new id is taken whenever the pixels change.
// An image can be known by its size before its pixels come (a file being decoded), and can let its pixels
// go once a backend's copy holds them (the image cache decides both).
class Image : public Ref {
public:
    Image(std::string name, int width, int height, std::vector<uint8_t> rgba);
    // Pixels to come through receivePixels().
    Image(std::string name, int width, int height);

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] const std::vector<uint8_t>& pixels() const { return m_pixels; }
    [[nodiscard]] uint64_t id() const { return m_id; }
    // True until the awaited pixels came (or failed to).
    [[nodiscard]] bool awaitsPixels() const { return m_awaitsPixels; }
    void replacePixels(int width, int height, std::vector<uint8_t> rgba);
    // The awaited pixels, of the size given; empty when they could not be had. Keeps the id: nothing could
    // copy pixels that were not there.
    void receivePixels(std::vector<uint8_t> rgba);
    // Frees the pixels: a backend's copy holds them.
    void dropPixels() { (void)takePixels(); }
    // Moves the pixels out, leaving none.
    [[nodiscard]] std::vector<uint8_t> takePixels() { return std::exchange(m_pixels, {}); }

private:
    std::string m_name;
    int m_width;
    int m_height;
    std::vector<uint8_t> m_pixels;
    uint64_t m_id;
    bool m_awaitsPixels = false;
};

}  // namespace engine
