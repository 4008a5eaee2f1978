#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Vec2.h"
#include "levels/common/LevelServices.h"
#include "levels/dressup/Outfit.h"

namespace engine {
class Sprite;
}
class ParticleSetup;
class TouchLock;
struct CharacterRig;

// The dress-up's left-hand panel: dress, cap and goggles buttons slide in, the chosen category's three
// thumbnails fly into a second panel, and a tapped thumbnail sends its item flying from the finger to the
// pet, or takes it off when the pet wears it already. Its nodes are children of the dress-up layer, which
// owns them, as it owns this wardrobe; its timers are the layer's.
class Wardrobe {
public:
    // Builds the panels, buttons and thumbnails of the pet, hidden, with the items it arrives in. The
    // level's touch lock, its burst layer and the rig of the pet (built after the wardrobe, so read only
    // from addFlyingItems on) are the level's, which outlives the wardrobe.
    Wardrobe(const LevelServices& level, TouchLock& touchLock, ParticleSetup& bursts, const CharacterRig& rig,
             int character, const Outfit& arrivedIn);
    // The copies that fly to the pet, over everything built before.
    void addFlyingItems();
    // First_ComeAction once after delay seconds.
    void comeInAfter(float delay);

    // Timer callbacks: the wardrobe comes in, the shown category's thumbnails fly into their slots, and an
    // item arrives on the pet.
    void First_ComeAction();
    void SelectedItemCome();
    void SetDressOnChar();
    void SetCapOnChar();
    void SetgoglOnChar();
    // Every thumbnail hidden at its category button and every button off; a fill still to come is called
    // off, and a thumbnail still flying or wobbling stops, so none of them shows again.
    void HideAllItem();
    // Done: the wardrobe leaves the screen for good, with nothing of it still to come.
    void putAway();
    // A spoken line now and then when an item arrives.
    void appriciationDress();
    void appriciationCap();
    void appriciationGogle();

    // A tap in the layer's points while the layer's touches are unlocked.
    void touch(engine::Vec2 point);
    // The buttons, panels and thumbnails, in and out of a shared picture.
    void setVisible(bool visible);

    [[nodiscard]] const Outfit& worn() const { return m_worn; }
    // A thumbnail of every kind was tapped at least once.
    [[nodiscard]] bool allKindsTried() const;
    [[nodiscard]] ItemKind currentCategory() const { return m_currentCategory; }
    [[nodiscard]] engine::Sprite* button(ItemKind kind) const { return kindOf(kind).button; }
    // item 1 to 3.
    [[nodiscard]] engine::Sprite* thumbnail(ItemKind kind, int item) const {
        return kindOf(kind).thumbnails.at(static_cast<size_t>(item - 1));
    }
    [[nodiscard]] engine::Sprite* flying(ItemKind kind) const { return kindOf(kind).flying; }
    [[nodiscard]] engine::Sprite* panelOfItems() const { return itemPanel; }
    [[nodiscard]] engine::Sprite* panelOfCategories() const { return categoryPanel; }

private:
    // What the wardrobe holds of one kind; the sprites are children of the layer.
    struct Kind {
        engine::Sprite* button = nullptr;
        std::array<engine::Sprite*, 3> thumbnails{};
        engine::Sprite* flying = nullptr;
        bool chosen = false;
    };

    [[nodiscard]] const Kind& kindOf(ItemKind kind) const { return m_kinds.at(static_cast<size_t>(kind)); }
    [[nodiscard]] Kind& kindOf(ItemKind kind) { return m_kinds.at(static_cast<size_t>(kind)); }
    void popUpSounds();
    void chooseCategory(ItemKind kind);
    void pickItem(ItemKind kind, int item, engine::Vec2 finger);
    void putOn(ItemKind kind);
    void appreciate(ItemKind kind);

    LevelServices m_level;
    TouchLock& m_touchLock;
    ParticleSetup& m_bursts;
    const CharacterRig& m_rig;
    int m_character;
    Outfit m_worn;
    ItemKind m_currentCategory = ItemKind::Dress;
    engine::Sprite* categoryPanel = nullptr;
    engine::Sprite* itemPanel = nullptr;
    std::array<Kind, 3> m_kinds{};
    std::array<engine::Vec2, 3> itemSlots{};
};
