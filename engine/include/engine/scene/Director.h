#pragma once

namespace engine {
class Engine;
// Stub: being written.
class Director {
public:
    explicit Director(Engine& engine) : m_engine(engine) {}
private:
    Engine& m_engine;
};

}  // namespace engine
