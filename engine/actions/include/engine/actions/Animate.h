#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/actions/Animation.h"
#include "engine/render/Image.h"
#include "engine/scene/Action.h"

namespace engine {

class Sprite;

// Plays an animation on its target sprite: frame i of each loop from i * delay after the first step.
// Lasts frames x delay x loops, fixed when made. Holds its animation; a target that is not a sprite is
// left alone.
class Animate : public IntervalAction {
public:
    // Public so that createAutoreleased<T>() can make it; use the factories.
    Animate() : IntervalAction(0) {}
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    // Gives the sprite back its image from before the start when the animation asks for it.
    void stop() override;
    [[nodiscard]] Animate* clone() const override;

    [[nodiscard]] Animation* animation() const { return m_animation.get(); }

private:
    // Counts frames over all loops: loop * frameCount + frame.
    [[nodiscard]] size_t frameStepAt(float progress) const;

    RefPtr<Animation> m_animation;
    Sprite* m_sprite = nullptr;  // the target while running; not owned
    RefPtr<Image> m_originalImage;
    std::string m_originalFile;
    std::optional<size_t> m_shownStep;
};

}  // namespace engine
