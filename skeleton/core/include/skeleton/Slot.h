#pragma once

#include <optional>
#include <vector>

#include "skeleton/Color.h"
#include "skeleton/SlotData.h"
#include "skeleton/Vec2.h"

namespace skeleton {

class Attachment;
class Bone;

// A slot of a posed skeleton: its colour and what it shows. Looks at its data, bone and attachment,
// which the skeleton and its data own.
class Slot {
public:
    Slot(const SlotData& data, const Bone& bone)
        : m_data(&data), m_bone(&bone), m_color(data.color), m_dark(data.dark) {}

    [[nodiscard]] const SlotData& data() const { return *m_data; }
    [[nodiscard]] const Bone& bone() const { return *m_bone; }
    [[nodiscard]] Color& color() { return m_color; }
    [[nodiscard]] const Color& color() const { return m_color; }
    // The tint-black colour (see SlotData::dark); none for black.
    [[nodiscard]] std::optional<Color>& dark() { return m_dark; }
    [[nodiscard]] const std::optional<Color>& dark() const { return m_dark; }
    [[nodiscard]] const Attachment* attachment() const { return m_attachment; }
    // Another attachment drops what deform and sequence keys made of the one before.
    void setAttachment(const Attachment* attachment) {
        if (attachment == m_attachment)
            return;
        m_attachment = attachment;
        clearAttachmentPose();
    }
    // Whether keys of the given attachment move what the slot shows: it shows that attachment, or a linked
    // mesh that follows its keys.
    [[nodiscard]] bool showsKeysOf(const Attachment& keyed) const;
    // Offsets from the setup pose of the attachment's vertices (of each bone's share of a weighted vertex),
    // as deform keys set them; empty for none.
    [[nodiscard]] std::vector<Vec2>& deform() { return m_deform; }
    [[nodiscard]] const std::vector<Vec2>& deform() const { return m_deform; }
    // The frame of a sequence attachment that sequence keys chose; -1 for its setup frame.
    [[nodiscard]] int sequenceIndex() const { return m_sequenceIndex; }
    void setSequenceIndex(int index) { m_sequenceIndex = index; }
    void clearAttachmentPose() {
        m_deform.clear();
        m_sequenceIndex = -1;
    }

private:
    const SlotData* m_data;
    const Bone* m_bone;
    Color m_color;
    std::optional<Color> m_dark;
    const Attachment* m_attachment = nullptr;
    std::vector<Vec2> m_deform;
    int m_sequenceIndex = -1;
};

}  // namespace skeleton
