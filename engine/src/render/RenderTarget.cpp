#include "engine/render/RenderTarget.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/EventHub.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/services/FileLookup.h"
#include "engine/services/ImageCache.h"
#include "engine/services/PngWriter.h"

namespace engine {

namespace {

// The one save in flight. Kept apart from any target, which the release pool may drop at the end of the
// frame that asked for the save; its destructor, run when the program exits, waits for the worker.
class PendingSave {
public:
    ~PendingSave() { finish(); }

    // rgba is shared, not copied: neither side changes it.
    void start(std::string file, int width, int height, std::shared_ptr<const std::vector<uint8_t>> rgba) {
        finish();
        m_picture = {std::move(file), width, height, std::move(rgba)};
        m_saving = true;
        try {
            m_thread = std::thread([this] { save(); });
        } catch (const std::system_error&) {
            // No thread to be had (a browser page has none, a process may be at its limit): save it now.
            save();
        }
    }
    [[nodiscard]] bool isSaving() const { return m_saving; }
    bool finish() {
        if (m_thread.joinable())
            m_thread.join();
        return m_succeeded;
    }

private:
    struct Picture {
        std::string file;
        int width = 0;
        int height = 0;
        std::shared_ptr<const std::vector<uint8_t>> rgba;
    };

    // Touches the picture only between start() and the worker's end, which the next start() waits for.
    void save() {
        m_succeeded =
            PngWriter::savePngAtomically(m_picture.file, m_picture.width, m_picture.height, *m_picture.rgba);
        m_picture = {};
        m_saving = false;
    }

    Picture m_picture;
    std::thread m_thread;
    std::atomic<bool> m_succeeded{true};
    std::atomic<bool> m_saving{false};
};

PendingSave& pendingSave() {
    static PendingSave save;
    return save;
}

}  // namespace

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

void RenderTarget::render(Node& node) {
    // A picture is taken whole, even in a window, whose frames otherwise never wait for images.
    Engine::current().images().finishDecoding();
    DrawList list;
    node.visit(list, AffineTransform::identity());
    m_pixels = std::make_shared<const std::vector<uint8_t>>(
        Engine::current().renderer().drawOffscreen(list, m_width, m_height));
}

std::string RenderTarget::resolvedPath(const std::string& path) const {
    if (std::filesystem::path(path).is_absolute())
        return path;
    return Engine::current().files().writablePath(path);
}

bool RenderTarget::saveToFile(const std::string& path) {
    const std::string file = resolvedPath(path);
    announce(file);
    return PngWriter::savePngAtomically(file, m_width, m_height, *m_pixels);
}

void RenderTarget::saveToFileAsync(const std::string& path) {
    const std::string file = resolvedPath(path);
    announce(file);
    pendingSave().start(file, m_width, m_height, m_pixels);
}

bool RenderTarget::finishPendingSave() {
    return pendingSave().finish();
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
