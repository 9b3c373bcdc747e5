// The phone's vibration motor. A desktop has none, so the stand-in only notes each pulse.
#pragma once

#include "platform/services/stand_in.h"

#include <optional>

namespace wf {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    /// The amplitude runs from 1 to 255; without one the device chooses.
    virtual void Vibrate(int milliseconds, std::optional<int> amplitude = {}) = 0;
};

class VibratorStandIn : public Vibrator, StandIn {
public:
    VibratorStandIn() : StandIn("haptics") {}
    void Vibrate(int milliseconds, std::optional<int> amplitude) override;
};

} // namespace wf
