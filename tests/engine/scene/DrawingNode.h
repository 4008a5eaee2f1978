#pragma once

#include <functional>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine::testing {

// Draws one solid quad whose red channel is its id and whose alpha is its opacity.
class DrawingNode : public Node {
public:
    static DrawingNode* create(uint8_t id) {
        auto* node = createAutoreleased<DrawingNode>();
        node->m_id = id;
        return node;
    }
    void draw(DrawList& list, const AffineTransform& world) override {
        TexturedQuad quad;
        quad.transform = world;
        quad.color = {m_id, 0, 0, opacity()};
        list.add(quad);
        if (onDraw)
            onDraw();
    }
    std::function<void()> onDraw;

private:
    uint8_t m_id = 0;
};

}  // namespace engine::testing
