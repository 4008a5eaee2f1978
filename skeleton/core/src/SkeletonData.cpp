#include "skeleton/SkeletonData.h"

namespace skeleton {

namespace {

template <typename Items>
int indexOf(const Items& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

const Skin* SkeletonData::defaultSkin() const {
    return findSkin("default");
}

int SkeletonData::findBone(const std::string& name) const {
    return indexOf(m_bones, name);
}

int SkeletonData::findSlot(const std::string& name) const {
    return indexOf(m_slots, name);
}

const Skin* SkeletonData::findSkin(const std::string& name) const {
    for (const std::unique_ptr<Skin>& skin : m_skins)
        if (skin->name() == name)
            return skin.get();
    return nullptr;
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
    for (const std::unique_ptr<Animation>& animation : m_animations)
        if (animation->name() == name)
            return animation.get();
    return nullptr;
}

const EventData* SkeletonData::findEvent(const std::string& name) const {
    const int index = indexOf(m_events, name);
    return index < 0 ? nullptr : &m_events[static_cast<size_t>(index)];
}

std::vector<std::string> SkeletonData::animationNames() const {
    std::vector<std::string> names;
    for (const std::unique_ptr<Animation>& animation : m_animations)
        names.push_back(animation->name());
    return names;
}

}  // namespace skeleton
