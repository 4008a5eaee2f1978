#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds one reference of each autoreleased object until the end of the frame (the director drains it).
class ReleasePool {
public:
    ReleasePool() = default;
    ReleasePool(const ReleasePool&) = delete;
    ReleasePool& operator=(const ReleasePool&) = delete;
    ~ReleasePool();

    // Takes over one reference the caller holds.
    void add(Ref* object);
    // Gives every held reference back, including those of objects autoreleased while draining.
    void drain();
    [[nodiscard]] size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

}  // namespace engine
