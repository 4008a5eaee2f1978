#include "engine/render/Image.h"

#include <atomic>

namespace engine {

namespace {
uint64_t nextImageId() {
    static std::atomic<uint64_t> counter{1};
    return counter++;
}
}  // namespace

Image::Image(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : m_name(std::move(name)),
      m_width(width),
      m_height(height),
      m_pixels(std::move(rgba)),
      m_id(nextImageId()) {}

Image::Image(std::string name, int width, int height) : Image(std::move(name), width, height, {}) {
    m_awaitsPixels = true;
}

void Image::replacePixels(int width, int height, std::vector<uint8_t> rgba) {
    m_width = width;
    m_height = height;
    m_pixels = std::move(rgba);
    m_id = nextImageId();
    m_awaitsPixels = false;
}

void Image::receivePixels(std::vector<uint8_t> rgba) {
    m_pixels = std::move(rgba);
    m_awaitsPixels = false;
}

}  // namespace engine
