#include "engine/actions/Animation.h"

#include "engine/scene/Sprite.h"

namespace engine {

Animation* Animation::create(std::vector<std::string> files, float delayPerFrame, unsigned loops) {
    return createAutoreleased<Animation>(std::move(files), delayPerFrame, loops);
}

Animation* Animation::createWithImages(const std::vector<Image*>& images, float delayPerFrame,
                                       unsigned loops) {
    return createAutoreleased<Animation>(images, delayPerFrame, loops);
}

bool Animation::init(std::vector<std::string> files, float delayPerFrame, unsigned loops) {
    for (std::string& file : files)
        addFrame(std::move(file));
    m_delayPerFrame = delayPerFrame;
    m_loops = loops;
    return true;
}

bool Animation::init(const std::vector<Image*>& images, float delayPerFrame, unsigned loops) {
    for (Image* image : images)
        addFrame(image);
    m_delayPerFrame = delayPerFrame;
    m_loops = loops;
    return true;
}

void Animation::addFrame(const std::string& file) {
    m_frames.push_back({file, nullptr});
}

void Animation::addFrame(Image* image) {
    m_frames.push_back({{}, image});
}

void Animation::showFrame(size_t index, Sprite& sprite) const {
    const Frame& frame = m_frames.at(index);
    if (frame.image)
        sprite.setImage(frame.image.get());
    else
        sprite.setImage(frame.file);
}

float Animation::duration() const {
    return static_cast<float>(m_frames.size()) * m_delayPerFrame * static_cast<float>(m_loops);
}

}  // namespace engine
