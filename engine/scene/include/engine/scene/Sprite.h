#pragma once

#include <optional>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that shows one image, or a rectangle of it. It holds a reference to its image (images of the
// image cache stay the cache's too). Anchor (0.5, 0.5); content size = the image's or the rectangle's.
// A file the image cache cannot give shows a placeholder rectangle instead; an empty sprite shows nothing.
class Sprite : public Node {
public:
    // Public so that createAutoreleased<T>() can make it; use the factories.
    Sprite();
    static constexpr Size kPlaceholderSize{64, 64};
    static constexpr Color3 kPlaceholderColor{255, 0, 255};

    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& textureRect);
    static Sprite* createWithImage(Image* image);

    using Node::init;
    bool init(const std::string& file);
    bool init(const std::string& file, const Rect& textureRect);
    bool init(Image* image);

    // Both reset the content size and the texture rectangle to the whole new image and keep position,
    // scale, rotation and flips. An empty file name, or a null image, makes the sprite empty.
    void setImage(const std::string& file);
    void setImage(Image* image);
    [[nodiscard]] Image* image() const { return m_image.get(); }
    // The file name the image came from (the image's name when set by image); empty for an empty sprite.
    [[nodiscard]] const std::string& file() const { return m_file; }
    [[nodiscard]] bool showsPlaceholder() const { return !m_image && !m_file.empty(); }

    // In image pixels, origin top-left; the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    [[nodiscard]] Rect textureRect() const { return m_textureRect; }

    // Mirror the drawing only; the content size and bounding box stay.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    [[nodiscard]] bool isFlippedX() const { return m_flippedX; }
    [[nodiscard]] bool isFlippedY() const { return m_flippedY; }

    void setBlendMode(BlendMode blend) { m_blend = blend; }
    [[nodiscard]] BlendMode blendMode() const { return m_blend; }

    void draw(DrawList& list, const AffineTransform& world) override;
    void describe(std::vector<EventField>& fields) const override;

protected:
    // What draw() emits; nothing for an empty sprite.
    [[nodiscard]] std::optional<TexturedQuad> quad(const AffineTransform& world) const;

private:
    void showImage(RefPtr<Image> image, std::string file);

    RefPtr<Image> m_image;
    std::string m_file;
    Rect m_textureRect;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendMode m_blend = BlendMode::Normal;
};

}  // namespace engine
