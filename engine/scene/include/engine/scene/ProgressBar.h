#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

// A horizontal bar: a sprite that shows the left part of its image, as wide as its percentage, growing
// from its left edge; at 0 it draws nothing. Its content size stays the whole image's, whatever the
// percentage.
class ProgressBar : public Sprite {
public:
    static ProgressBar* create(const std::string& file);

    // Clamped to 0..100.
    void setPercentage(float percentage);
    [[nodiscard]] float percentage() const { return m_percentage; }

    void draw(DrawList& list, const AffineTransform& world) override;
    void describe(std::vector<EventField>& fields) const override;

private:
    float m_percentage = 0;
};

}  // namespace engine
