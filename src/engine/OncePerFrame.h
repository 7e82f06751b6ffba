#pragma once

namespace krugl {

// A double tap lands two presses in one frame: only the first one acts.
class OncePerFrame {
public:
    bool First(long long frame) {
        if (frame == last_) return false;
        last_ = frame;
        return true;
    }

private:
    long long last_ = -1;
};

}  // namespace krugl
