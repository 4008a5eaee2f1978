#include "kit/ParticleSetup.h"

#include "core/Layout.h"
#include "engine/scene/ParticleSystem.h"
#include "kit/GameKit.h"

namespace {

constexpr int kToolBurstZOrder = 10000;
// Above the tool burst's order, so a phase burst is drawn over tool bursts still on the layer.
constexpr int kPhaseBurstZOrder = 100000;

// Scaled to the screen.
engine::ParticleSystem* burstFrom(const char* file) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create(file);
    burst->setScaleX(Layout::sx());
    burst->setScaleY(Layout::sy());
    return burst;
}

}  // namespace

ParticleSetup* ParticleSetup::create() {
    return engine::createAutoreleased<ParticleSetup>();
}

void ParticleSetup::ResetParticle(bool phase, engine::Vec2 position, float delay) {
    store(phase, position);
    scheduleOnce([this] { ResetTimer(); }, delay, "ResetTimer");
}

void ParticleSetup::ResetParticle1(bool phase, engine::Vec2 position, float delay) {
    store(phase, position);
    // A key of its own lets this timer wait alongside the ResetTimer one.
    scheduleOnce([this] { ResetTimer1(); }, delay, "ResetTimer1");
}

void ParticleSetup::ResetTimer() {
    fireBurst(true);
}

void ParticleSetup::ResetTimer1() {
    fireBurst(false);
}

void ParticleSetup::store(bool phase, engine::Vec2 position) {
    m_phaseBurst = phase;
    m_burstPosition = position;
}

void ParticleSetup::fireBurst(bool toolSound) {
    if (m_phaseBurst)
        firePhaseBurst();
    else
        fireToolBurst(toolSound);
}

void ParticleSetup::fireToolBurst(bool withSound) {
    if (withSound)
        GameKit(engine()).playEffect("particle 1.mp3");
    engine::ParticleSystem* burst = burstFrom("ToolCompleteParticle1.plist");
    burst->setPosition(m_burstPosition);
    addChild(burst, kToolBurstZOrder);
    burst->resetSystem();
}

void ParticleSetup::firePhaseBurst() {
    GameKit(engine()).playEffect("particle 2.mp3");
    engine::ParticleSystem* burst = burstFrom("PhaseCompleteParticle.plist");
    burst->setPosition(Layout::point(512, 384));
    addChild(burst, kPhaseBurstZOrder);
}
