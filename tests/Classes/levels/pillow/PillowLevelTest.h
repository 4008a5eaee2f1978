#pragma once

#include <vector>

#include "Classes/levels/LevelTest.h"
#include "engine/scene/Label.h"
#include "levels/pillow/PillowPet.h"
#include "levels/pillow/Pillow_View.h"

namespace pillow_testing {

using ::frames;
using ::PlayedEffect;

// The pillow fight, with taps on a pet's head and its two feedback labels.
class PillowLevelTest : public LevelTest<Pillow_View> {
protected:
    void tapHead(int pet) { tap(PillowPet::numbered(pet).headPoint); }
    // "GREAT", then "YOU MISSED".
    [[nodiscard]] std::vector<engine::Label*> labels() const {
        std::vector<engine::Label*> found;
        for (engine::Node* child : m_view->children())
            if (auto* label = dynamic_cast<engine::Label*>(child))
                found.push_back(label);
        return found;
    }
    [[nodiscard]] bool showsFeathersAt(engine::Vec2 point) const {
        return showsBurst("cover_play_feathers.plist", point);
    }
};

}  // namespace pillow_testing
