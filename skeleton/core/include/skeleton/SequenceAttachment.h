#pragma once

#include <memory>
#include <vector>

#include "skeleton/Attachment.h"

namespace skeleton {

// A region or mesh that shows one of several atlas regions at a time ("name1", "name2", ...), as
// sequence keys choose; each frame is a whole attachment of its own region. Owns its frames.
class SequenceAttachment : public Attachment {
public:
    // frames: not empty; setupFrame: the one shown in the setup pose (kept within the frames).
    SequenceAttachment(std::string name, std::vector<std::unique_ptr<Attachment>> frames, size_t setupFrame);

    [[nodiscard]] size_t frameCount() const { return m_frames.size(); }
    [[nodiscard]] size_t setupFrame() const { return m_setupFrame; }
    [[nodiscard]] const Attachment& frame(size_t index) const { return *m_frames[index]; }
    // The frame the slot's sequence index names, else the setup frame.
    [[nodiscard]] const Attachment& shownBy(const Slot& slot) const override;
    void computeWorldVertices(std::span<const Bone> bones, const Slot& slot,
                              std::vector<Vec2>& out) const override;
    [[nodiscard]] size_t deformableCount() const override { return m_frames.front()->deformableCount(); }

private:
    std::vector<std::unique_ptr<Attachment>> m_frames;
    size_t m_setupFrame;
};

}  // namespace skeleton
