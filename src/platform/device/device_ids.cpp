/*
 * Both requests are recorded, then answered with a fixed id and an empty error or, when the answer
 * is not ok, with an empty id and an error text.
 */
#include "platform/device/device_ids.h"

namespace wf {

void DeviceIdsStandIn::RequestAppSetId(Callback callback) {
    Record("RequestAppSetId");
    AnswerWith("5e7a11ed-0000-4000-8000-000000000ca7", std::move(callback));
}

void DeviceIdsStandIn::RequestAdvertisingId(Callback callback) {
    Record("RequestAdvertisingId");
    AnswerWith("ad5ad5ad-0000-4000-8000-000000000ca7", std::move(callback));
}

void DeviceIdsStandIn::AnswerWith(std::string id, Callback callback) {
    Answer([id, callback](bool ok) { callback(ok ? Reply{id, ""} : Reply{"", "The id service is unavailable"}); });
}

} // namespace wf
