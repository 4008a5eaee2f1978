#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class MenuItemImage;
struct Touch;

// A node whose children are menu items. It claims and swallows a touch that begins on an enabled item
// while the menu and all its ancestors are visible; the item's callback runs when that touch ends on it.
class Menu : public Node {
public:
    static Menu* create(const std::vector<MenuItemImage*>& items = {});
    // Starts listening for touches; the items are added after.
    bool init() override;

    void addItem(MenuItemImage* item, int localZOrder = 0, int tag = -1);
    // Side by side, centred on the menu's origin, padding points between neighbours.
    void alignItemsHorizontallyWithPadding(float padding);
    // A touch in progress is let go: the menu hears no more of it once it stops running.
    void onExit() override;

private:
    [[nodiscard]] bool isShownWithAncestors() const;
    [[nodiscard]] MenuItemImage* itemAt(const Touch& touch) const;
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    void forgetTrackedItem();

    RefPtr<MenuItemImage> m_trackedItem;  // the item the claimed touch began on
};

}  // namespace engine
