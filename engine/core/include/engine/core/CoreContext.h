#pragma once

namespace engine {

class EventHub;
class Log;
class ReleasePool;

// One engine as the core's pieces reach it. The contexts of the layers above extend it (ServiceContext,
// SceneContext), and the engine, which stands above them all, is the one kind of context there is.
// The current one is the engine made last of those alive: static factories, which have nothing else to go
// by, make things for it; whatever keeps a context of its own (a node) uses that one. Engines may go in
// any order. Main thread only.
class CoreContext {
public:
    CoreContext(const CoreContext&) = delete;
    CoreContext& operator=(const CoreContext&) = delete;

    // Aborts, saying so, when no engine is alive.
    [[nodiscard]] static CoreContext& current();
    [[nodiscard]] static bool hasCurrent();

    virtual EventHub& events() = 0;
    virtual Log& log() = 0;
    // Where autorelease() hands an object over.
    virtual ReleasePool& releasePool() = 0;

    // False once the engine has begun to take its parts down: what goes with them must not reach them.
    [[nodiscard]] bool isOpen() const { return m_open; }

protected:
    // Current from now on.
    CoreContext();
    ~CoreContext();
    // Neither open nor current from now on; if it was current, the one made before it is current again.
    void close();

private:
    // The contexts alive, in the order they were made.
    CoreContext* m_earlier = nullptr;
    CoreContext* m_later = nullptr;
    bool m_open = true;
};

}  // namespace engine
