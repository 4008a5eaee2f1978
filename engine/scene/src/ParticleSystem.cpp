#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"
#include "engine/scene/ParticleShare.h"
#include "engine/scene/SceneContext.h"
#include "engine/services/PropertyList.h"

#include "ParticleTexture.h"

namespace engine {

namespace {

// Game time is whole frames; this keeps sums of dt from missing a boundary through rounding.
constexpr float kTimeTolerance = 1e-6f;
// Room reserved up front; a larger maximum grows on demand.
constexpr size_t kReservedParticles = 1024;

// Not a NaN either: std::max keeps its first argument then.
float drawableSize(float size) {
    return std::min(std::max(0.0f, size), ParticleConfig::kLargestSize);
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

uint8_t toByte(float unit) {
    return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

ParticleConfig::Color clamped(ParticleConfig::Color c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

Color4 blend(const ParticleConfig::Color& from, const ParticleConfig::Color& to, float t, float opacity) {
    return {toByte(lerp(from.r, to.r, t)), toByte(lerp(from.g, to.g, t)), toByte(lerp(from.b, to.b, t)),
            toByte(lerp(from.a, to.a, t) * opacity)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    system->m_file = plistFile;
    system->initWithConfig(ParticleConfig::fromPlist(PropertyList::readFile(plistFile)));
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    auto* system = new ParticleSystem();
    system->initWithConfig(config);
    system->autorelease();
    return system;
}

void ParticleSystem::initWithConfig(const ParticleConfig& config) {
    m_config = config;
    m_randomState = ++context().particleShare().systemsMade;
    m_texture = ParticleTexture::resolve(m_config, context());
    m_particles.reserve(std::min<size_t>(static_cast<size_t>(m_config.maxParticles), kReservedParticles));
    setPosition(m_config.sourcePosition);
    resetSystem();
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_emitCredit = 0;
}

void ParticleSystem::resetSystem() {
    m_particles.clear();
    m_elapsed = 0;
    m_emitCredit = 0;
    m_active = m_config.emissionRate() > 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    std::erase_if(m_particles, [this, dt](Particle& particle) { return !stepParticle(particle, dt); });
    if (m_active)
        emitFor(dt);
    removeSelfWhenFinished();
}

void ParticleSystem::emitFor(float dt) {
    m_elapsed += dt;
    const auto maximum = static_cast<size_t>(m_config.maxParticles);
    const size_t room = maximum > m_particles.size() ? maximum - m_particles.size() : 0;
    const float rate = m_config.emissionRate();
    float due = static_cast<float>(room);
    if (std::isfinite(rate)) {
        m_emitCredit += rate * dt;
        due = std::floor(m_emitCredit + kTimeTolerance);
        m_emitCredit = std::max(0.0f, m_emitCredit - due);
    }
    // Compared as floats: a lifespan near zero makes due too large for any integer.
    const size_t count = due < static_cast<float>(room) ? static_cast<size_t>(due) : room;
    const Vec2 origin = emissionOrigin();
    for (size_t i = 0; i < count; ++i)
        emitParticle(origin);
    if (m_config.duration != ParticleConfig::kForever && m_elapsed >= m_config.duration - kTimeTolerance)
        stopSystem();
}

void ParticleSystem::emitParticle(Vec2 origin) {
    Particle particle;
    particle.life = spread(m_config.lifespan);
    if (particle.life <= kTimeTolerance)
        return;
    particle.origin = origin;
    particle.startColor = clamped(spreadColor(m_config.startColor));
    particle.finishColor = clamped(spreadColor(m_config.finishColor));
    particle.startSize = drawableSize(spread(m_config.startSize));
    particle.finishSize = m_config.finishSize.base == ParticleConfig::kSameAsStart
                              ? particle.startSize
                              : drawableSize(spread(m_config.finishSize));
    particle.startRotation = spread(m_config.startRotation);
    particle.finishRotation = spread(m_config.finishRotation);
    if (m_config.emitterMode == ParticleConfig::EmitterMode::Gravity)
        initGravityMotion(particle);
    else
        initRadiusMotion(particle);
    m_particles.push_back(particle);
}

void ParticleSystem::initGravityMotion(Particle& particle) {
    const Vec2& variance = m_config.sourcePositionVariance;
    particle.position = {variance.x * nextSpread(), variance.y * nextSpread()};
    const float direction = radians(spread(m_config.angle));
    particle.velocity = Vec2(std::cos(direction), std::sin(direction)) * spread(m_config.speed);
    particle.radialAcceleration = spread(m_config.radialAcceleration);
    particle.tangentialAcceleration = spread(m_config.tangentialAcceleration);
}

void ParticleSystem::initRadiusMotion(Particle& particle) {
    particle.angle = radians(spread(m_config.angle));
    particle.angularSpeed = radians(spread(m_config.rotatePerSecond));
    particle.startRadius = spread(m_config.maxRadius);
    particle.finishRadius = spread(m_config.minRadius);
    particle.position = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * particle.startRadius;
}

bool ParticleSystem::stepParticle(Particle& particle, float dt) const {
    particle.age += dt;
    if (particle.age >= particle.life - kTimeTolerance)
        return false;
    if (m_config.emitterMode == ParticleConfig::EmitterMode::Gravity) {
        stepGravityMotion(particle, dt);
        return true;
    }
    particle.angle += particle.angularSpeed * dt;
    const float radius = lerp(particle.startRadius, particle.finishRadius, particle.age / particle.life);
    particle.position = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * radius;
    return true;
}

void ParticleSystem::stepGravityMotion(Particle& particle, float dt) const {
    const float distance = particle.position.length();
    const Vec2 outward = distance > 0 ? particle.position / distance : Vec2();
    const Vec2 sideways(-outward.y, outward.x);
    const Vec2 acceleration =
        outward * particle.radialAcceleration + sideways * particle.tangentialAcceleration + m_config.gravity;
    particle.velocity += acceleration * dt;
    particle.position += particle.velocity * dt;
}

Vec2 ParticleSystem::emissionOrigin() const {
    switch (m_positionType) {
        case PositionType::Free:
            return nodeToWorldTransform().apply({0, 0});
        case PositionType::Relative:
            return position();
        case PositionType::Grouped:
            break;
    }
    return {0, 0};
}

AffineTransform ParticleSystem::originToNode() const {
    switch (m_positionType) {
        case PositionType::Free:
            return worldToNodeTransform();
        case PositionType::Relative:
            return nodeToParentTransform().inverted();
        case PositionType::Grouped:
            break;
    }
    return AffineTransform::identity();
}

void ParticleSystem::removeSelfWhenFinished() {
    if (!m_autoRemoveOnFinish || m_active || !m_particles.empty() || !parent())
        return;
    // The parent may hold the last reference; keep this alive until the frame's pool drains, as the
    // caller of update() still stands on it.
    retain();
    removeFromParent();
    autorelease();
}

void ParticleSystem::draw(DrawList& list, const AffineTransform& world) {
    if (m_particles.empty())
        return;
    const AffineTransform toNode = originToNode();
    const Rect source(0, 0, static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height()));
    const BlendMode blendMode = m_config.blendMode();
    const float opacity = m_opacity / 255.0f;
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        const float size = lerp(particle.startSize, particle.finishSize, t);
        if (size <= 0)
            continue;
        const Vec2 centre = toNode.apply(particle.origin) + particle.position;
        TexturedQuad quad;
        quad.image = m_texture.get();
        quad.source = source;
        quad.size = {size, size};
        quad.transform = world * AffineTransform::translation(centre.x, centre.y) *
                         AffineTransform::rotation(lerp(particle.startRotation, particle.finishRotation, t)) *
                         AffineTransform::translation(-size / 2, -size / 2);
        quad.color = blend(particle.startColor, particle.finishColor, t, opacity);
        quad.blend = blendMode;
        list.add(quad);
    }
}

void ParticleSystem::describe(std::vector<EventField>& fields) const {
    if (!m_file.empty())
        fields.push_back({"file", m_file});
}

// splitmix64: small, fast and good enough for sparks; seeded apart per system.
float ParticleSystem::nextSpread() {
    uint64_t z = (m_randomState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    constexpr float kUnit = 1.0f / (1u << 24);
    return static_cast<float>(z >> 40) * kUnit * 2 - 1;
}

float ParticleSystem::spread(const ParticleConfig::Ranged& ranged) {
    return ranged.base + ranged.variance * nextSpread();
}

ParticleConfig::Color ParticleSystem::spreadColor(const ParticleConfig::RangedColor& ranged) {
    return {spread({ranged.base.r, ranged.variance.r}), spread({ranged.base.g, ranged.variance.g}),
            spread({ranged.base.b, ranged.variance.b}), spread({ranged.base.a, ranged.variance.a})};
}

}  // namespace engine
