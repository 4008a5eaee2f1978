#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Sprite;

// The frames of a frame animation and its timing: frame i of each loop shows from i * delayPerFrame.
// Frames are image files, looked up in the image cache when shown, or images the animation holds.
class Animation : public Ref {
public:
    // Public so that createAutoreleased<T>() can make it; use the factories.
    Animation() = default;
    static Animation* create(std::vector<std::string> files = {}, float delayPerFrame = 0,
                             unsigned loops = 1);
    static Animation* createWithImages(const std::vector<Image*>& images, float delayPerFrame,
                                       unsigned loops = 1);

    bool init(std::vector<std::string> files, float delayPerFrame, unsigned loops);
    bool init(const std::vector<Image*>& images, float delayPerFrame, unsigned loops);

    void addFrame(const std::string& file);
    void addFrame(Image* image);
    [[nodiscard]] size_t frameCount() const { return m_frames.size(); }
    // Gives sprite the image of frame index (0 .. frameCount - 1).
    void showFrame(size_t index, Sprite& sprite) const;

    void setDelayPerFrame(float seconds) { m_delayPerFrame = seconds; }
    [[nodiscard]] float delayPerFrame() const { return m_delayPerFrame; }
    void setLoops(unsigned loops) { m_loops = loops; }
    [[nodiscard]] unsigned loops() const { return m_loops; }
    // Whether the sprite gets back the image it had before the animation, when the animation stops.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    [[nodiscard]] bool restoreOriginalFrame() const { return m_restoreOriginalFrame; }

    // Frames x delay x loops.
    [[nodiscard]] float duration() const;

private:
    struct Frame {
        std::string file;  // used when image is null
        RefPtr<Image> image;
    };

    std::vector<Frame> m_frames;
    float m_delayPerFrame = 0;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace engine
