#pragma once

#include <memory>
#include <utility>

#include "engine/render/ForwardingRenderer.h"

namespace soak {

// Every frame's draw list is built and handed over, but only pictures (and off-screen captures, such as
// the share button's) are put into pixels, as in a headless run of the runner: drawing every frame in
// software would slow the play down many times over.
class PictureRenderer : public engine::ForwardingRenderer {
public:
    // Null when the software renderer cannot open.
    static std::unique_ptr<PictureRenderer> open(int width, int height);

    // The frames drawn while this is on are drawn in full.
    void setTakingPicture(bool taking) { m_takingPicture = taking; }

    // The rest, textures among them (kept as the game's are), is the software renderer's.
    void drawFrame(const engine::DrawList& list) override;

private:
    explicit PictureRenderer(std::unique_ptr<engine::Renderer> pixels)
        : ForwardingRenderer(std::move(pixels)) {}

    bool m_takingPicture = false;
};

}  // namespace soak
