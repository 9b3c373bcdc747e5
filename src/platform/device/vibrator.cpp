/*
 * Notes each pulse; an amplitude left out is recorded as a default Json value.
 */
#include "platform/device/vibrator.h"

#include "engine/base/json.h"

namespace wf {

void VibratorStandIn::Vibrate(int milliseconds, std::optional<int> amplitude) {
    Record("Vibrate", {{"milliseconds", milliseconds}, {"amplitude", amplitude ? Json(*amplitude) : Json()}});
}

} // namespace wf
