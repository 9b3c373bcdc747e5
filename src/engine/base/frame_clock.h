// The frame clock. The runtime advances it once a frame; everything else only reads it.
#pragma once

#include <cstdint>

namespace wf {

class FrameClock {
public:
    /// The length of a physics step.
    static constexpr float kFixedDelta = 0.02f;

    /// Seconds since the last frame, scaled.
    static float Delta() { return _realDelta * _scale; }
    static float RealDelta() { return _realDelta; }
    /// Scaled seconds since the start.
    static double Now() { return _now; }
    static double RealNow() { return _realNow; }
    static int64_t Frame() { return _frame; }
    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

    static void Advance(float realSeconds) {
        _realDelta = realSeconds;
        _realNow += realSeconds;
        _now += Delta();
        ++_frame;
    }

private:
    static inline float _realDelta = 0;
    static inline float _scale = 1;
    static inline double _now = 0;
    static inline double _realNow = 0;
    static inline int64_t _frame = 0;
};

} // namespace wf
