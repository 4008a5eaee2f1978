#pragma once

#include "skeleton/Color.h"
#include "skeleton/SlotData.h"

namespace skeleton {

class Attachment;
class Bone;

// A slot of a posed skeleton: its colour and what it shows. Looks at its data, bone and attachment,
// which the skeleton and its data own.
class Slot {
public:
    Slot(const SlotData& data, const Bone& bone) : m_data(&data), m_bone(&bone), m_color(data.color) {}

    [[nodiscard]] const SlotData& data() const { return *m_data; }
    [[nodiscard]] const Bone& bone() const { return *m_bone; }
    [[nodiscard]] Color& color() { return m_color; }
    [[nodiscard]] const Color& color() const { return m_color; }
    [[nodiscard]] const Attachment* attachment() const { return m_attachment; }
    void setAttachment(const Attachment* attachment) { m_attachment = attachment; }

private:
    const SlotData* m_data;
    const Bone* m_bone;
    Color m_color;
    const Attachment* m_attachment = nullptr;
};

}  // namespace skeleton
