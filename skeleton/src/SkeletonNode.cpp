/*
 * Plays a skeleton's animations as a scene node. Both factories go through useData, which sets the
 * atlas, its page images, the animation state and the skeleton; without data there is no skeleton,
 * and update and draw do nothing. update poses the bones, then draw walks the slots in draw order
 * and turns their attachments into triangle meshes, which pass through m_clipper on their way to
 * the draw list.
 */
#include "skeleton/SkeletonNode.h"

#include <algorithm>

#include "SlotClipper.h"
#include "StraightAlphaPage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "skeleton/Atlas.h"
#include "skeleton/AtlasRegion.h"
#include "skeleton/Attachment.h"
#include "skeleton/ClippingAttachment.h"
#include "skeleton/SkeletonJsonReader.h"

namespace skeleton {

namespace {

// Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. The clamp
// comes first because converting a float outside the byte's range is undefined.
uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// Gives up the reference that came with new, so a caller who wants to keep the node must retain it
// or add it to a parent.
SkeletonNode* SkeletonNode::started(SkeletonNode* node) {
    node->scheduleUpdate();
    node->autorelease();
    return node;
}

SkeletonNode* SkeletonNode::createWithFiles(const std::string& jsonFile, const std::string& atlasFile,
                                            float scale) {
    auto* node = new SkeletonNode();
    node->m_ownedAtlas = Atlas::load(atlasFile);
    // The atlas has to be loaded first, as the reader is given it. If either load fails the data
    // stays null, and the caller still gets a node, one that shows nothing.
    if (node->m_ownedAtlas)
        node->m_ownedData = SkeletonJsonReader(node->m_ownedAtlas.get(), scale).read(jsonFile);
    node->useData(node->m_ownedData.get(), node->m_ownedAtlas.get());
    return started(node);
}

// The node does not take ownership here: m_atlas keeps the bare pointer and holdPages reads it
// again later, so the atlas must outlive the node.
SkeletonNode* SkeletonNode::createWithData(const SkeletonData* data, const Atlas* atlas) {
    auto* node = new SkeletonNode();
    node->useData(data, atlas);
    return started(node);
}

SkeletonNode::SkeletonNode() : m_clipper(std::make_unique<SlotClipper>()) {}

SkeletonNode::~SkeletonNode() = default;

void SkeletonNode::useData(const SkeletonData* data, const Atlas* atlas) {
    m_atlas = atlas;
    holdPages();
    m_state = AnimationState(data);
    if (data)
        m_skeleton.emplace(*data);
}

void SkeletonNode::holdPages() {
    m_pageImages.clear();
    // Adds one entry per page, even a null one, because drawSlot looks images up by the region's
    // page number. Without an atlas the list stays empty.
    for (size_t page = 0; m_atlas && page < m_atlas->pages().size(); ++page) {
        engine::Image* image = m_atlas->pageImage(page);
        // Either flag is enough, so setPremultipliedAlpha(false) does not undo what the atlas says
        // of its own page.
        const bool premultiplied = m_atlas->pages()[page].premultipliedAlpha || m_premultipliedAlpha;
        m_pageImages.emplace_back(image && premultiplied ? straightAlphaPage(*image) : image);
    }
}

void SkeletonNode::setPremultipliedAlpha(bool premultiplied) {
    m_premultipliedAlpha = premultiplied;
    // The held images depend on the flag, so they are chosen anew.
    holdPages();
}

bool SkeletonNode::setAnimation(size_t track, const std::string& name, bool loop) {
    return m_state.setAnimation(track, name, loop);
}

bool SkeletonNode::addAnimation(size_t track, const std::string& name, bool loop, float delay) {
    return m_state.addAnimation(track, name, loop, delay);
}

void SkeletonNode::clearTrack(size_t track) {
    m_state.clearTrack(track);
}

void SkeletonNode::clearTracks() {
    m_state.clearTracks();
}

void SkeletonNode::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void SkeletonNode::setBonesToSetupPose() {
    if (!m_skeleton)
        return;
    m_skeleton->setBonesToSetupPose();
    // World transforms follow from the local poses; without this, the bones' world transforms
    // would stay at the old pose until the next update.
    m_skeleton->updateWorldTransform();
}

void SkeletonNode::setSlotsToSetupPose() {
    if (m_skeleton)
        m_skeleton->setSlotsToSetupPose();
}

std::vector<std::string> SkeletonNode::animationNames() const {
    return m_skeleton ? m_skeleton->data().animationNames() : std::vector<std::string>{};
}

std::vector<std::string> SkeletonNode::currentAnimationNames() const {
    return m_state.currentNames();
}

const Bone* SkeletonNode::findBone(const std::string& name) const {
    return m_skeleton ? m_skeleton->findBone(name) : nullptr;
}

void SkeletonNode::update(float dt) {
    if (!m_skeleton)
        return;
    // The order matters: time moves on, the tracks then pose the bones at the new time, and world
    // transforms are worked out from that pose.
    m_state.update(dt);
    m_state.apply(*m_skeleton);
    m_skeleton->updateWorldTransform();
}

void SkeletonNode::draw(engine::DrawList& list, const engine::AffineTransform& world) {
    if (!m_skeleton)
        return;
    // Alpha comes from the node's opacity; the alpha of m_color is not used.
    const Color tint{m_color.r / 255.0f, m_color.g / 255.0f, m_color.b / 255.0f, m_opacity / 255.0f};
    for (size_t index : m_skeleton->drawOrder()) {
        const Slot& slot = m_skeleton->slots()[index];
        if (const auto* clip = dynamic_cast<const ClippingAttachment*>(slot.attachment()))
            startClipping(*clip, slot, world);
        else
            drawSlot(slot, tint, list, world);
        // Told of slots that drew nothing too, since drawSlot may return early: an empty or
        // transparent end slot must still end the clip.
        m_clipper->slotDrawn(slot.data().name);
    }
    // A clip whose end slot was not met would otherwise last into the next frame, where start
    // would ignore the new polygon.
    m_clipper->stop();
}

void SkeletonNode::drawSlot(const Slot& slot, const Color& tint, engine::DrawList& list,
                            const engine::AffineTransform& world) {
    if (!slot.attachment())
        return;
    const Attachment& shown = slot.attachment()->shownBy(slot);
    if (shown.triangles().empty())
        return;
    const Color color = tint * slot.color() * shown.color();
    if (color.a <= 0)
        return;
    // m_scratch is shared by all slots and by startClipping, so its contents hold only until the
    // next call that fills it.
    shown.computeWorldVertices(*m_skeleton, slot, m_scratch);
    engine::TriangleMesh mesh;
    const AtlasRegion* region = shown.region();
    // A missing region or a page number beyond the held images leaves the mesh without an image
    // instead of reading past the list.
    mesh.image = region && region->page < m_pageImages.size() ? m_pageImages[region->page].get() : nullptr;
    mesh.blend = slot.data().blend;
    mesh.indices = shown.triangles();
    const engine::Color4 vertexColor{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    // Vertices and texture coordinates run in parallel, so the attachment needs at least as many
    // uvs as world vertices.
    for (size_t i = 0; i < m_scratch.size(); ++i)
        mesh.vertices.push_back({world.apply(m_scratch[i]), shown.uvs()[i], vertexColor});
    m_clipper->add(std::move(mesh), list);
}

void SkeletonNode::startClipping(const ClippingAttachment& clip, const Slot& slot,
                                 const engine::AffineTransform& world) {
    clip.computeWorldVertices(*m_skeleton, slot, m_scratch);
    // The corners go through the same transform as the mesh vertices in drawSlot, because the
    // clipper compares the two directly.
    for (engine::Vec2& corner : m_scratch)
        corner = world.apply(corner);
    m_clipper->start(m_scratch, clip.endSlot());
}

void SkeletonNode::describe(std::vector<engine::EventField>& fields) const {
    fields.push_back({"animations", currentAnimationNames()});
}

}  // namespace skeleton
