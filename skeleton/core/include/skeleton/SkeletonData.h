#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skeleton/Animation.h"
#include "skeleton/Atlas.h"
#include "skeleton/BoneData.h"
#include "skeleton/EventData.h"
#include "skeleton/IkConstraintData.h"
#include "skeleton/PathConstraintData.h"
#include "skeleton/Skin.h"
#include "skeleton/SlotData.h"
#include "skeleton/TransformConstraintData.h"

namespace skeleton {

// A parsed skeleton file: its setup pose, skins and animations. Owns them all; its attachments point
// into the atlas it was read with, which must outlive it. Many skeletons may share one.
class SkeletonData {
public:
    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    [[nodiscard]] const std::string& version() const { return m_version; }
    [[nodiscard]] const std::vector<BoneData>& bones() const { return m_bones; }
    [[nodiscard]] const std::vector<SlotData>& slots() const { return m_slots; }
    [[nodiscard]] const std::vector<std::unique_ptr<Skin>>& skins() const { return m_skins; }
    // The skin named "default", or null.
    [[nodiscard]] const Skin* defaultSkin() const;
    [[nodiscard]] const std::vector<std::unique_ptr<Animation>>& animations() const { return m_animations; }
    [[nodiscard]] const std::vector<IkConstraintData>& ikConstraints() const { return m_ikConstraints; }
    [[nodiscard]] const std::vector<TransformConstraintData>& transformConstraints() const {
        return m_transformConstraints;
    }
    [[nodiscard]] const std::vector<PathConstraintData>& pathConstraints() const { return m_pathConstraints; }
    [[nodiscard]] const std::vector<EventData>& events() const { return m_events; }

    // -1 when there is none of that name.
    [[nodiscard]] int findBone(const std::string& name) const;
    [[nodiscard]] int findSlot(const std::string& name) const;
    [[nodiscard]] const Skin* findSkin(const std::string& name) const;
    [[nodiscard]] const Animation* findAnimation(const std::string& name) const;
    [[nodiscard]] const EventData* findEvent(const std::string& name) const;
    // In file order.
    [[nodiscard]] std::vector<std::string> animationNames() const;

    // Makes the data own the atlas it was read with, for data kept for the process (the game's cache).
    void keepAtlas(std::unique_ptr<Atlas> atlas) { m_keptAtlas = std::move(atlas); }
    // The atlas kept with keepAtlas, or null.
    [[nodiscard]] const Atlas* keptAtlas() const { return m_keptAtlas.get(); }

private:
    friend class SkeletonFileReader;

    std::unique_ptr<Atlas> m_keptAtlas;  // first, so it outlives the attachments that point into it
    std::string m_version;
    std::vector<BoneData> m_bones;
    std::vector<SlotData> m_slots;
    std::vector<std::unique_ptr<Skin>> m_skins;
    std::vector<IkConstraintData> m_ikConstraints;
    std::vector<TransformConstraintData> m_transformConstraints;
    std::vector<PathConstraintData> m_pathConstraints;
    std::vector<EventData> m_events;
    std::vector<std::unique_ptr<Animation>> m_animations;
};

}  // namespace skeleton
