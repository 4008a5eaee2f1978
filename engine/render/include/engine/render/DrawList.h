#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace engine {

class Image;

// How a drawing meets what is below it. Multiply darkens it by the drawing's colour where the drawing
// covers it; screen lightens it by the drawing's colour. A renderer that cannot blend a mode draws it as
// Normal and says so once.
enum class BlendMode { Normal, Additive, Multiply, Screen };

// A rectangle of an image drawn onto the local rectangle (0,0)-(size) and mapped to design space
// (1024x768, y up) by transform. source is in image pixels, origin top-left. A null image draws a
// solid rectangle of color. color.a carries the node's opacity.
struct TexturedQuad {
    const Image* image = nullptr;  // not owned; alive for the frame
    Rect source;
    Size size;
    AffineTransform transform;
    Color4 color;
    BlendMode blend = BlendMode::Normal;
    bool flipX = false;
    bool flipY = false;
};

struct MeshVertex {
    Vec2 position;  // design space
    Vec2 uv;        // 0..1 across the image, v down
    Color4 color;
};

// Triangles already in design space (skeleton attachments, skewed geometry).
struct TriangleMesh {
    const Image* image = nullptr;  // not owned; alive for the frame
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    BlendMode blend = BlendMode::Normal;
};

using DrawCommand = std::variant<TexturedQuad, TriangleMesh>;

// One frame of the node tree as data, in drawing order.
class DrawList {
public:
    DrawList() = default;
    // A list for a picture of area alone (design space): quads that land wholly outside it are left out,
    // so nothing decodes or draws what the picture cannot show. No area: every command is kept.
    explicit DrawList(std::optional<Rect> area) : m_area(area) {}

    void add(DrawCommand command);
    void clear() { m_commands.clear(); }
    [[nodiscard]] const std::vector<DrawCommand>& commands() const { return m_commands; }
    [[nodiscard]] const std::optional<Rect>& area() const { return m_area; }
    // Whether the local rectangle (0,0)-(size) under world lands wholly outside the area: with a pixel to
    // spare, so a renderer, whatever its rounding, would draw nothing of it either.
    [[nodiscard]] bool misses(const AffineTransform& world, Size size) const;

private:
    std::vector<DrawCommand> m_commands;
    std::optional<Rect> m_area;
};

}  // namespace engine
