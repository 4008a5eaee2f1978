#pragma once

#include "engine/core/Vec2.h"

// One of the five at the party table: pets 1 to 4 from left to right, then the girl. Points are design
// points, placed through the layout factors, unless said raw.
struct EatingCharacter {
    static constexpr int kCount = 5;
    static constexpr int kGirl = 5;

    const char* skeletonName;  // of its ".json" and ".atlas" files
    engine::Vec2 position;
    // Of the mean factor when uniform, else of each axis' own; x is negative for a pet facing right.
    engine::Vec2 scale;
    bool uniformScale;
    const char* dressFile;    // null for the girl
    engine::Vec2 dressPoint;  // raw, in the skeleton's space
    engine::Vec2 bubblePoint;
    // Where a served food goes; the lower-left corner of the 15 x 15 square a food must touch to be eaten.
    engine::Vec2 mouthPoint;
    engine::Vec2 mouthHintPoint;  // where the hint hand glides to

    // number 1 to 5.
    [[nodiscard]] static const EatingCharacter& numbered(int number);
    // The skeleton node's scale through the layout factors.
    [[nodiscard]] engine::Vec2 nodeScale() const;
};
