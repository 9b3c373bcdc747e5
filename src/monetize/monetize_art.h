// The words that the offers outside the shop ask for, each spelt in one place, so that a test can ask for every one.
#pragma once

#include <string_view>

namespace wf::MonetizeArt {

/// The free cash popup's link, in the General table: before it is followed, and while its reward is on the way.
inline constexpr std::string_view kFreeCashLink = "FreeCashDesc07";
inline constexpr std::string_view kFreeCashWaiting = "FreeCashBtnWaitDesc";

} // namespace wf::MonetizeArt
