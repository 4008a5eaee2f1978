#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {
class Engine;
class Node;
class ParticleSystem;
}  // namespace engine

// What every piece of the game draws on, a screen's layer or a part of a level alike: the effect sounds and
// random choices of one engine (the one a node was made with), hit tests and bursts. It keeps a plain
// pointer to the engine, which outlives every node and every part.
class GameKit {
public:
    using SoundFiles = std::vector<const char*>;

    explicit GameKit(engine::Engine& engine) : m_engine(&engine) {}

    // An effect played once at pitch 1, pan 0, gain 1; gives its id.
    int playEffect(const std::string& file) const;
    // An unknown or finished id is ignored.
    void stopEffect(int id) const;
    // One number from the game's random source.
    uint32_t nextRandom() const;
    // One of files, drawn with one random number modulo their count.
    [[nodiscard]] const char* oneOf(const SoundFiles& files) const;

    // Whether point, in node's parent's space, lies in node's box. A node at scale 0 (a board not yet
    // popped in) has a box of no size, which nothing can hit.
    [[nodiscard]] static bool isHit(const engine::Node* node, engine::Vec2 point);
    // A particle system at full scale at point; not yet added.
    static engine::ParticleSystem* makeBurst(const std::string& file, engine::Vec2 point);
    // The layout factors as the node's scale.
    static void setFullScale(engine::Node* node);

private:
    engine::Engine* m_engine;  // not owned
};
