#pragma once

namespace engine {
class Node;
}

// Rubbery tap feedback: each effect runs one sequence of absolute scale changes on the sprite, so it ends
// at a fixed resting scale whatever scale the sprite had; actions already running are left alone.
class MyEffect {
public:
    MyEffect() = delete;

    // Squash and stretch in five steps of stepTime; rests at (sbar, sbar). The third argument is not used.
    static void SimpleJelly(engine::Node* sprite, float stepTime, float unused);
    // The same, growing on both axes first; rests at (sx, sy). The third argument is not used.
    static void ShakingJelly(engine::Node* sprite, float stepTime, float unused);
    // Flattens in squashTime, then springs back past (sx, sy) and settles there in backTime.
    static void SmartJelly(engine::Node* sprite, float backTime, float squashTime);
    // After delay: squash, one hop in place of 25 sy and shrink, four steps of stepTime; rests at 0.8 (sx,
    // sy).
    static void BouncingJelly(engine::Node* sprite, float stepTime, float delay);
};
