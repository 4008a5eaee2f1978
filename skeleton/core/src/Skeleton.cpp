#include "skeleton/Skeleton.h"

#include <numeric>

namespace skeleton {

Skeleton::Skeleton(const SkeletonData& data)
    : m_data(&data), m_constraints(data), m_skin(data.defaultSkin()) {
    m_bones.reserve(data.bones().size());
    for (const BoneData& bone : data.bones())
        m_bones.emplace_back(bone, bone.parent < 0 ? nullptr : &m_bones[static_cast<size_t>(bone.parent)]);
    m_slots.reserve(data.slots().size());
    for (const SlotData& slot : data.slots())
        m_slots.emplace_back(slot, m_bones[slot.bone]);
    setToSetupPose();
    updateWorldTransform();
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : m_bones)
        bone.setToSetupPose();
    m_constraints.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t slot = 0; slot < m_slots.size(); ++slot)
        setSlotToSetupPose(slot);
    resetDrawOrder();
}

void Skeleton::setSlotToSetupPose(size_t slot) {
    Slot& target = m_slots[slot];
    target.color() = target.data().color;
    target.dark() = target.data().dark;
    target.setAttachment(attachment(slot, target.data().attachmentName));
    target.clearAttachmentPose();
}

void Skeleton::resetDrawOrder() {
    m_drawOrder.resize(m_slots.size());
    std::iota(m_drawOrder.begin(), m_drawOrder.end(), size_t{0});
}

void Skeleton::updateWorldTransform() {
    for (Bone& bone : m_bones)
        bone.updateWorldTransform();
    m_constraints.apply(m_bones, m_slots);
}

Bone* Skeleton::findBone(const std::string& name) {
    const int index = m_data->findBone(name);
    return index < 0 ? nullptr : &m_bones[static_cast<size_t>(index)];
}

const Bone* Skeleton::findBone(const std::string& name) const {
    const int index = m_data->findBone(name);
    return index < 0 ? nullptr : &m_bones[static_cast<size_t>(index)];
}

const Attachment* Skeleton::attachment(size_t slot, const std::string& name) const {
    if (name.empty())
        return nullptr;
    if (m_skin) {
        if (const Attachment* found = m_skin->attachment(slot, name))
            return found;
    }
    const Skin* fallback = m_data->defaultSkin();
    return fallback ? fallback->attachment(slot, name) : nullptr;
}

bool Skeleton::setSkin(const std::string& name) {
    const Skin* skin = m_data->findSkin(name);
    if (!skin)
        return false;
    m_skin = skin;
    return true;
}

}  // namespace skeleton
