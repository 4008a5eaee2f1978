#include "engine/scene/ProgressBar.h"

#include <algorithm>

namespace engine {

ProgressBar* ProgressBar::create(const std::string& file) {
    return createAutoreleased<ProgressBar>(file);
}

void ProgressBar::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressBar::draw(DrawList& list, const AffineTransform& world) {
    auto shown = quad(world);
    // An empty source rectangle would stand for the whole image.
    if (!shown || m_percentage <= 0)
        return;
    const float fraction = m_percentage / 100;
    shown->source.size.width *= fraction;
    shown->size.width *= fraction;
    list.add(*shown);
}

void ProgressBar::describe(std::vector<EventField>& fields) const {
    Sprite::describe(fields);
    fields.push_back({"percentage", static_cast<double>(m_percentage)});
}

}  // namespace engine
