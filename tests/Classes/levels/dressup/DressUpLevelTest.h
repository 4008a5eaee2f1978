#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/levels/LevelTest.h"
#include "core/Globals.h"
#include "engine/services/SettingsStore.h"
#include "levels/dressup/Outfit.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonNode.h"

namespace dressup_testing {

// The four pets' skeleton files, by the atlas that keys the skeleton cache.
inline const std::array<std::string, 4> kAtlases{"DressUp_Character_1.atlas", "DressUp_Character_2.atlas",
                                                 "DressUp_character_3.atlas", "DressUp_character_4_1.atlas"};

// One scene of level 4 with every pet in its plain clothes and no pet chosen, as a new process has them.
template <typename View>
class DressUpLevelTest : public LevelTest<View> {
protected:
    DressUpLevelTest() {
        // As the launch leaves the skeleton cache's counters.
        this->m_engine.store().setInteger("SpineIndex", 1);
        this->m_engine.store().setInteger("SpineResetData", 1000);
        Selected_Char = 0;
        for (int character = 1; character <= 4; ++character)
            Outfit{}.store(character);
    }

    // The atlas the node's skeleton data was read with, "" for none of the four.
    [[nodiscard]] std::string atlasOf(const skeleton::SkeletonNode* node) {
        for (const std::string& atlas : kAtlases) {
            const int slot = this->m_engine.store().getInteger("SpineDataIndexNumber_" + atlas);
            if (node->skeleton() && slot > 0 && &node->skeleton()->data() == mydata[slot])
                return atlas;
        }
        return "";
    }
    // The animation on track 1.
    [[nodiscard]] static std::string expressionOf(const skeleton::SkeletonNode* node) {
        return node->currentAnimationNames().at(1);
    }
};

}  // namespace dressup_testing
