// The two names of a product. The game calls it by its SKU ("StarterPack"); the store and the purchase history call it
// by its store id ("bpw_starter_pack"). The store's settings map one to the other. Being two types, they cannot be
// swapped.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace wf {

template <class Tag>
class ProductKey {
public:
    ProductKey() = default;
    explicit ProductKey(std::string value) : _value(std::move(value)) {}
    explicit ProductKey(std::string_view value) : _value(value) {}
    explicit ProductKey(const char* value) : _value(value) {}

    const std::string& Value() const { return _value; }
    bool IsEmpty() const { return _value.empty(); }

    friend auto operator<=>(const ProductKey&, const ProductKey&) = default;

private:
    std::string _value;
};

/// The game's name of a product. Exact and case-sensitive: "WeekendRocket " ends in a blank.
using Sku = ProductKey<struct SkuTag>;
/// The store's name of a product, under which the purchase history keeps it.
using StoreId = ProductKey<struct StoreIdTag>;

} // namespace wf
