#pragma once

#include <cstdint>

namespace runner {

// The real pace of 60 frames a second, on SDL's clock: waits out the rest of each frame's 1/60 s. A frame
// that ran late moves the beat instead of rushing the frames after it.
class FrameBeat {
public:
    void waitForNextFrame();

private:
    uint64_t m_nextFrameTick = 0;
};

}  // namespace runner
