#include "kit/SkeletonSprite.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/ImageCache.h"
#include "skeleton/Bone.h"
#include "skeleton/SkeletonNode.h"

namespace {

void report(engine::Engine& engine, const char* message) {
    engine.log().assertion("%s", message);
}

// Null, after reporting refusal, for a null file; null for an image that cannot be loaded.
engine::Image* imageOf(engine::Engine& engine, const char* file, const char* refusal) {
    if (!file) {
        report(engine, refusal);
        return nullptr;
    }
    return engine.images().image(file);
}

engine::Rect wholeOf(const engine::Image& image) {
    return {0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())};
}

}  // namespace

SkeletonSprite* SkeletonSprite::create(const char* file, skeleton::SkeletonNode* skeleton) {
    auto* sprite = new SkeletonSprite();
    return adopted(sprite, sprite->initWithFile(file, skeleton), skeleton);
}

SkeletonSprite* SkeletonSprite::create(const char* file, const engine::Rect& rect,
                                       skeleton::SkeletonNode* skeleton) {
    auto* sprite = new SkeletonSprite();
    return adopted(sprite, sprite->initWithFile(file, rect, skeleton), skeleton);
}

SkeletonSprite* SkeletonSprite::create() {
    return engine::createAutoreleased<SkeletonSprite>();
}

// The sprite arrives with the one reference from new. After a failed init nothing else holds it
// and it is deleted; otherwise that reference goes to the autorelease pool and the skeleton keeps
// the sprite as a child. With no skeleton the caller has to add or retain it before the pool
// drains.
SkeletonSprite* SkeletonSprite::adopted(SkeletonSprite* sprite, bool initialised,
                                        skeleton::SkeletonNode* skeleton) {
    if (!initialised) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    if (skeleton)
        skeleton->addChild(sprite);
    return sprite;
}

bool SkeletonSprite::initWithFile(const char* file, skeleton::SkeletonNode* skeleton) {
    engine::Image* image = imageOf(engine(), file, "Invalid filename for sprite");
    return image && initWithImage(*image, wholeOf(*image), skeleton);
}

bool SkeletonSprite::initWithFile(const char* file, const engine::Rect& rect,
                                  skeleton::SkeletonNode* skeleton) {
    engine::Image* image = imageOf(engine(), file, "");
    return image && initWithImage(*image, rect, skeleton);
}

bool SkeletonSprite::initWithImage(engine::Image& image, const engine::Rect& rect,
                                   skeleton::SkeletonNode* skeleton) {
    if (!Sprite::init(&image))
        return false;
    setTextureRect(rect);
    m_skeleton = skeleton;
    scheduleUpdate();
    return true;
}

void SkeletonSprite::AttachBone(const char* name) {
    const skeleton::Bone* bone = m_skeleton && name ? m_skeleton->findBone(name) : nullptr;
    if (!bone) {
        report(engine(), "Argument must be non-NULL, Can not find Bone");
        return;
    }
    m_bone = bone;
}

void SkeletonSprite::AttachBone(const char* name, float x, float y) {
    AttachBone(name);
    SetOffsetPosition(x, y);
}

void SkeletonSprite::AttachBone(const char* name, float x, float y, float scaleX, float scaleY,
                                float rotation) {
    AttachBone(name, x, y);
    SetOffsetScaleX(scaleX);
    SetOffsetScaleY(scaleY);
    SetOffsetRotation(rotation);
}

void SkeletonSprite::ExcludedAnimationInList(const std::string& name) {
    const std::vector<std::string> animations =
        m_skeleton ? m_skeleton->animationNames() : std::vector<std::string>();
    if (std::find(animations.begin(), animations.end(), name) == animations.end())
        report(engine(), "Invalid Animation Name");
    m_excludedAnimations.push_back(name);
}

void SkeletonSprite::update(float /*dt*/) {
    if (!m_bone)
        return;
    m_skeleton->poseWorld();
    if (m_updateScaling) {
        setScaleX(m_bone->worldScaleX() + m_offsetScaleX);
        setScaleY(m_bone->worldScaleY() + m_offsetScaleY);
    }
    if (m_updateRotation)
        setRotation(m_offsetRotation - m_bone->rotation());
    if (m_updatePosition)
        setPosition(m_bone->worldX() + m_offsetX, m_bone->worldY() + m_offsetY);
}
