#include "engine/scene/ParticleConfig.h"

#include <algorithm>
#include <limits>

#include "engine/services/PlistValue.h"

namespace engine {

namespace {

float readFloat(const PlistValue& root, const std::string& key, float fallback) {
    return root.at(key).asFloat(fallback);
}

ParticleConfig::Ranged readRanged(const PlistValue& root, const std::string& key,
                                  const std::string& varianceKey, ParticleConfig::Ranged fallback) {
    return {readFloat(root, key, fallback.base), readFloat(root, varianceKey, fallback.variance)};
}

Vec2 readVec2(const PlistValue& root, const std::string& prefix, Vec2 fallback) {
    return {readFloat(root, prefix + "x", fallback.x), readFloat(root, prefix + "y", fallback.y)};
}

ParticleConfig::Color readColor(const PlistValue& root, const std::string& prefix,
                                ParticleConfig::Color fallback) {
    return {readFloat(root, prefix + "Red", fallback.r), readFloat(root, prefix + "Green", fallback.g),
            readFloat(root, prefix + "Blue", fallback.b), readFloat(root, prefix + "Alpha", fallback.a)};
}

ParticleConfig::RangedColor readRangedColor(const PlistValue& root, const std::string& prefix,
                                            ParticleConfig::RangedColor fallback) {
    return {readColor(root, prefix + "Color", fallback.base),
            readColor(root, prefix + "ColorVariance", fallback.variance)};
}

}  // namespace

ParticleConfig ParticleConfig::fromPlist(const PlistValue& root) {
    ParticleConfig c;
    // "particleType" and "blendAdditive" are what older editors wrote.
    const int emitterType = root.at("emitterType").asInt(root.at("particleType").asInt());
    c.emitterMode = emitterType == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    c.maxParticles = std::clamp(root.at("maxParticles").asInt(c.maxParticles), 0, kMostParticles);
    c.duration = readFloat(root, "duration", c.duration);
    c.lifespan = readRanged(root, "particleLifespan", "particleLifespanVariance", c.lifespan);
    c.angle = readRanged(root, "angle", "angleVariance", c.angle);
    c.startSize = readRanged(root, "startParticleSize", "startParticleSizeVariance", c.startSize);
    c.finishSize = readRanged(root, "finishParticleSize", "finishParticleSizeVariance", c.finishSize);
    c.startRotation = readRanged(root, "rotationStart", "rotationStartVariance", c.startRotation);
    c.finishRotation = readRanged(root, "rotationEnd", "rotationEndVariance", c.finishRotation);
    c.startColor = readRangedColor(root, "start", c.startColor);
    c.finishColor = readRangedColor(root, "finish", c.finishColor);
    c.sourcePosition = readVec2(root, "sourcePosition", c.sourcePosition);
    c.sourcePositionVariance = readVec2(root, "sourcePositionVariance", c.sourcePositionVariance);
    c.gravity = readVec2(root, "gravity", c.gravity);
    c.speed = readRanged(root, "speed", "speedVariance", c.speed);
    c.radialAcceleration =
        readRanged(root, "radialAcceleration", "radialAccelVariance", c.radialAcceleration);
    c.tangentialAcceleration =
        readRanged(root, "tangentialAcceleration", "tangentialAccelVariance", c.tangentialAcceleration);
    c.maxRadius = readRanged(root, "maxRadius", "maxRadiusVariance", c.maxRadius);
    c.minRadius = readRanged(root, "minRadius", "minRadiusVariance", c.minRadius);
    c.rotatePerSecond = readRanged(root, "rotatePerSecond", "rotatePerSecondVariance", c.rotatePerSecond);
    c.blendSource = root.at("blendFuncSource").asInt(c.blendSource);
    const int additive = root.at("blendAdditive").asBool() ? kBlendOne : c.blendDestination;
    c.blendDestination = root.at("blendFuncDestination").asInt(additive);
    c.textureFileName = root.at("textureFileName").asString();
    c.textureImageData = root.at("textureImageData").asString();
    return c;
}

float ParticleConfig::emissionRate() const {
    if (maxParticles <= 0 || lifespan.base + lifespan.variance <= 0)
        return 0;
    if (lifespan.base <= 0)
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(maxParticles) / lifespan.base;
}

}  // namespace engine
