#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Size.h"
#include "engine/render/ForwardingRenderer.h"
#include "runner/DrawRecording.h"

namespace runner {

// Passes everything on to the renderer it wraps and writes down what it is asked to draw (DrawRecording):
// the lists as the engine hands them over, before any of the backend's own savings, and now and then the
// picture the wrapped renderer drew, for a replay to be compared with. Made only for --record-draws: the
// game without it draws straight through its renderer. A file that can no longer be written ends the
// recording with a warning; the game goes on.
class DrawRecorder : public engine::ForwardingRenderer {
public:
    // Every this many screen frames, the picture drawn is kept too.
    static constexpr uint64_t kPictureEvery = 300;

    // Null, with one line in error, when the file cannot be written.
    static std::unique_ptr<DrawRecorder> open(const std::string& file, engine::Size designSize,
                                              std::unique_ptr<engine::Renderer> drawer, std::string& error);

    void drawFrame(const engine::DrawList& list) override;
    bool drawOffscreen(const engine::DrawList& list, int width, int height) override;
    std::vector<uint8_t> readOffscreen() override;
    bool prepareTextures(const engine::DrawList& list, size_t byteBudget) override;
    void endFrame() override;

private:
    DrawRecorder(std::ofstream out, std::string file, engine::Size designSize,
                 std::unique_ptr<engine::Renderer> drawer);

    // The images of list not written yet that have their pixels now (later they may not).
    void writeTextures(const engine::DrawList& list);
    void writeList(DrawRecording::Tag tag, const engine::DrawList& list, engine::Size designSize);
    void writePicture();
    void writeDraw(const DrawRecording::Draw& draw);
    void writePacked(const DrawRecording::Packed& packed);
    // Its index among the textures written; kNoTexture for none, and also when it was never seen with
    // pixels (the backend cannot draw it either: the draw is left out).
    [[nodiscard]] int32_t textureOf(const engine::Image* image) const;
    template <typename Value>
    void write(const Value& value) {
        m_out.write(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void checkWritten();

    std::ofstream m_out;
    std::string m_file;
    engine::Size m_designSize;
    std::unordered_map<uint64_t, int32_t> m_textures;  // by image id
    uint64_t m_screenFrames = 0;
    bool m_failed = false;
};

}  // namespace runner
