// libFuzzer's mutations for the targets whose inputs are JSON. Bytes changed at random seldom leave text that parses,
// so half the time one value of the parsed input is changed instead: a number becomes one that files rarely hold, a
// flag flips, a text empties, or a list or object loses, doubles or drops its entries. What the game makes of such
// values is what these targets are for. A target whose inputs begin with bytes of its own before the JSON says how many
// in WHISKFALL_FUZZ_BYTES_BEFORE_JSON, and those are left to libFuzzer.
#include "engine/base/json.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using wf::Json;

#ifdef WHISKFALL_FUZZ_BYTES_BEFORE_JSON
constexpr std::size_t kBytesBeforeJson = WHISKFALL_FUZZ_BYTES_BEFORE_JSON;
#else
constexpr std::size_t kBytesBeforeJson = 0;
#endif

void CollectValues(Json& json, std::vector<Json*>& values) {
    values.push_back(&json);
    if (json.is_structured()) {
        for (Json& child : json)
            CollectValues(child, values);
    }
}

/// One of the numbers at which ranges begin and end, a neighbour of the number, or a fraction.
Json OddNumber(const Json& number, std::minstd_rand& random) {
    constexpr std::int64_t kEdges[] = {-1,  0,   1,    2,     3,       9,         10,        11,       64,
                                       255, 256, 1000, 65535, 1 << 20, INT32_MAX, INT32_MIN, INT64_MAX};
    // Within 32 bits, so that its neighbours and its negative are numbers too.
    const std::int64_t was =
        number.is_number_integer() ? std::clamp<std::int64_t>(number.get<std::int64_t>(), INT32_MIN, INT32_MAX) : 0;
    const std::int64_t neighbours[] = {-was, was + 1, was - 1};
    const std::size_t pick = random() % (std::size(kEdges) + std::size(neighbours) + 1);
    if (pick < std::size(kEdges))
        return kEdges[pick];
    if (pick < std::size(kEdges) + std::size(neighbours))
        return neighbours[pick - std::size(kEdges)];
    return 0.5;
}

/// Drops an entry, doubles one (in an object: gives one member another's value), or drops them all.
void ChangeCollection(Json& collection, std::minstd_rand& random) {
    if (collection.empty())
        return;
    const auto entry = std::next(collection.begin(), static_cast<std::ptrdiff_t>(random() % collection.size()));
    const Json copy = *std::next(collection.begin(), static_cast<std::ptrdiff_t>(random() % collection.size()));
    switch (random() % 3) {
    case 0:
        collection.erase(entry);
        break;
    case 1:
        if (collection.is_array())
            collection.insert(entry, copy);
        else
            *entry = copy;
        break;
    default:
        collection.clear();
    }
}

void Change(Json& value, std::minstd_rand& random) {
    if (value.is_number())
        value = OddNumber(value, random);
    else if (value.is_boolean())
        value = !value.get<bool>();
    else if (value.is_string())
        value = random() % 2 ? Json("") : Json(nullptr);
    else if (value.is_structured())
        ChangeCollection(value, random);
    else
        value = 0;
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::minstd_rand random(seed);
    if (size <= kBytesBeforeJson)
        return LLVMFuzzerMutate(data, size, maxSize);
    Json json = Json::parse(data + kBytesBeforeJson, data + size, nullptr, false);
    if (json.is_discarded() || random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::vector<Json*> values;
    CollectValues(json, values);
    Change(*values[random() % values.size()], random);
    const std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace);
    if (kBytesBeforeJson + text.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data + kBytesBeforeJson, text.data(), text.size());
    return kBytesBeforeJson + text.size();
}
