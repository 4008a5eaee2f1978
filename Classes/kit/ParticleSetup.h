#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Layer.h"

// A layer that fires celebration bursts on its own timers: a tool burst at a point or a phase burst at
// the screen centre, each a particle system with its sound. Only the latest request is kept: a later one
// before the timer fires overwrites the kind and the position. Every burst stays a child of the layer.
class ParticleSetup : public engine::Layer {
public:
    // Public so that engine::createAutoreleased can make it; use create().
    ParticleSetup() = default;
    static ParticleSetup* create();

    // phase: the phase burst (position unused) instead of the tool burst at position; fires after delay
    // seconds (0: on the next frame) through ResetTimer, with the tool burst's sound.
    void ResetParticle(bool phase, engine::Vec2 position, float delay);
    // The same through ResetTimer1: the tool burst is silent.
    void ResetParticle1(bool phase, engine::Vec2 position, float delay);

    // The timer callbacks; scenes do not call them.
    void ResetTimer();
    void ResetTimer1();

private:
    void store(bool phase, engine::Vec2 position);
    void fireBurst(bool toolSound);
    void fireToolBurst(bool withSound);
    void firePhaseBurst();

    bool m_phaseBurst = false;
    engine::Vec2 m_burstPosition;
};
