#include "engine/scene/Menu.h"

#include "engine/input/TouchListener.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/SceneContext.h"

namespace engine {

Menu* Menu::create(const std::vector<MenuItemImage*>& items) {
    Menu* menu = createAutoreleased<Menu>();
    if (menu)
        for (MenuItemImage* item : items)
            menu->addItem(item);
    return menu;
}

bool Menu::init() {
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
    context().input().addTouchListener(listener, this);
    return true;
}

void Menu::addItem(MenuItemImage* item, int localZOrder, int tag) {
    addChild(item, localZOrder, tag == -1 ? item->tag() : tag);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : children())
        width += child->contentSize().width * child->scaleX() + padding;
    float x = -width / 2;
    for (Node* child : children()) {
        const float childWidth = child->contentSize().width * child->scaleX();
        child->setPosition({x + childWidth / 2, 0});
        x += childWidth + padding;
    }
}

bool Menu::isShownWithAncestors() const {
    for (const Node* node = this; node; node = node->parent())
        if (!node->isVisible())
            return false;
    return true;
}

MenuItemImage* Menu::itemAt(const Touch& touch) const {
    const AffineTransform toWorld = nodeToWorldTransform();
    // Shrunk to nothing, it covers no touch, though every touch would map onto its origin.
    if (!toWorld.isInvertible())
        return nullptr;
    const Vec2 point = toWorld.inverted().apply(touch.location);
    const std::vector<Node*> order = childrenInDrawOrder();
    for (auto child = order.rbegin(); child != order.rend(); ++child) {
        auto* item = dynamic_cast<MenuItemImage*>(*child);
        if (item && item->isVisible() && item->isEnabled() && item->boundingBox().containsPoint(point))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (m_trackedItem || !isRunning() || !isShownWithAncestors())
        return false;
    m_trackedItem = itemAt(*touch);
    if (!m_trackedItem)
        return false;
    m_trackedItem->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!m_trackedItem)
        return;
    if (itemAt(*touch) == m_trackedItem.get())
        m_trackedItem->selected();
    else
        m_trackedItem->unselected();
}

void Menu::onTouchEnded(Touch* touch) {
    RefPtr<MenuItemImage> item = std::move(m_trackedItem);
    if (!item)
        return;
    item->unselected();
    if (itemAt(*touch) == item.get())
        item->activate();
}

void Menu::onTouchCancelled(Touch*) {
    forgetTrackedItem();
}

void Menu::onExit() {
    forgetTrackedItem();
    Node::onExit();
}

void Menu::forgetTrackedItem() {
    if (m_trackedItem)
        m_trackedItem->unselected();
    m_trackedItem.reset();
}

}  // namespace engine
