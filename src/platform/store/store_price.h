// A price as a store gives it: a decimal number that keeps its own decimals, so that 0.00 stays 0.00 and 1200 stays
// 1200.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wf {

struct StorePrice {
    /// The price times 10^scale.
    int64_t units = 0;
    int scale = 0;

    /// "1.99", "1200", "0.00"; nothing for anything else.
    static std::optional<StorePrice> Parse(std::string_view text);

    /// With its own decimals and no grouping: "1.99", "12000".
    std::string ToString() const;
    /// Without decimals, grouped by commas: "12,000".
    std::string ToGroupedWhole() const;
    StorePrice Times(int factor) const { return {units * factor, scale}; }
    double ToDouble() const;

    friend bool operator==(const StorePrice&, const StorePrice&) = default;
};

} // namespace wf
