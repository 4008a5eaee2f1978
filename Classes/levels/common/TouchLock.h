#pragma once

// A level's lock on its own touches, for a part that must keep taps out for a while.
class TouchLock {
public:
    virtual void lockTouches() = 0;
    // The lock is lifted after seconds, replacing a lift still to come.
    virtual void unlockTouchesAfter(float seconds) = 0;

protected:
    ~TouchLock() = default;
};
