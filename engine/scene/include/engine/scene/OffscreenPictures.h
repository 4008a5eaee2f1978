#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/services/PngWriter.h"

namespace engine {

class RenderTarget;

// What the render targets of one engine share. The renderer holds one off-screen picture at a time: the
// target that drew it reads it back when first asked for, or before another target draws. One
// asynchronous save is in flight at a time: it takes its target's pixels at the next frame's start, when
// the renderer has long finished drawing them, and a worker thread encodes and writes them. Main thread
// only; the worker touches nothing but the pixels it was given, which nobody changes.
class OffscreenPictures {
public:
    OffscreenPictures();
    ~OffscreenPictures();
    OffscreenPictures(const OffscreenPictures&) = delete;
    OffscreenPictures& operator=(const OffscreenPictures&) = delete;

    // How pictures are written; Synced unless told.
    [[nodiscard]] Durability durability() const { return m_durability; }
    void setDurability(Durability durability) { m_durability = durability; }

    // The target whose picture the renderer still holds, unread; null: none.
    [[nodiscard]] RenderTarget* unread() const { return m_unread; }
    void setUnread(RenderTarget* target) { m_unread = target; }

    // file is saved from target's pixels, taken at the next beginFrame() or finishSave(), as options say;
    // a save still in flight is finished first.
    void startSave(std::string file, RefPtr<RenderTarget> target, PngSaving options);
    // Where a save waits for its pixels: the director calls it at the start of every frame.
    void beginFrame();
    [[nodiscard]] bool isSaving() const { return m_awaitingPixels || m_saving; }
    // Waits for the save in flight, if any. Why the last save failed; empty when it was written (or none
    // was asked for).
    const std::string& finishSave();
    // The save finished and the picture still unread read back: the renderer may go now.
    bool finish();

private:
    struct Picture {
        std::string file;
        int width = 0;
        int height = 0;
        // Shared, not copied: neither side changes it.
        std::shared_ptr<const std::vector<uint8_t>> rgba;
        PngSaving options;
    };

    void launch();
    // Touches the picture only between launch() and the worker's end, which the next launch() waits for.
    void save();

    RenderTarget* m_unread = nullptr;
    std::string m_file;
    PngSaving m_options;
    RefPtr<RenderTarget> m_awaitingPixels;
    Picture m_picture;
    std::thread m_thread;
    std::string m_error;  // the worker's until it ends
    std::atomic<bool> m_saving{false};
    Durability m_durability = Durability::Synced;
};

}  // namespace engine
