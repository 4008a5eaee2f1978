#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/SeededRandom.h"
#include "engine/core/Vec2.h"
#include "engine/scene/InputDispatcher.h"

namespace runner {
class Session;
}

namespace soak {

class PictureRenderer;

// Plays like a restless child, from a seed: taps, mostly on what looks like a button, drags, touches
// left half-finished (no release, or a second finger), back keys, and trips to the background and back,
// with pauses between, and now and then a picture, as the runner takes them. Everything goes through the
// session as the host would send it.
class RandomPlayer {
public:
    RandomPlayer(runner::Session& session, PictureRenderer& pictures, uint64_t seed)
        : m_session(session), m_pictures(pictures), m_random(seed) {}

    // Acts until at least that much game time has passed.
    void play(double seconds);
    // Steps the game for that long, with no input.
    void wait(double seconds);
    // The same, but only until done() holds; gives whether it does.
    bool waitFor(double seconds, const std::function<bool()>& done);
    void tap(engine::Vec2 windowPoint);
    void backKey();

private:
    void act();
    void drag();
    void pressWithoutRelease();
    void secondFinger();
    void backgroundAndBack();
    void takePicture();
    void touchAndStep(engine::TouchPhase phase, engine::Vec2 windowPoint, int touchId = 0);
    void stepFrames(uint64_t frames);

    [[nodiscard]] engine::Vec2 somewhere();
    // A button of the running scene, else somewhere.
    [[nodiscard]] engine::Vec2 aButton();
    [[nodiscard]] uint32_t below(uint32_t count) { return m_random.next() % count; }
    // Uniform in [low, high).
    [[nodiscard]] float between(float low, float high);

    runner::Session& m_session;
    PictureRenderer& m_pictures;
    engine::SeededRandom m_random;
    uint64_t m_frames = 0;
};

}  // namespace soak
