#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

// The timeline of a round fade of duration d: the outgoing scene (frozen) is shown under a black veil that
// thickens over d/2, then the incoming one under a veil that thins over d/2. Holds the outgoing scene
// until the director tears it down.
class RoundFade {
public:
    RoundFade(RefPtr<Scene> outgoing, float duration)
        : m_outgoing(std::move(outgoing)), m_duration(duration) {}

    void advance(float dt) { m_elapsed += dt; }
    [[nodiscard]] bool isFirstHalfOver() const;
    [[nodiscard]] bool isOver() const;
    // 0 (clear) at the start and the end, 255 at the half.
    [[nodiscard]] uint8_t veilOpacity() const;
    // Null once taken.
    [[nodiscard]] Scene* outgoing() const { return m_outgoing.get(); }
    [[nodiscard]] RefPtr<Scene> takeOutgoing() { return std::move(m_outgoing); }

private:
    [[nodiscard]] bool hasReached(double time) const;

    RefPtr<Scene> m_outgoing;
    float m_duration;
    double m_elapsed = 0;
};

}  // namespace engine
