#pragma once
#include <limits>

namespace krugl {

// A quiet time that lasts until input comes.
inline constexpr double kQuietForever = std::numeric_limits<double>::infinity();

// Frame time of the running game. Scaled time stops when timeScale is 0;
// real time always runs.
struct Time {
    static constexpr float kFixedDelta = 0.02f;

    float timeScale = 1.0f;
    float deltaTime = 0;          // scaled, this frame
    float unscaledDeltaTime = 0;  // real, this frame
    double time = 0;              // scaled seconds since start
    double realTime = 0;          // real seconds since start
    long long frameCount = 0;
    int targetFrameRate = 60;

    // The real seconds that `scaledSeconds` of game time take; forever
    // while the game stands still.
    double RealSeconds(double scaledSeconds) const {
        return timeScale > 0 ? scaledSeconds / double(timeScale) : kQuietForever;
    }
};

}  // namespace krugl
