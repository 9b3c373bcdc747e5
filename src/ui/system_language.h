// Pictures with lettering come in threes: English (and every other language), Japanese and Korean.
#pragma once

#include "platform/device/system_info.h"

namespace wf {

inline size_t SystemLanguageIndex() {
    return SystemInfo::Language() == "ja" ? 1 : SystemInfo::Language() == "ko" ? 2 : 0;
}

} // namespace wf
