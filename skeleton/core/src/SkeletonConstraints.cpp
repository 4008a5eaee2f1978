#include "skeleton/SkeletonConstraints.h"

#include <algorithm>

#include "skeleton/Bone.h"
#include "skeleton/SkeletonData.h"

namespace skeleton {

namespace {

std::vector<size_t> descendantsOf(const std::vector<BoneData>& bones,
                                  const std::vector<size_t>& constrained) {
    std::vector<bool> moved(bones.size(), false);
    for (size_t bone : constrained)
        moved[bone] = true;
    std::vector<size_t> descendants;
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        const int parent = bones[bone].parent;
        if (!moved[bone] && parent >= 0 && moved[static_cast<size_t>(parent)]) {
            moved[bone] = true;
            descendants.push_back(bone);
        }
    }
    return descendants;
}

}  // namespace

SkeletonConstraints::SkeletonConstraints(const SkeletonData& data)
    : m_ik(data.ikConstraints().begin(), data.ikConstraints().end()),
      m_transform(data.transformConstraints().begin(), data.transformConstraints().end()),
      m_path(data.pathConstraints().begin(), data.pathConstraints().end()) {
    std::vector<Constraint*> all;
    for (Constraint& constraint : m_ik)
        all.push_back(&constraint);
    for (Constraint& constraint : m_transform)
        all.push_back(&constraint);
    for (Constraint& constraint : m_path)
        all.push_back(&constraint);
    std::stable_sort(all.begin(), all.end(), [](const Constraint* a, const Constraint* b) {
        return a->data().order < b->data().order;
    });
    for (Constraint* constraint : all)
        m_steps.push_back({constraint, descendantsOf(data.bones(), constraint->data().bones)});
}

void SkeletonConstraints::setToSetupPose() {
    for (Step& step : m_steps)
        step.constraint->setToSetupPose();
}

void SkeletonConstraints::apply(std::span<Bone> bones, std::span<const Slot> slots) {
    for (Step& step : m_steps) {
        step.constraint->apply(bones, slots);
        for (size_t bone : step.descendants)
            bones[bone].updateWorldTransform();
    }
}

}  // namespace skeleton
