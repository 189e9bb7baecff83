#pragma once
// Lets the user interface handle its pending events during a long wait, so
// that the windows stay alive. The Qt layers implement it; tests count the
// rounds.

namespace common {

class EventYield {
public:
    virtual ~EventYield() = default;
    // Lets pending window events run once.
    virtual void yieldOnce() = 0;
};

} // namespace common
