#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Vec2.h"
#include "levels/dressup/Outfit.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
namespace skeleton {
class SkeletonNode;
}
class SkeletonSprite;

// One dressable pet of level 4: a flat body, a skeleton carrying the animated parts and the expressions,
// a face riding on the skeleton, a back hair for pets 1 and 2, and what the pet wears. The selection shows
// four small ones, the dress-up one large one; each is built under a container node of its scene, which
// owns every node. The fields only look at them; null where the rig has no such part.
struct CharacterRig {
    // The four pets on their chairs: the plain dress unless another was chosen, goggles and cap only when
    // chosen.
    static CharacterRig forSelection(engine::Node& container, int character, const Outfit& outfit);
    // The pet on the carpet: every worn sprite exists, and a kind not worn is invisible.
    static CharacterRig forDressUp(engine::Node& container, int character, const Outfit& outfit);

    // The expression a random number chooses: "Happy", "Happy_Eb", "Idle" or "Idle_Eb" for (number AND 3)
    // + 1 = 1 to 4.
    [[nodiscard]] static const char* expression(uint32_t randomNumber);
    // Selection: queued on track 1 of every skeleton after what plays there.
    void queueExpression(const std::string& name) const;
    // Dress-up: cuts off whatever plays (track 0 cleared) and plays it on track 1 at once.
    void showExpression(const std::string& name) const;

    // Dress-up: the worn sprite of the kind shows the item, keeping its place, scale and rotation; item 0
    // takes the kind off.
    void wear(ItemKind kind, int item) const;
    [[nodiscard]] engine::Sprite* worn(ItemKind kind) const;
    // Dress-up: where an item of the kind flies to.
    [[nodiscard]] engine::Vec2 targetPoint(ItemKind kind) const {
        return targets.at(static_cast<size_t>(kind));
    }

    int character = 0;
    engine::Sprite* body = nullptr;
    engine::Sprite* backHair = nullptr;
    engine::Sprite* shadow = nullptr;        // dress-up only
    engine::Sprite* defaultDress = nullptr;  // selection only
    engine::Sprite* dress = nullptr;
    engine::Sprite* cap = nullptr;
    engine::Sprite* goggles = nullptr;
    skeleton::SkeletonNode* skeleton = nullptr;
    skeleton::SkeletonNode* skeletonBack = nullptr;  // pet 3's first skeleton, which gets every animation too
    SkeletonSprite* face = nullptr;                  // on skeleton; carries cap and goggles
    SkeletonSprite* faceBack = nullptr;              // on skeletonBack
    std::array<engine::Vec2, 3> targets{};           // by kind
};
