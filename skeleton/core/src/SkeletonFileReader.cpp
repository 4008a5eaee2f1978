#include "SkeletonFileReader.h"

#include <cstdlib>

#include "AnimationReader.h"
#include "ConstraintReader.h"

namespace skeleton {

namespace {

std::string requireName(const json::Value& object) {
    std::string name = json::string(object, "name", "");
    if (name.empty())
        throw MalformedSkeleton("missing name");
    return name;
}

std::string memberName(const json::Value& name) {
    return {name.GetString(), name.GetStringLength()};
}

// 3.5 and later name the mode; older files have two switches.
TransformMode transformMode(const json::Value& bone) {
    const std::string mode = json::string(bone, "transform", json::string(bone, "inherit", ""));
    if (mode.empty()) {
        const bool rotation = json::boolean(bone, "inheritRotation", true);
        const bool scale = json::boolean(bone, "inheritScale", true);
        if (!rotation)
            return scale ? TransformMode::NoRotationOrReflection : TransformMode::OnlyTranslation;
        return scale ? TransformMode::Normal : TransformMode::NoScale;
    }
    if (mode == "normal")
        return TransformMode::Normal;
    if (mode == "onlyTranslation")
        return TransformMode::OnlyTranslation;
    if (mode == "noRotationOrReflection")
        return TransformMode::NoRotationOrReflection;
    if (mode == "noScale")
        return TransformMode::NoScale;
    if (mode == "noScaleOrReflection")
        return TransformMode::NoScaleOrReflection;
    throw MalformedSkeleton("unknown transform mode");
}

BlendMode blendMode(const json::Value& slot) {
    const std::string blend = json::string(slot, "blend", "normal");
    if (blend == "normal")
        return BlendMode::Normal;
    if (blend == "additive")
        return BlendMode::Additive;
    if (blend == "multiply")
        return BlendMode::Multiply;
    if (blend == "screen")
        return BlendMode::Screen;
    throw MalformedSkeleton("unknown blend mode");
}

int majorVersion(const std::string& version) {
    return std::atoi(version.c_str());
}

}  // namespace

std::unique_ptr<SkeletonData> SkeletonFileReader::read(const json::Value& root) {
    (void)json::requireObject(root);
    if (const json::Value* skeleton = json::member(root, "skeleton"))
        m_data->m_version = json::string(*skeleton, "spine", "");
    if (const json::Value* bones = json::member(root, "bones"))
        readBones(*bones);
    if (const json::Value* slots = json::member(root, "slots"))
        readSlots(*slots);
    readConstraints(root);
    if (const json::Value* skins = json::member(root, "skins"))
        readSkins(*skins);
    if (const json::Value* events = json::member(root, "events"))
        readEvents(*events);
    if (const json::Value* animations = json::member(root, "animations"))
        readAnimations(*animations, majorVersion(m_data->m_version) >= 4);
    return std::move(m_data);
}

void SkeletonFileReader::readBones(const json::Value& bones) {
    for (const json::Value& bone : json::requireArray(bones).GetArray()) {
        BoneData data;
        data.name = requireName(bone);
        if (json::member(bone, "parent")) {
            data.parent = m_data->findBone(json::string(bone, "parent", ""));
            if (data.parent < 0)
                throw MalformedSkeleton("parent bone not found");
        }
        data.length = json::number(bone, "length", 0) * m_scale;
        data.setup = {json::number(bone, "x", 0) * m_scale, json::number(bone, "y", 0) * m_scale,
                      json::number(bone, "rotation", 0),    json::number(bone, "scaleX", 1),
                      json::number(bone, "scaleY", 1),      json::number(bone, "shearX", 0),
                      json::number(bone, "shearY", 0)};
        data.transformMode = transformMode(bone);
        m_data->m_bones.push_back(std::move(data));
    }
}

void SkeletonFileReader::readSlots(const json::Value& slots) {
    for (const json::Value& slot : json::requireArray(slots).GetArray()) {
        SlotData data;
        data.name = requireName(slot);
        const int bone = m_data->findBone(json::string(slot, "bone", ""));
        if (bone < 0)
            throw MalformedSkeleton("slot bone not found");
        data.bone = static_cast<size_t>(bone);
        data.color = json::color(slot, "color", Color{});
        if (json::member(slot, "dark"))
            data.dark = json::color(slot, "dark", Color{});
        data.attachmentName = json::string(slot, "attachment", "");
        data.blend = blendMode(slot);
        m_data->m_slots.push_back(std::move(data));
    }
}

void SkeletonFileReader::readConstraints(const json::Value& root) {
    const ConstraintReader reader(*m_data, m_scale);
    if (const json::Value* ik = json::member(root, "ik"))
        m_data->m_ikConstraints = reader.readIk(*ik);
    if (const json::Value* transform = json::member(root, "transform"))
        m_data->m_transformConstraints = reader.readTransform(*transform);
    if (const json::Value* path = json::member(root, "path"))
        m_data->m_pathConstraints = reader.readPath(*path);
}

// 3.8 and later: an array of {name, attachments}; 3.6 and 3.7: an object of skin name to attachments.
void SkeletonFileReader::readSkins(const json::Value& skins) {
    AttachmentReader reader(m_atlas, m_scale, m_data->m_bones.size(), m_log);
    if (skins.IsArray()) {
        const json::Value none(rapidjson::kObjectType);
        for (const json::Value& skin : skins.GetArray()) {
            const json::Value* attachments = json::member(skin, "attachments");
            readSkin(requireName(skin), attachments ? *attachments : none, reader);
        }
    } else {
        for (const auto& skin : json::requireObject(skins).GetObject())
            readSkin(memberName(skin.name), skin.value, reader);
    }
    reader.resolveLinkedMeshes(
        [this](const std::string& name) { return findSkin(name.empty() ? "default" : name); });
}

void SkeletonFileReader::readSkin(const std::string& name, const json::Value& attachments,
                                  AttachmentReader& reader) {
    m_data->m_skins.push_back(std::make_unique<Skin>(name));
    Skin& skin = *m_data->m_skins.back();
    for (const auto& slot : json::requireObject(attachments).GetObject()) {
        const int index = m_data->findSlot(memberName(slot.name));
        if (index < 0)
            throw MalformedSkeleton("skin slot not found");
        for (const auto& attachment : json::requireObject(slot.value).GetObject())
            reader.read(skin, static_cast<size_t>(index), memberName(attachment.name), attachment.value);
    }
}

void SkeletonFileReader::readEvents(const json::Value& events) {
    for (const auto& event : json::requireObject(events).GetObject()) {
        const json::Value& fields = event.value;
        m_data->m_events.push_back({memberName(event.name), json::integer(fields, "int", 0),
                                    json::number(fields, "float", 0), json::string(fields, "string", ""),
                                    json::string(fields, "audio", ""), json::number(fields, "volume", 1),
                                    json::number(fields, "balance", 0)});
    }
}

void SkeletonFileReader::readAnimations(const json::Value& animations, bool absoluteCurves) {
    const AnimationReader reader(*m_data, AnimationFormat{absoluteCurves, m_scale}, m_log);
    for (const auto& animation : json::requireObject(animations).GetObject())
        m_data->m_animations.push_back(reader.read(memberName(animation.name), animation.value));
}

Skin* SkeletonFileReader::findSkin(const std::string& name) const {
    for (const std::unique_ptr<Skin>& skin : m_data->m_skins)
        if (skin->name() == name)
            return skin.get();
    return nullptr;
}

}  // namespace skeleton
