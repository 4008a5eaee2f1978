#pragma once

namespace runner {

// The ALSA library prints errors of its own on stderr while SDL looks for a sound device: nine lines of
// "ALSA lib ... cannot find card '0'" on a machine without one. What matters reaches the program through
// SDL's error anyway, so they are dropped for the process, where the library is there at all.
class AlsaErrors {
public:
    static void silence();
};

}  // namespace runner
