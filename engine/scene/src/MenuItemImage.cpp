#include "engine/scene/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
    MenuItemImage* item = createAutoreleased<MenuItemImage>();
    if (item) {
        item->setCallback(std::move(callback));
        item->setNormalImage(Sprite::create(normalFile));
        item->setSelectedImage(Sprite::create(selectedFile));
    }
    return item;
}

bool MenuItemImage::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void MenuItemImage::replaceImage(Sprite*& slot, Sprite* image) {
    if (slot)
        removeChild(slot, true);
    slot = image;
    if (!image)
        return;
    image->setAnchorPoint({0, 0});
    image->setPosition({0, 0});
    image->setOpacity(opacity());
    image->setColor(color());
    addChild(image);
    showCurrentImage();
}

void MenuItemImage::setNormalImage(Sprite* image) {
    replaceImage(m_normal, image);
    if (m_normal)
        setContentSize(m_normal->contentSize());
}

void MenuItemImage::setSelectedImage(Sprite* image) {
    replaceImage(m_selected, image);
}

void MenuItemImage::showCurrentImage() {
    const bool showSelected = m_isSelected && m_selected;
    if (m_normal)
        m_normal->setVisible(!showSelected);
    if (m_selected)
        m_selected->setVisible(showSelected);
}

void MenuItemImage::selected() {
    m_isSelected = true;
    showCurrentImage();
}

void MenuItemImage::unselected() {
    m_isSelected = false;
    showCurrentImage();
}

void MenuItemImage::activate() {
    if (m_enabled && m_callback) {
        // The callback may drop the last other reference to this item (a scene change, a removal).
        RefPtr<MenuItemImage> keepAlive = this;
        m_callback(this);
    }
}

void MenuItemImage::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Sprite* image : {m_normal, m_selected})
        if (image)
            image->setOpacity(opacity);
}

void MenuItemImage::setColor(Color3 color) {
    Node::setColor(color);
    for (Sprite* image : {m_normal, m_selected})
        if (image)
            image->setColor(color);
}

void MenuItemImage::describe(std::vector<EventField>& fields) const {
    fields.push_back({"enabled", m_enabled});
    if (m_normal)
        m_normal->describe(fields);
}

}  // namespace engine
