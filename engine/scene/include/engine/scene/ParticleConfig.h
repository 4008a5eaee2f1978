#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"

namespace engine {

class PlistValue;

// What a particle emitter does, as a particle-designer plist describes it. Every "variance" widens
// its base value to base ± variance, drawn anew for each particle. Angles are in degrees,
// counter-clockwise from +x (90 points up); distances in points; times in seconds.
struct ParticleConfig {
    enum class EmitterMode { Gravity, Radius };

    struct Ranged {
        float base = 0;
        float variance = 0;
    };
    // Components 0..1.
    struct Color {
        float r = 1, g = 1, b = 1, a = 1;
    };
    struct RangedColor {
        Color base;
        Color variance{0, 0, 0, 0};
    };

    // Marks a finish size that repeats the particle's start size.
    static constexpr float kSameAsStart = -1;
    // Marks a duration without end.
    static constexpr float kForever = -1;
    // The plist's blend destination that means additive blending (GL_ONE).
    static constexpr int kBlendOne = 1;
    // A file asking for more particles gets this many: each lives in memory, and editors' own effects
    // stay in the hundreds.
    static constexpr int kMostParticles = 10000;
    // A particle asking to be wider gets this wide: the software renderer turns a rotated particle into a
    // whole image of its size before clipping it, and one of 3000 took seconds. Editors' effects stay
    // under a hundred.
    static constexpr float kLargestSize = 512;

    EmitterMode emitterMode = EmitterMode::Gravity;
    int maxParticles = 0;
    float duration = kForever;
    Ranged lifespan{1, 0};
    Ranged angle;
    Ranged startSize{1, 0};
    Ranged finishSize{kSameAsStart, 0};
    Ranged startRotation;
    Ranged finishRotation;
    RangedColor startColor;
    RangedColor finishColor;
    // Where the plist puts the emitter; a new system starts at this position.
    Vec2 sourcePosition;
    // Each particle starts up to this far (per axis) from the emitter; gravity mode only.
    Vec2 sourcePositionVariance;

    // Gravity mode.
    Vec2 gravity;
    Ranged speed;
    // Away from the emitter (negative pulls in), and at right angles to that, counter-clockwise.
    Ranged radialAcceleration;
    Ranged tangentialAcceleration;

    // Radius mode: particles circle the emitter while their distance goes from maxRadius to minRadius.
    Ranged maxRadius;
    Ranged minRadius;
    Ranged rotatePerSecond;

    int blendSource = 1;
    int blendDestination = 771;

    std::string textureFileName;
    // Base64 of a gzip- (or zlib-) compressed PNG; used when textureFileName gives no image.
    std::string textureImageData;

    // Missing keys keep the defaults above; integers and reals are read alike.
    [[nodiscard]] static ParticleConfig fromPlist(const PlistValue& root);
    // maxParticles / lifespan per second; 0 when no particle can live. A lifespan of 0 with a variance
    // gives an unbounded rate (infinity), as the editor's division does: every free place is filled at once,
    // each particle living its drawn lifespan.
    [[nodiscard]] float emissionRate() const;
    [[nodiscard]] BlendMode blendMode() const {
        return blendDestination == kBlendOne ? BlendMode::Additive : BlendMode::Normal;
    }
};

}  // namespace engine
