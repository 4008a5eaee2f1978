#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

// One of the five prepared texts of the invitation card: a layer of three localized labels, a title, a
// text and a closing word, each in the style's own font, size and colour, centred and wrapped at its
// width. The labels are children of the layer, which owns them.
class CardTextStyle : public engine::Layer {
public:
    static constexpr int kStyles = 5;

    // style 1 to kStyles; null for another number or when the layer cannot be built.
    static CardTextStyle* create(int style);

    [[nodiscard]] engine::Label* title() const { return m_title; }
    [[nodiscard]] engine::Label* text() const { return m_text; }
    [[nodiscard]] engine::Label* closing() const { return m_closing; }

private:
    void addLines(int style);

    engine::Label* m_title = nullptr;
    engine::Label* m_text = nullptr;
    engine::Label* m_closing = nullptr;
};
