#pragma once

#include <string>
#include <vector>

#include "skeleton/Bone.h"
#include "skeleton/SkeletonConstraints.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/Slot.h"

namespace skeleton {

// A posable instance of skeleton data, which it looks at and must outlive it. Made in the setup pose
// with world transforms computed.
class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    [[nodiscard]] const SkeletonData& data() const { return *m_data; }
    [[nodiscard]] std::vector<Bone>& bones() { return m_bones; }
    [[nodiscard]] const std::vector<Bone>& bones() const { return m_bones; }
    [[nodiscard]] std::vector<Slot>& slots() { return m_slots; }
    [[nodiscard]] const std::vector<Slot>& slots() const { return m_slots; }
    // Slot indices, back to front.
    [[nodiscard]] const std::vector<size_t>& drawOrder() const { return m_drawOrder; }
    // order must hold every slot index once.
    void setDrawOrder(const std::vector<size_t>& order) { m_drawOrder = order; }

    void setToSetupPose();
    void setBonesToSetupPose();
    // Colours, attachments and draw order.
    void setSlotsToSetupPose();
    void setSlotToSetupPose(size_t slot);
    void resetDrawOrder();
    // The bones' world transforms from their local poses, then the constraints.
    void updateWorldTransform();
    [[nodiscard]] SkeletonConstraints& constraints() { return m_constraints; }

    // Null when there is none of that name.
    [[nodiscard]] Bone* findBone(const std::string& name);
    [[nodiscard]] const Bone* findBone(const std::string& name) const;
    // From the current skin, else from the default skin; null for an empty name or none found.
    [[nodiscard]] const Attachment* attachment(size_t slot, const std::string& name) const;
    // False (skin unchanged) when the data has no skin of that name.
    bool setSkin(const std::string& name);

private:
    const SkeletonData* m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::vector<size_t> m_drawOrder;
    SkeletonConstraints m_constraints;
    const Skin* m_skin = nullptr;
};

}  // namespace skeleton
