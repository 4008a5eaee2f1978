#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "engine/core/EventHub.h"
#include "engine/core/ReleasePool.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/OffscreenPictures.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/ImageCache.h"
#include "engine/services/SettingsStore.h"

#include "RoundFade.h"

namespace engine {

namespace {

// Pixels a window frame that is not drawn puts into textures: about one full-screen background, some
// milliseconds on a software GL.
constexpr size_t kTextureBytesPerFrame = 4u << 20;

// Scenes are named after what they show: their first child, as the game builds one layer per scene.
std::string sceneName(const Scene& scene) {
    return scene.children().empty() ? scene.typeName() : scene.children().front()->typeName();
}

bool awaitsPixels(const DrawList& list) {
    const std::vector<DrawCommand>& commands = list.commands();
    return std::any_of(commands.begin(), commands.end(), [](const DrawCommand& command) {
        const Image* image = std::visit([](const auto& drawn) { return drawn.image; }, command);
        return image && image->awaitsPixels();
    });
}

}  // namespace

Director::Director(SceneContext& engine) : m_engine(engine) {}

Director::~Director() {
    endAllScenes();
}

// --- scenes ---

void Director::runWithScene(Scene* scene) {
    if (m_running || m_fade || m_pending)
        replaceScene(scene);
    else
        enterScene(RefPtr<Scene>(scene));
}

void Director::replaceScene(Scene* scene) {
    askForChange(scene, std::nullopt);
}

void Director::replaceSceneWithFade(Scene* scene, float duration) {
    askForChange(scene, duration);
}

void Director::askForChange(Scene* scene, std::optional<float> fadeDuration) {
    if (!scene)
        return;
    m_engine.events().emit({"replace",
                            {{"to", sceneName(*scene)},
                             {"transition", std::string(fadeDuration ? "fade" : "none")},
                             {"duration", static_cast<double>(fadeDuration.value_or(0))}}});
    std::optional<SceneChange> replaced =
        std::exchange(m_pending, SceneChange{RefPtr<Scene>(scene), fadeDuration});
    if (replaced && replaced->scene.get() != scene)
        tearDown(std::move(replaced->scene));
}

void Director::applySceneChange(float dt) {
    if (m_fade) {
        if (!m_paused)
            m_fade->advance(dt);
        settleFade();
        if (m_fade)
            return;
    }
    if (!m_pending)
        return;
    SceneChange change = std::move(*m_pending);
    m_pending.reset();
    if (change.fadeDuration) {
        startFade(std::move(change.scene), *change.fadeDuration);
        return;
    }
    tearDown(std::move(m_running));
    enterScene(std::move(change.scene));
}

void Director::startFade(RefPtr<Scene> incoming, float duration) {
    m_engine.input().setDispatchEnabled(false);
    // Frozen, not yet torn down: it is still shown through the first half.
    if (m_running)
        m_running->onExit();
    m_fade = std::make_unique<RoundFade>(std::move(m_running), duration);
    enterScene(std::move(incoming));
    settleFade();
}

void Director::settleFade() {
    if (m_fade->isFirstHalfOver() && m_fade->outgoing()) {
        tearDown(m_fade->takeOutgoing());
        m_fadeTurned = true;
    }
    if (!m_fade->isOver())
        return;
    m_fade.reset();
    m_engine.input().setDispatchEnabled(true);
}

void Director::enterScene(RefPtr<Scene> scene) {
    m_running = std::move(scene);
    m_running->onEnter();
    m_engine.events().emit({"scene", {{"name", sceneName(*m_running)}}});
}

void Director::tearDown(RefPtr<Scene> scene) {
    if (!scene)
        return;
    if (scene->isRunning())
        scene->onExit();
    scene->cleanup();
    m_sceneTornDown = true;
}

void Director::endAllScenes() {
    if (m_pending)
        tearDown(std::exchange(m_pending, std::nullopt)->scene);
    if (m_fade) {
        tearDown(m_fade->takeOutgoing());
        m_fade.reset();
        m_engine.input().setDispatchEnabled(true);
        m_engine.images().releaseDecodes();
    }
    tearDown(std::move(m_running));
}

// --- time ---

std::string Director::runningSceneName() const {
    return m_running ? sceneName(*m_running) : "";
}

void Director::pause() {
    m_paused = true;
    m_engine.store().writePending();
}

void Director::step(float dt) {
    ++m_frameCount;
    m_gameTime += dt;
    m_fadeTurned = false;
    m_engine.offscreenPictures().beginFrame();
    m_engine.images().beginFrame(m_waitsForBackgroundWork);
    m_engine.actions().beginFrame();
    m_engine.scheduler().beginFrame();
    // The pictures the game's code asks for wait for the scene change it may ask for: a scene that fades
    // in is decoded once the outgoing one's textures are gone (the frame after its teardown), not beside
    // them.
    m_engine.images().holdDecodes();
    m_engine.input().deliverPending(m_running.get());
    if (!m_paused) {
        m_engine.actions().step(dt);
        m_engine.scheduler().step(dt);
    }
    applySceneChange(dt);
    if (!(m_fade && m_fade->outgoing()) && !m_fadeTurned)
        m_engine.images().releaseDecodes();
    if (m_drawEachFrame)
        drawNow();
    m_engine.releasePool().drain();
    if (std::exchange(m_sceneTornDown, false)) {
        m_engine.images().removeUnusedImages();
        m_engine.renderer().releaseUndrawnCopies();
    }
    m_engine.renderer().endFrame();
    // Every flush of the frame in one write, after the frame's work and drawing.
    m_engine.store().writePending();
}

// --- space ---

Vec2 Director::convertViewToDesign(Vec2 view) const {
    if (m_frameSize.width <= 0 || m_frameSize.height <= 0)
        return view;
    return {view.x * designSize.width / m_frameSize.width,
            designSize.height - view.y * designSize.height / m_frameSize.height};
}

// --- drawing ---

void Director::setWaitsForBackgroundWork(bool wait) {
    m_waitsForBackgroundWork = wait;
    // Pictures decoded ahead come no faster than a window frame makes their textures, rather than all at
    // once to wait beside them.
    m_engine.images().setDecodeBytesPerFrame(wait ? 0 : kTextureBytesPerFrame);
}

bool Director::drawNow() {
    return draw(m_waitsForBackgroundWork);
}

bool Director::draw(bool wait) {
    DrawList list;
    // A window shows the veil alone as the fade turns: the incoming scene's textures made now would sit
    // beside the outgoing one's, which a software GL frees only with the frame after.
    buildDrawList(list, wait || !m_fadeTurned);
    if (wait)
        m_engine.images().decodeImagesOf(list);
    Renderer& renderer = m_engine.renderer();
    // Textures are made of the pixels there already while the others are still being decoded.
    if (!wait && (!renderer.prepareTextures(list, kTextureBytesPerFrame) || awaitsPixels(list)))
        return false;
    renderer.drawFrame(list);
    // Not a frame later: a new scene's pixels and its textures would be there twice meanwhile.
    m_engine.images().dropPixelsHeldByTextures();
    return true;
}

void Director::buildDrawList(DrawList& list, bool withScene) const {
    Scene* shown = m_fade && m_fade->outgoing() ? m_fade->outgoing() : m_running.get();
    if (shown && withScene)
        shown->visit(list, AffineTransform::identity());
    if (!m_fade)
        return;
    TexturedQuad veil;
    veil.size = designSize;
    veil.color = {0, 0, 0, m_fade->veilOpacity()};
    list.add(veil);
}

}  // namespace engine
