#include "engine/scene/RenderTarget.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/EventHub.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/services/FileLookup.h"
#include "engine/services/ImageCache.h"
#include "engine/services/PngWriter.h"

namespace engine {

namespace {

// The target whose picture the renderer still holds, unread.
RenderTarget* g_unread = nullptr;

}  // namespace

// The one save in flight. Kept apart from any target, which the release pool may drop at the end of the
// frame that asked for the save; its destructor, run when the program exits, waits for the worker.
class RenderTarget::PendingSave {
public:
    ~PendingSave() { finish(); }

    // The pixels are taken at the next frame's start (or at a finish before it).
    void start(std::string file, RefPtr<RenderTarget> target) {
        finish();
        m_file = std::move(file);
        m_awaitingPixels = std::move(target);
    }
    void beginFrame() {
        if (m_awaitingPixels)
            launch();
    }
    [[nodiscard]] bool isSaving() const { return m_awaitingPixels || m_saving; }
    bool finish() {
        beginFrame();
        if (m_thread.joinable())
            m_thread.join();
        return m_succeeded;
    }

private:
    struct Picture {
        std::string file;
        int width = 0;
        int height = 0;
        // Shared, not copied: neither side changes it.
        std::shared_ptr<const std::vector<uint8_t>> rgba;
    };

    void launch() {
        const RefPtr<RenderTarget> target = std::move(m_awaitingPixels);
        m_picture = {std::move(m_file), target->m_width, target->m_height, target->readPixels()};
        m_saving = true;
        try {
            m_thread = std::thread([this] { save(); });
        } catch (const std::system_error&) {
            // No thread to be had (a browser page has none, a process may be at its limit): save it now.
            save();
        }
    }

    // Touches the picture only between launch() and the worker's end, which the next launch() waits for.
    void save() {
        m_succeeded =
            PngWriter::savePngAtomically(m_picture.file, m_picture.width, m_picture.height, *m_picture.rgba);
        m_picture = {};
        m_saving = false;
    }

    std::string m_file;
    RefPtr<RenderTarget> m_awaitingPixels;
    Picture m_picture;
    std::thread m_thread;
    std::atomic<bool> m_succeeded{true};
    std::atomic<bool> m_saving{false};
};

RenderTarget::PendingSave& RenderTarget::pendingSave() {
    static PendingSave save;
    return save;
}

RenderTarget* RenderTarget::create(int width, int height) {
    return createAutoreleased<RenderTarget>(width, height);
}

bool RenderTarget::init(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    m_width = width;
    m_height = height;
    return true;
}

RenderTarget::~RenderTarget() {
    if (g_unread == this)
        g_unread = nullptr;
}

void RenderTarget::render(Node& node) {
    // A picture is taken whole, even in a window, whose frames otherwise never wait for images.
    Engine::current().images().finishDecoding();
    // The renderer holds one picture: one not read yet is read before it is drawn over.
    if (g_unread && g_unread != this)
        g_unread->readPixels();
    DrawList list;
    node.visit(list, AffineTransform::identity());
    m_pixels = std::make_shared<const std::vector<uint8_t>>();
    g_unread = Engine::current().renderer().drawOffscreen(list, m_width, m_height) ? this : nullptr;
}

std::shared_ptr<const std::vector<uint8_t>> RenderTarget::readPixels() {
    if (g_unread == this && Engine::hasCurrent()) {
        g_unread = nullptr;
        m_pixels = std::make_shared<const std::vector<uint8_t>>(Engine::current().renderer().readOffscreen());
    }
    return m_pixels;
}

std::string RenderTarget::resolvedPath(const std::string& path) const {
    if (std::filesystem::path(path).is_absolute())
        return path;
    return Engine::current().files().writablePath(path);
}

bool RenderTarget::saveToFile(const std::string& path) {
    const std::string file = resolvedPath(path);
    announce(file);
    return PngWriter::savePngAtomically(file, m_width, m_height, *readPixels());
}

void RenderTarget::saveToFileAsync(const std::string& path) {
    const std::string file = resolvedPath(path);
    announce(file);
    pendingSave().start(file, RefPtr<RenderTarget>(this));
}

void RenderTarget::beginFrame() {
    pendingSave().beginFrame();
}

bool RenderTarget::finishPendingSave() {
    const bool saved = pendingSave().finish();
    // Nothing is left in the renderer, which may be about to go.
    if (g_unread)
        g_unread->readPixels();
    return saved;
}

bool RenderTarget::isSaveFinished() {
    if (pendingSave().isSaving() && !Engine::current().director().waitsForBackgroundWork())
        return false;
    pendingSave().finish();
    return true;
}

void RenderTarget::announce(const std::string& file) {
    Engine::current().events().emit({"capture", {{"file", file}}});
}

}  // namespace engine
