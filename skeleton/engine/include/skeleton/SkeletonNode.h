#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Atlas.h"
#include "skeleton/ClipRange.h"
#include "skeleton/EngineAssets.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SlotClipper.h"

namespace skeleton {

class ClippingAttachment;
class SkeletonData;

// A node that poses and draws a skeleton. Its origin is the skeleton's root; the node's position, scale
// and rotation apply on top. Each frame it advances its tracks, applies them and updates the world
// transforms in its update (scheduled when it is made, so ahead of the children added later).
// A node whose files could not be read shows nothing, and every call on it is safe. An attachment whose
// atlas page could not be read is left out.
// Tint black (a slot's dark colour) is drawn as a second pass over the attachment, from the page with
// its colours turned over, adding: with the light pass that makes light * colour + dark * (1 - colour).
// Slots that multiply or screen take their light colour alone.
class SkeletonNode : public engine::Node {
public:
    // Reads the data and the atlas for the engine it is made in (see EngineAssets; Atlas::load for
    // pages), and owns them. Never null.
    static SkeletonNode* createWithFiles(const std::string& jsonFile, const std::string& atlasFile,
                                         float scale = 1, PageAlpha pages = PageAlpha::AsWritten);
    // Looks at data and atlas, which must outlive the node (either may be null). Never null.
    static SkeletonNode* createWithData(const SkeletonData* data, const Atlas* atlas);
    ~SkeletonNode() override;

    // See AnimationState. False when the name is unknown (logged) or the node has no data.
    bool setAnimation(size_t track, const std::string& name, bool loop);
    bool addAnimation(size_t track, const std::string& name, bool loop, float delay = 0);
    // Crossfade times (see AnimationMixes); false when a name is unknown (logged) or the node has no data.
    void setDefaultMix(float seconds);
    bool setMix(const std::string& from, const std::string& to, float seconds);
    void clearTrack(size_t track);
    void clearTracks();
    // Bones and slots, then world transforms.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    [[nodiscard]] std::vector<std::string> animationNames() const;
    // The animation name on each track, "" for an empty track.
    [[nodiscard]] std::vector<std::string> currentAnimationNames() const;

    // Null when there is no such bone. Its world values are in the node's space, as of the last update;
    // whoever keeps the bone calls poseWorld() before reading them again after an update.
    [[nodiscard]] const Bone* findBone(const std::string& name) const;
    // An update poses the bones' world transforms only once something reads them (a drawing, a bone's
    // reader, the skeleton handed out): a run that draws nothing poses only the bones it reads. They are
    // the same values whenever they are posed, as nothing but an update changes the pose in between.
    void poseWorld() const;
    // Null without data; its world transforms posed.
    [[nodiscard]] Skeleton* skeleton();
    [[nodiscard]] const Skeleton* skeleton() const;
    // For its listeners, and the entries' mix times and thresholds.
    [[nodiscard]] AnimationState& state() { return m_state; }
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
    // Null when the page could not be read.
    [[nodiscard]] const engine::Image* pageImage(size_t page) const;
    // The page's copy for the dark pass of a slot with a tint-black colour, or null when the slot draws
    // none: it has no dark colour (or black), or it multiplies or screens.
    [[nodiscard]] const engine::Image* darkPage(const Slot& slot, size_t page);
    // mesh (its light pass), and after it its dark pass when darkImage is not null.
    static void addPasses(engine::TriangleMesh mesh, const engine::Image* darkImage, const Slot& slot,
                          engine::DrawList& list);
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
    mutable bool m_worldBehind = false;  // an update changed the pose since the world was posed
    AnimationState m_state{nullptr, &m_assets.log()};
    // Held while the node lives, so the cache keeps them (null for an unreadable page).
    std::vector<engine::RefPtr<engine::Image>> m_pageImages;
    // Their inverted copies, made when a slot with a dark colour first draws from them.
    std::vector<engine::RefPtr<engine::Image>> m_darkPages;
    std::vector<Vec2> m_scratch;  // vertex positions, reused between frames
    ClipRange m_clips;
    SlotClipper m_clipper;
};

}  // namespace skeleton
