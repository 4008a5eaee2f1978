#pragma once

#include "engine/actions/EaseAction.h"
#include "engine/core/Ref.h"

namespace engine {

// Winds up in growing swings before it lets go (Penner's elastic-in, amplitude 1). period: the length
// of one swing as a fraction of the whole.
class EaseElasticIn : public EaseAction {
public:
    // Null when action is null or period is not positive.
    static EaseElasticIn* create(IntervalAction* action, float period = 0.3f);
    bool init(IntervalAction* action, float period);

    [[nodiscard]] EaseElasticIn* clone() const override;
    [[nodiscard]] float period() const { return m_period; }

protected:
    [[nodiscard]] float ease(float progress) const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    EaseElasticIn() = default;

    float m_period = 0.3f;
};

}  // namespace engine
