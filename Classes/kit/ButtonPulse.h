#pragma once

namespace engine {
class Action;
}

// The moves by which the game's buttons ask for a tap or answer one, each a new action for a button that
// rests at the uniform layout factor sbar.
class ButtonPulse {
public:
    ButtonPulse() = delete;

    // Forever: shrinks to 0.9 sbar in halfTime seconds and grows back in as long.
    static engine::Action* forever(float halfTime);
    // Forever: waits wait seconds, then swells to 1.1 sbar and back twice, 0.2 s each way.
    static engine::Action* swellTwiceEvery(float wait);
    // Once, a pressed button: shrinks to 0.9 sbar and grows back, 0.5 s each way, easing back out.
    static engine::Action* press();
};
