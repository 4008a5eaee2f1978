#include "engine/scene/RenderTarget.h"

#include <filesystem>
#include <memory>

#include "engine/core/EventHub.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/OffscreenPictures.h"
#include "engine/scene/SceneContext.h"
#include "engine/services/FileLookup.h"
#include "engine/services/ImageCache.h"
#include "engine/services/PngWriter.h"

namespace engine {

namespace {

// The cores of a small machine.
constexpr unsigned kWaitedSaveThreads = 2;

}  // namespace

RenderTarget* RenderTarget::create(int width, int height) {
    return createAutoreleased<RenderTarget>(width, height);
}

RenderTarget::RenderTarget() : m_engine(SceneContext::current()) {}

bool RenderTarget::init(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    m_width = width;
    m_height = height;
    return true;
}

// An engine that has begun to go reads what its renderer holds first, and holds no target after.
RenderTarget::~RenderTarget() {
    if (m_engine.isOpen() && m_engine.offscreenPictures().unread() == this)
        m_engine.offscreenPictures().setUnread(nullptr);
}

void RenderTarget::render(Node& node) {
    // The renderer holds one picture: one not read yet is read before it is drawn over.
    OffscreenPictures& pictures = m_engine.offscreenPictures();
    if (pictures.unread() && pictures.unread() != this)
        pictures.unread()->readPixels();
    DrawList list(Rect(0, 0, static_cast<float>(m_width), static_cast<float>(m_height)));
    node.visit(list, AffineTransform::identity());
    // A picture is taken whole, even in a window, whose frames otherwise never wait for images.
    m_engine.images().decodeImagesOf(list);
    m_pixels = std::make_shared<const std::vector<uint8_t>>();
    pictures.setUnread(m_engine.renderer().drawOffscreen(list, m_width, m_height) ? this : nullptr);
}

std::shared_ptr<const std::vector<uint8_t>> RenderTarget::readPixels() {
    if (m_engine.isOpen() && m_engine.offscreenPictures().unread() == this) {
        m_engine.offscreenPictures().setUnread(nullptr);
        m_pixels = std::make_shared<const std::vector<uint8_t>>(m_engine.renderer().readOffscreen());
    }
    return m_pixels;
}

std::string RenderTarget::resolvedPath(const std::string& path) const {
    if (std::filesystem::path(path).is_absolute())
        return path;
    return m_engine.files().writablePath(path);
}

bool RenderTarget::saveToFile(const std::string& path, std::string& error) {
    const std::string file = resolvedPath(path);
    announce(file);
    return PngWriter::savePngAtomically(file, m_width, m_height, *readPixels(), error, saving());
}

void RenderTarget::saveToFileAsync(const std::string& path) {
    const std::string file = resolvedPath(path);
    announce(file);
    m_engine.offscreenPictures().startSave(file, RefPtr<RenderTarget>(this), saving());
}

void RenderTarget::beginFrame() {
    SceneContext::current().offscreenPictures().beginFrame();
}

bool RenderTarget::finishPendingSave() {
    return SceneContext::current().offscreenPictures().finish();
}

std::string RenderTarget::lastSaveError() {
    return SceneContext::current().offscreenPictures().finishSave();
}

bool RenderTarget::isSaveFinished() {
    SceneContext& engine = SceneContext::current();
    if (engine.offscreenPictures().isSaving() && !engine.director().waitsForBackgroundWork())
        return false;
    engine.offscreenPictures().finishSave();
    return true;
}

PngSaving RenderTarget::saving() const {
    // A window's frames go on beside one thread.
    const unsigned threads = m_engine.director().waitsForBackgroundWork() ? kWaitedSaveThreads : 1;
    return {m_engine.offscreenPictures().durability(), threads};
}

void RenderTarget::announce(const std::string& file) {
    m_engine.events().emit({"capture", {{"file", file}}});
}

}  // namespace engine
