/*
 * Keeps the vibration switch in memory and lets a pulse through only while it is on.
 */
#include "core/audio/haptic.h"

#include "platform/device/vibrator.h"
#include "platform/settings.h"

namespace wf::Haptic {
namespace {

constexpr int kWeakAmplitude = 135;

// Empty until the switch is first read or set; Using then loads it on demand, so calling
// Initialize beforehand is optional.
std::optional<bool> gUsing;

void Pulse(int milliseconds, std::optional<int> amplitude = {}) {
    if (Using())
        Services::Get<Vibrator>().Vibrate(milliseconds, amplitude);
}

} // namespace

void Initialize() {
    gUsing = Settings::GetInt(HapticKey, 1) == 1;
}

bool Using() {
    if (!gUsing)
        Initialize();
    return *gUsing;
}

void SetUsing(bool on) {
    gUsing = on;
    Settings::SetInt(HapticKey, on);
    Settings::Save();
}

void Weak() {
    Pulse(10, kWeakAmplitude);
}

void Soft() {
    Pulse(30);
}

void Medium() {
    Pulse(60);
}

void Hard() {
    Pulse(100);
}

} // namespace wf::Haptic
