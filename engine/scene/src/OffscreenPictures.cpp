#include "engine/scene/OffscreenPictures.h"

#include <system_error>

#include "engine/scene/RenderTarget.h"
#include "engine/services/PngWriter.h"

namespace engine {

OffscreenPictures::OffscreenPictures() = default;

OffscreenPictures::~OffscreenPictures() {
    finishSave();
}

void OffscreenPictures::startSave(std::string file, RefPtr<RenderTarget> target, PngSaving options) {
    finishSave();
    m_file = std::move(file);
    m_options = options;
    m_awaitingPixels = std::move(target);
}

void OffscreenPictures::beginFrame() {
    if (m_awaitingPixels)
        launch();
}

const std::string& OffscreenPictures::finishSave() {
    beginFrame();
    if (m_thread.joinable())
        m_thread.join();
    return m_error;
}

bool OffscreenPictures::finish() {
    const bool saved = finishSave().empty();
    if (m_unread)
        m_unread->readPixels();
    return saved;
}

void OffscreenPictures::launch() {
    const RefPtr<RenderTarget> target = std::move(m_awaitingPixels);
    m_picture = {std::move(m_file), target->width(), target->height(), target->readPixels(), m_options};
    m_saving = true;
    try {
        m_thread = std::thread([this] { save(); });
    } catch (const std::system_error&) {
        // No thread to be had (a browser page has none, a process may be at its limit): save it now.
        save();
    }
}

void OffscreenPictures::save() {
    m_error.clear();
    PngWriter::savePngAtomically(m_picture.file, m_picture.width, m_picture.height, *m_picture.rgba, m_error,
                                 m_picture.options);
    m_picture = {};
    m_saving = false;
}

}  // namespace engine
