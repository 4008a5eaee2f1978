#include "engine/scene/Sprite.h"

#include "engine/scene/SceneContext.h"
#include "engine/services/ImageCache.h"

namespace engine {

Sprite::Sprite() {
    m_anchor = {0.5f, 0.5f};
}

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createAutoreleased<Sprite>(file);
}

Sprite* Sprite::create(const std::string& file, const Rect& textureRect) {
    return createAutoreleased<Sprite>(file, textureRect);
}

Sprite* Sprite::createWithImage(Image* image) {
    return createAutoreleased<Sprite>(image);
}

bool Sprite::init(const std::string& file) {
    setImage(file);
    return Node::init();
}

bool Sprite::init(const std::string& file, const Rect& textureRect) {
    setImage(file);
    setTextureRect(textureRect);
    return Node::init();
}

bool Sprite::init(Image* image) {
    setImage(image);
    return Node::init();
}

void Sprite::setImage(const std::string& file) {
    showImage(file.empty() ? nullptr : context().images().image(file), file);
}

void Sprite::setImage(Image* image) {
    showImage(image, image ? image->name() : std::string());
}

void Sprite::showImage(RefPtr<Image> image, std::string file) {
    m_image = std::move(image);
    m_file = std::move(file);
    if (m_image)
        setTextureRect({0, 0, static_cast<float>(m_image->width()), static_cast<float>(m_image->height())});
    else
        setTextureRect({Vec2(), showsPlaceholder() ? kPlaceholderSize : Size()});
}

void Sprite::setTextureRect(const Rect& rect) {
    m_textureRect = rect;
    setContentSize(rect.size);
}

std::optional<TexturedQuad> Sprite::quad(const AffineTransform& world) const {
    if (!m_image && !showsPlaceholder())
        return std::nullopt;
    const Color3 tint = m_image ? m_color : kPlaceholderColor;
    TexturedQuad quad;
    quad.image = m_image.get();
    quad.source = m_textureRect;
    quad.size = m_contentSize;
    quad.transform = world;
    quad.color = {tint.r, tint.g, tint.b, m_opacity};
    quad.blend = m_blend;
    quad.flipX = m_flippedX;
    quad.flipY = m_flippedY;
    return quad;
}

void Sprite::draw(DrawList& list, const AffineTransform& world) {
    if (auto shown = quad(world))
        list.add(*shown);
}

void Sprite::describe(std::vector<EventField>& fields) const {
    fields.push_back({"image", m_file});
}

}  // namespace engine
