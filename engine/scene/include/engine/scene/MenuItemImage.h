#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// A button with a normal and a selected image. Its content size is its normal image's; its opacity
// and colour also apply to its images.
class MenuItemImage : public Node {
public:
    using Callback = std::function<void(MenuItemImage*)>;

    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 Callback callback = nullptr);
    // Centres the item on its position; the images and the callback are set after.
    bool init() override;

    // Replaces the normal image (the item holds the sprite); the selected one stays.
    void setNormalImage(Sprite* image);
    void setSelectedImage(Sprite* image);
    [[nodiscard]] Sprite* normalImage() const { return m_normal; }
    [[nodiscard]] Sprite* selectedImage() const { return m_selected; }
    void setCallback(Callback callback) { m_callback = std::move(callback); }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void selected();
    void unselected();
    [[nodiscard]] bool isSelected() const { return m_isSelected; }
    // Runs the callback, as a touch that ends on the item does.
    void activate();

    void setOpacity(uint8_t opacity) override;
    void setColor(Color3 color) override;
    void describe(std::vector<EventField>& fields) const override;

private:
    void replaceImage(Sprite*& slot, Sprite* image);
    void showCurrentImage();

    Sprite* m_normal = nullptr;    // a child
    Sprite* m_selected = nullptr;  // a child
    Callback m_callback;
    bool m_enabled = true;
    bool m_isSelected = false;
};

}  // namespace engine
