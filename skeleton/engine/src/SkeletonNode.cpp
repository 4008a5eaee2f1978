#include "skeleton/SkeletonNode.h"

#include <algorithm>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "skeleton/Atlas.h"
#include "skeleton/AtlasRegion.h"
#include "skeleton/Attachment.h"
#include "skeleton/ClippingAttachment.h"

namespace skeleton {

namespace {

uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

engine::BlendMode engineBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Normal:
            return engine::BlendMode::Normal;
        case BlendMode::Additive:
            return engine::BlendMode::Additive;
        case BlendMode::Multiply:
            return engine::BlendMode::Multiply;
        case BlendMode::Screen:
            return engine::BlendMode::Screen;
    }
    return engine::BlendMode::Normal;
}

engine::Vec2 engineVec(Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

SkeletonNode* SkeletonNode::started(SkeletonNode* node) {
    node->scheduleUpdate();
    node->autorelease();
    return node;
}

SkeletonNode* SkeletonNode::createWithFiles(const std::string& jsonFile, const std::string& atlasFile,
                                            float scale, PageAlpha pages) {
    auto* node = new SkeletonNode();
    node->m_ownedAtlas = node->m_assets.loadAtlas(atlasFile, pages);
    if (node->m_ownedAtlas)
        node->m_ownedData = node->m_assets.readSkeleton(jsonFile, node->m_ownedAtlas.get(), scale);
    node->useData(node->m_ownedData.get(), node->m_ownedAtlas.get());
    return started(node);
}

SkeletonNode* SkeletonNode::createWithData(const SkeletonData* data, const Atlas* atlas) {
    auto* node = new SkeletonNode();
    node->useData(data, atlas);
    return started(node);
}

SkeletonNode::SkeletonNode() : m_assets(engine()) {}

SkeletonNode::~SkeletonNode() = default;

void SkeletonNode::useData(const SkeletonData* data, const Atlas* atlas) {
    m_atlas = atlas;
    holdPages();
    m_state = AnimationState(data, &m_assets.log());
    if (data)
        m_skeleton.emplace(*data);
}

void SkeletonNode::holdPages() {
    m_pageImages.clear();
    m_darkPages.clear();
    for (size_t page = 0; m_atlas && page < m_atlas->pages().size(); ++page) {
        const AtlasPage& shown = m_atlas->pages()[page];
        m_pageImages.emplace_back(
            m_assets.pages().image(shown, shown.premultipliedAlpha || m_premultipliedAlpha));
    }
    m_darkPages.resize(m_pageImages.size());
}

void SkeletonNode::setPremultipliedAlpha(bool premultiplied) {
    m_premultipliedAlpha = premultiplied;
    holdPages();
}

bool SkeletonNode::setAnimation(size_t track, const std::string& name, bool loop) {
    return m_state.setAnimation(track, name, loop);
}

bool SkeletonNode::addAnimation(size_t track, const std::string& name, bool loop, float delay) {
    return m_state.addAnimation(track, name, loop, delay);
}

void SkeletonNode::setDefaultMix(float seconds) {
    m_state.setDefaultMix(seconds);
}

bool SkeletonNode::setMix(const std::string& from, const std::string& to, float seconds) {
    return m_state.setMix(from, to, seconds);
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
    m_skeleton->updateWorldTransform();
    m_worldBehind = false;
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
    poseWorld();
    return m_skeleton ? m_skeleton->findBone(name) : nullptr;
}

// The world transforms are a cache of the pose, which is the node's state.
void SkeletonNode::poseWorld() const {
    if (!std::exchange(m_worldBehind, false) || !m_skeleton)
        return;
    const_cast<Skeleton&>(*m_skeleton).updateWorldTransform();
}

Skeleton* SkeletonNode::skeleton() {
    poseWorld();
    return m_skeleton ? &*m_skeleton : nullptr;
}

const Skeleton* SkeletonNode::skeleton() const {
    poseWorld();
    return m_skeleton ? &*m_skeleton : nullptr;
}

void SkeletonNode::update(float dt) {
    if (!m_skeleton)
        return;
    m_state.update(dt);
    m_state.apply(*m_skeleton);
    m_worldBehind = true;
}

void SkeletonNode::draw(engine::DrawList& list, const engine::AffineTransform& world) {
    if (!m_skeleton)
        return;
    poseWorld();
    const Color tint{m_color.r / 255.0f, m_color.g / 255.0f, m_color.b / 255.0f, m_opacity / 255.0f};
    for (size_t index : m_skeleton->drawOrder()) {
        const Slot& slot = m_skeleton->slots()[index];
        if (const ClippingAttachment* clip = m_clips.enter(slot))
            startClipping(*clip, slot, world);
        else
            drawSlot(slot, tint, list, world);
        if (m_clips.leave(slot))
            m_clipper.stop();
    }
    m_clips.reset();
    m_clipper.stop();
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
    const AtlasRegion* region = shown.region();
    const engine::Image* image = region ? pageImage(region->page) : nullptr;
    // The page's "missing" event told the story when the atlas was read.
    if (region && !image)
        return;
    const engine::Image* darkImage = region ? darkPage(slot, region->page) : nullptr;
    shown.computeWorldVertices(m_skeleton->bones(), slot, m_scratch);
    const engine::Color4 vertexColor{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    if (!m_clipper.isClipping()) {
        engine::TriangleMesh mesh{image, {}, shown.triangles(), engineBlend(slot.data().blend)};
        for (size_t i = 0; i < m_scratch.size(); ++i)
            mesh.vertices.push_back(
                {world.apply(engineVec(m_scratch[i])), engineVec(shown.uvs()[i]), vertexColor});
        addPasses(std::move(mesh), darkImage, slot, list);
        return;
    }
    placeScratch(world);
    for (ClippedMesh& clipped : m_clipper.clip(m_scratch, shown.uvs(), shown.triangles())) {
        engine::TriangleMesh mesh{image, {}, std::move(clipped.indices), engineBlend(slot.data().blend)};
        mesh.vertices.reserve(clipped.vertices.size());
        for (const TexturedVertex& vertex : clipped.vertices)
            mesh.vertices.push_back({engineVec(vertex.position), engineVec(vertex.uv), vertexColor});
        addPasses(std::move(mesh), darkImage, slot, list);
    }
}

const engine::Image* SkeletonNode::pageImage(size_t page) const {
    return page < m_pageImages.size() ? m_pageImages[page].get() : nullptr;
}

const engine::Image* SkeletonNode::darkPage(const Slot& slot, size_t page) {
    const std::optional<Color>& dark = slot.dark();
    const BlendMode blend = slot.data().blend;
    if (!dark || (dark->r <= 0 && dark->g <= 0 && dark->b <= 0) ||
        (blend != BlendMode::Normal && blend != BlendMode::Additive))
        return nullptr;
    if (!m_darkPages[page])
        m_darkPages[page] = m_assets.pages().invertedCopy(*m_pageImages[page]);
    return m_darkPages[page].get();
}

// The dark pass is drawn after the light one, adding, so that what shows is light * colour + dark *
// (1 - colour) at the light pass's alpha.
void SkeletonNode::addPasses(engine::TriangleMesh mesh, const engine::Image* darkImage, const Slot& slot,
                             engine::DrawList& list) {
    if (!darkImage) {
        list.add(std::move(mesh));
        return;
    }
    engine::TriangleMesh dark = mesh;
    dark.image = darkImage;
    dark.blend = engine::BlendMode::Additive;
    const Color& colour = *slot.dark();
    for (engine::MeshVertex& vertex : dark.vertices)
        vertex.color = {toByte(colour.r), toByte(colour.g), toByte(colour.b), vertex.color.a};
    list.add(std::move(mesh));
    list.add(std::move(dark));
}

void SkeletonNode::startClipping(const ClippingAttachment& clip, const Slot& slot,
                                 const engine::AffineTransform& world) {
    clip.computeWorldVertices(m_skeleton->bones(), slot, m_scratch);
    placeScratch(world);
    m_clipper.start(m_scratch);
}

void SkeletonNode::placeScratch(const engine::AffineTransform& world) {
    for (Vec2& point : m_scratch) {
        const engine::Vec2 placed = world.apply(engineVec(point));
        point = {placed.x, placed.y};
    }
}

void SkeletonNode::describe(std::vector<engine::EventField>& fields) const {
    fields.push_back({"animations", currentAnimationNames()});
}

}  // namespace skeleton
