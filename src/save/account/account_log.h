// The log of the cloud save, whose every line begins with a tag.
#pragma once

#include "engine/base/log.h"

namespace wf {

class AccountLog {
public:
    constexpr explicit AccountLog(std::string_view tag) : _tag(tag) {}

    void Info(std::string_view message) const { Log::Info("[{}] {}", _tag, message); }
    void Warn(std::string_view message) const { Log::Warning("[{}] {}", _tag, message); }
    void Error(std::string_view message) const { Log::Error("[{}] {}", _tag, message); }

private:
    std::string_view _tag;
};

} // namespace wf
