#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/services/PngWriter.h"

namespace engine {

class Node;
class SceneContext;

// An off-screen picture of a given size that a node and its subtree are drawn into, through the engine's
// renderer, and that is saved as PNG with alpha. The picture's design space is (0,0)-(width,height).
// Its pixels are read back from the renderer when first asked for, or when another target is drawn
// (OffscreenPictures). Saving never shows a reader half a file. Main thread only.
class RenderTarget : public Ref {
public:
    static RenderTarget* create(int width, int height);
    // Of the current engine.
    RenderTarget();
    bool init(int width, int height);
    ~RenderTarget() override;

    // Replaces the picture with node and its subtree over transparency, each with its own transform, as
    // the running scene would draw them. Empty when the renderer draws nothing (NullRenderer).
    void render(Node& node);
    [[nodiscard]] const std::vector<uint8_t>& pixels() { return *readPixels(); }
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }

    // A relative path is taken in the writable folder; the file written. Both save forms emit
    // "capture" {"file"} when asked.
    [[nodiscard]] std::string resolvedPath(const std::string& path) const;
    // Encodes and writes now (some milliseconds for the window size). False, with the reason in error,
    // when the file could not be written; the old file is then as it was.
    bool saveToFile(const std::string& path, std::string& error);
    // Encodes and writes on a worker thread, so no frame waits; a save still in flight is finished first.
    // The pixels are read at the start of the next frame, when the renderer has long finished drawing
    // them.
    void saveToFileAsync(const std::string& path);
    // These three act on the current engine's save. Where a save waits for its pixels: the director does
    // it at the start of every frame.
    static void beginFrame();
    // Waits for the save in flight, if any. False when the last asynchronous save failed. The last one
    // is also finished when the engine goes.
    static bool finishPendingSave();
    // Why the last asynchronous save failed (a full or read-only folder, a folder in the file's place);
    // empty when it was written or none was asked for. Waits for the save in flight, if any.
    [[nodiscard]] static std::string lastSaveError();
    // True when no save is in flight. Where the director waits for background work (headless runs,
    // tests) this waits for the save, so that the answer is always true there and comes at the same frame
    // every time; in a window it never waits.
    [[nodiscard]] static bool isSaveFinished();

private:
    friend class OffscreenPictures;

    void announce(const std::string& file);
    // How the picture is written: on both cores where the frames wait for the file anyway.
    [[nodiscard]] PngSaving saving() const;
    // The picture, read back first when the renderer still holds it.
    std::shared_ptr<const std::vector<uint8_t>> readPixels();

    SceneContext& m_engine;
    int m_width = 0;
    int m_height = 0;
    // Replaced whole by each read, never changed: an asynchronous save reads it as it is.
    std::shared_ptr<const std::vector<uint8_t>> m_pixels = std::make_shared<const std::vector<uint8_t>>();
};

}  // namespace engine
