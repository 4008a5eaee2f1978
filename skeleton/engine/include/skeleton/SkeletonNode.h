#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "skeleton/AnimationState.h"
#include "skeleton/EngineAssets.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SlotClipper.h"

namespace skeleton {

class Atlas;
class ClippingAttachment;
class SkeletonData;

// A node that poses and draws a skeleton. Its origin is the skeleton's root; the node's position, scale
// and rotation apply on top. Each frame it advances its tracks, applies them and updates the world
// transforms in its update (scheduled when it is made, so ahead of the children added later).
// A node whose files could not be read shows nothing, and every call on it is safe.
// Tint black is not drawn: the engine's renderers tint with one colour a vertex, so a slot's dark colour
// is ignored and its attachments take the light colour alone (nothing is filled with the dark one).
class SkeletonNode : public engine::Node {
public:
    // Reads the data and the atlas for the engine it is made in (see EngineAssets), and owns them. Never
    // null.
    static SkeletonNode* createWithFiles(const std::string& jsonFile, const std::string& atlasFile,
                                         float scale = 1);
    // Looks at data and atlas, which must outlive the node (either may be null). Never null.
    static SkeletonNode* createWithData(const SkeletonData* data, const Atlas* atlas);
    ~SkeletonNode() override;

    // See AnimationState. False when the name is unknown (logged) or the node has no data.
    bool setAnimation(size_t track, const std::string& name, bool loop);
    bool addAnimation(size_t track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(size_t track);
    void clearTracks();
    // Bones and slots, then world transforms.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    [[nodiscard]] std::vector<std::string> animationNames() const;
    // The animation name on each track, "" for an empty track.
    [[nodiscard]] std::vector<std::string> currentAnimationNames() const;

    // Null when there is no such bone. Its world values are in the node's space, as of the last update.
    [[nodiscard]] const Bone* findBone(const std::string& name) const;
    // Null without data.
    [[nodiscard]] Skeleton* skeleton() { return m_skeleton ? &*m_skeleton : nullptr; }
    [[nodiscard]] const Skeleton* skeleton() const { return m_skeleton ? &*m_skeleton : nullptr; }
    [[nodiscard]] const AnimationState& state() const { return m_state; }
    // Pages whose atlas says "pma: true" are drawn as premultiplied. Atlases of the older style carry no
    // such flag: true here draws all of this node's pages as premultiplied. False by default.
    void setPremultipliedAlpha(bool premultiplied);
    [[nodiscard]] bool premultipliedAlpha() const { return m_premultipliedAlpha; }

    void update(float dt) override;
    void draw(engine::DrawList& list, const engine::AffineTransform& world) override;
    void describe(std::vector<engine::EventField>& fields) const override;

private:
    SkeletonNode();
    void useData(const SkeletonData* data, const Atlas* atlas);
    void holdPages();
    void drawSlot(const Slot& slot, const Color& tint, engine::DrawList& list,
                  const engine::AffineTransform& world);
    void startClipping(const ClippingAttachment& clip, const Slot& slot,
                       const engine::AffineTransform& world);
    // m_scratch where it is drawn.
    void placeScratch(const engine::AffineTransform& world);
    // Schedules the update and hands the creator's reference to the release pool.
    static SkeletonNode* started(SkeletonNode* node);

    EngineAssets m_assets;  // of the engine the node was made in
    std::unique_ptr<Atlas> m_ownedAtlas;
    std::unique_ptr<SkeletonData> m_ownedData;
    const Atlas* m_atlas = nullptr;
    bool m_premultipliedAlpha = false;
    std::optional<Skeleton> m_skeleton;
    AnimationState m_state{nullptr, &m_assets.log()};
    // Held while the node lives, so the cache keeps them (null for an unreadable page).
    std::vector<engine::RefPtr<engine::Image>> m_pageImages;
    std::vector<Vec2> m_scratch;  // vertex positions, reused between frames
    SlotClipper m_clipper;
};

}  // namespace skeleton
