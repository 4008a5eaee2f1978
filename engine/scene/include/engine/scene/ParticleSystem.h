#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleConfig.h"

namespace engine {

// An emitter node: it emits maxParticles / lifespan particles a second (the first once a whole one is
// due) for `duration` seconds, never more than maxParticles alive, moves them in update(dt) (scheduled
// when it enters) and draws each as one quad of its texture. Its randomness is its own: it never
// draws from the engine's random source. The emitter sits at the node's origin; a new system is placed
// at the config's source position.
class ParticleSystem : public Node {
public:
    // Where living particles stay when the emitter (or what holds it) moves.
    enum class PositionType {
        Free,      // where they were emitted, in the world
        Relative,  // where they were emitted in the parent: they follow the parent, not the emitter
        Grouped,   // with the emitter
    };

    // Autoreleased, never null. A missing or unreadable file gives a system that emits nothing and is
    // finished at once (the file lookup and the plist reader report it).
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);

    [[nodiscard]] const ParticleConfig& config() const { return m_config; }
    // True while it emits.
    [[nodiscard]] bool isActive() const { return m_active; }
    // Stops emitting; living particles live out their lives.
    void stopSystem();
    // Drops every particle and emits again from the start of its duration.
    void resetSystem();
    // When on, the system takes itself out of its parent once it has stopped and its last particle died.
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemoveOnFinish = autoRemove; }
    [[nodiscard]] bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }
    void setPositionType(PositionType type) { m_positionType = type; }
    [[nodiscard]] PositionType positionType() const { return m_positionType; }
    [[nodiscard]] size_t particleCount() const { return m_particles.size(); }
    // Held jointly with the image cache (embedded images are kept there under their file name); the
    // generated soft disc is shared by every system.
    [[nodiscard]] const Image* texture() const { return m_texture.get(); }
    // The plist it was made from; empty when made from a config.
    [[nodiscard]] const std::string& file() const { return m_file; }

    void onEnter() override;
    void update(float dt) override;
    void draw(DrawList& list, const AffineTransform& world) override;
    void describe(std::vector<EventField>& fields) const override;

protected:
    ParticleSystem() = default;

private:
    struct Particle {
        Vec2 origin;    // the emitter's place when it was emitted, in the space its position type keeps
        Vec2 position;  // from origin, in the node's space
        float age = 0;
        float life = 0;
        ParticleConfig::Color startColor;
        ParticleConfig::Color finishColor;
        float startSize = 0;
        float finishSize = 0;
        float startRotation = 0;
        float finishRotation = 0;
        // Gravity mode.
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        // Radius mode.
        float angle = 0;         // radians
        float angularSpeed = 0;  // radians per second
        float startRadius = 0;
        float finishRadius = 0;
    };

    void initWithConfig(const ParticleConfig& config);
    void emitFor(float dt);
    void emitParticle(Vec2 origin);
    void initGravityMotion(Particle& particle);
    void initRadiusMotion(Particle& particle);
    // False once the particle has died.
    bool stepParticle(Particle& particle, float dt) const;
    void stepGravityMotion(Particle& particle, float dt) const;
    [[nodiscard]] Vec2 emissionOrigin() const;
    // Maps origins kept by the position type into the node's space.
    [[nodiscard]] AffineTransform originToNode() const;
    void removeSelfWhenFinished();
    // Uniform in [-1, 1).
    float nextSpread();
    float spread(const ParticleConfig::Ranged& ranged);
    ParticleConfig::Color spreadColor(const ParticleConfig::RangedColor& ranged);

    ParticleConfig m_config;
    std::string m_file;
    RefPtr<Image> m_texture;
    std::vector<Particle> m_particles;
    PositionType m_positionType = PositionType::Free;
    bool m_active = false;
    bool m_autoRemoveOnFinish = false;
    float m_elapsed = 0;
    float m_emitCredit = 0;  // particles owed by the emission rate, not yet emitted
    uint64_t m_randomState = 0;
};

}  // namespace engine
