#include "platform/store/store_price.h"

#include <cmath>
#include <fmt/format.h>

namespace wf {

std::optional<StorePrice> StorePrice::Parse(std::string_view text) {
    StorePrice price;
    bool isNegative = false;
    if (text.starts_with('-')) {
        isNegative = true;
        text.remove_prefix(1);
    }
    bool inDecimals = false;
    int digits = 0;
    for (const char c : text) {
        if (c == '.' && !inDecimals) {
            // Seventeen digits stay below 10^17, which int64_t holds with room to spare; leading
            // zeros count towards them. "1.99" runs through 1, 19 and 199, and ends with scale 2.
            inDecimals = true;
        } else if (c >= '0' && c <= '9' && digits < 17) {
            price.units = price.units * 10 + (c - '0');
            price.scale += inDecimals ? 1 : 0;
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (isNegative)
        price.units = -price.units;
    return price;
}

std::string StorePrice::ToString() const {
    if (scale == 0)
        return fmt::format("{}", units);
    int64_t power = 1;
    for (int i = 0; i < scale; ++i)
        power *= 10;
    const int64_t magnitude = units < 0 ? -units : units;
    // The sign is printed apart, because -50 with scale 2 has the whole part 0, which would lose
    // it: "-0.50". The padding to scale digits keeps 105 as "1.05" rather than "1.5".
    return fmt::format("{}{}.{:0{}}", units < 0 ? "-" : "", magnitude / power, magnitude % power, scale);
}

std::string StorePrice::ToGroupedWhole() const {
    int64_t power = 1;
    for (int i = 0; i < scale; ++i)
        power *= 10;
    // Halves round to even, as the number formats of the platforms do.
    const double whole = std::nearbyint(static_cast<double>(units) / static_cast<double>(power));
    std::string digits = fmt::format("{}", static_cast<int64_t>(std::fabs(whole)));
    // Works from the right, so that an inserted comma does not shift the places still to come:
    // "1234567" becomes "1234,567", then "1,234,567".
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return whole < 0 ? "-" + digits : digits;
}

double StorePrice::ToDouble() const {
    return static_cast<double>(units) / std::pow(10.0, scale);
}

} // namespace wf
