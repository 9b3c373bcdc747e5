// The list of all save records. Those in this folder also travel to the cloud; those below it stay on the device.
#pragma once

#include "save/pref_data.h"

#include <memory>
#include <span>

namespace wf {

struct RecordType {
    std::string_view key;
    /// A detached record with its defaults.
    std::unique_ptr<PrefData> (*create)();
};

/// In the order in which they are loaded.
std::span<const RecordType> RecordTypes();
const RecordType* FindRecordType(std::string_view key);

} // namespace wf
