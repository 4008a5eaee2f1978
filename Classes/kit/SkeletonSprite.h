#pragma once

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/scene/Sprite.h"

namespace skeleton {
class Bone;
class SkeletonNode;
}  // namespace skeleton

// A sprite that rides on one bone of its parent skeleton: once attached, every frame it copies the
// bone's world position and scale and its rotation relative to its parent bone, plus fixed offsets.
// It looks at the skeleton and the bone (not owned): the skeleton is its parent and outlives it.
class SkeletonSprite : public engine::Sprite {
public:
    // Public so that engine::createAutoreleased can make it; use the factories.
    SkeletonSprite() = default;
    // Each adds the new sprite as a child of skeleton; null when the image cannot be loaded.
    static SkeletonSprite* create(const char* file, skeleton::SkeletonNode* skeleton);
    static SkeletonSprite* create(const char* file, const engine::Rect& rect,
                                  skeleton::SkeletonNode* skeleton);
    // An empty sprite with no skeleton, added nowhere.
    static SkeletonSprite* create();

    // rect in texture pixels. A null file is refused through the assertion log.
    virtual bool initWithFile(const char* file, skeleton::SkeletonNode* skeleton);
    virtual bool initWithFile(const char* file, const engine::Rect& rect, skeleton::SkeletonNode* skeleton);

    // An unknown bone is reported and leaves the sprite as it was (unattached, or on its previous bone).
    void AttachBone(const char* name);
    void AttachBone(const char* name, float x, float y);
    void AttachBone(const char* name, float x, float y, float scaleX, float scaleY, float rotation);

    // Stored for the caller; the sprite does not act on it.
    void SetTrack(int track) { m_track = track; }
    [[nodiscard]] int GetTrack() const { return m_track; }
    [[nodiscard]] skeleton::SkeletonNode* getSkeletonNode() const { return m_skeleton; }
    // Null until attached.
    [[nodiscard]] const skeleton::Bone* GetBone() const { return m_bone; }

    void CanUpdateScaling(bool follow) { m_updateScaling = follow; }
    [[nodiscard]] bool GetAttachedScaling() const { return m_updateScaling; }
    void CanUpdateRotation(bool follow) { m_updateRotation = follow; }
    [[nodiscard]] bool GetAttachedRotation() const { return m_updateRotation; }
    void CanUpdatePosition(bool follow) { m_updatePosition = follow; }
    [[nodiscard]] bool GetAttachedPosition() const { return m_updatePosition; }

    // Added to the bone's world position.
    void SetOffsetPosition(float x, float y) {
        m_offsetX = x;
        m_offsetY = y;
    }
    [[nodiscard]] float GetOffsetX() const { return m_offsetX; }
    [[nodiscard]] float GetOffsetY() const { return m_offsetY; }
    // Added to the bone's world scale.
    void SetOffsetScaleX(float scale) { m_offsetScaleX = scale; }
    [[nodiscard]] float GetOffsetScaleX() const { return m_offsetScaleX; }
    void SetOffsetScaleY(float scale) { m_offsetScaleY = scale; }
    [[nodiscard]] float GetOffsetScaleY() const { return m_offsetScaleY; }
    // Degrees; the bone's own rotation is taken off it (Spine turns counter-clockwise, the engine clockwise).
    void SetOffsetRotation(float degrees) { m_offsetRotation = degrees; }
    [[nodiscard]] float GetOffsetRotation() const { return m_offsetRotation; }

    // Stored for the caller; the sprite does not act on it.
    void SetForcedVisibility(bool forced) { m_forcedVisibility = forced; }
    [[nodiscard]] bool GetForcedVisibility() const { return m_forcedVisibility; }
    // Appends name to the excluded list, reporting it when the skeleton has no such animation. The list is
    // stored for the caller; the sprite does not act on it.
    void ExcludedAnimationInList(const std::string& name);
    [[nodiscard]] const std::vector<std::string>& GetExcludedAnimations() const {
        return m_excludedAnimations;
    }

    void update(float dt) override;

private:
    // Deletes sprite when its init failed; otherwise hands it to the release pool and adds it to skeleton.
    static SkeletonSprite* adopted(SkeletonSprite* sprite, bool initialised,
                                   skeleton::SkeletonNode* skeleton);
    bool initWithImage(engine::Image& image, const engine::Rect& rect, skeleton::SkeletonNode* skeleton);

    int m_track = 0;
    skeleton::SkeletonNode* m_skeleton = nullptr;
    float m_offsetX = 0;
    float m_offsetY = 0;
    float m_offsetScaleX = 0;
    float m_offsetScaleY = 0;
    float m_offsetRotation = 0;
    bool m_updateScaling = true;
    bool m_updateRotation = true;
    bool m_updatePosition = true;
    bool m_forcedVisibility = false;
    std::vector<std::string> m_excludedAnimations;
    const skeleton::Bone* m_bone = nullptr;
};
