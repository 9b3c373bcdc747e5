// How a record, or an entry of one, lists its members. For the records' source files only.
//
//     void PiggyBankPrefs::ListMembers(MemberList& list) {
//         list.Add("_gold", Gold, "Gold");
//         ...
//
// A member may be a number, flag, text, date-time, enumeration or PrefValue; a vector or map of members; or an entry
// class with a ListMembers of its own. An entry in a vector has a MergeKey(), which says when two are the same.
#pragma once

#include "core/time/date_time.h"
#include "engine/base/type_name.h"
#include "save/format/field.h"
#include "save/pref_value.h"

#include <optional>

namespace wf {

// Declared ahead because MemberList::Add needs it, while its definition needs MemberList. The
// field refers to the value instead of holding a copy, so the value must outlive it.
template <class T>
Field FieldOf(T& value);

// Collects the members that a ListMembers function adds, in the order of the calls. That order
// becomes the order of the members in the written class.
class MemberList {
public:
    template <class Listed>
    static ObjectField Of(Listed& object, std::string_view className) {
        MemberList list;
        object.ListMembers(list);
        return {className, std::move(list._members)};
    }

    /// In the file's order. A member without a property stays out of JSON, and so out of the cloud.
    template <class T>
    void Add(std::string_view storedName, T& member, std::string_view property = {}, int jsonRank = 0) {
        // FieldOf returns a temporary, which T& cannot bind to, so this calls the overload below
        // and not itself.
        Add(storedName, FieldOf(member), property, jsonRank);
    }
    void Add(std::string_view storedName, Field&& field, std::string_view property = {}, int jsonRank = 0) {
        _members.push_back({storedName, std::move(field), property, jsonRank});
    }
    /// A value that JSON shows and nothing reads back.
    void AddComputed(std::string_view property, float value) {
        // The empty stored name makes GraphBuilder and GraphReader pass it over, and there is no
        // setter. The value is copied at listing time, so later changes do not show in a field
        // made earlier.
        Add({}, ScalarField{nrbf::Primitive::Single, [value] { return Scalar(double{value}); }}, property);
    }

private:
    std::vector<Member> _members;
};

namespace detail {

// The primitive that a type is stored as, or None for one that is not plain, which sends FieldOf
// on to its other cases. An enumeration counts as its underlying type: one based on std::uint8_t
// gives Byte.
template <class T>
constexpr nrbf::Primitive PrimitiveOf() {
    using nrbf::Primitive;
    if constexpr (std::is_enum_v<T>)
        return PrimitiveOf<std::underlying_type_t<T>>();
    else if constexpr (std::is_same_v<T, bool>)
        return Primitive::Boolean;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return Primitive::Byte;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return Primitive::UInt16;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return Primitive::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return Primitive::UInt32;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return Primitive::Int64;
    else if constexpr (std::is_same_v<T, float>)
        return Primitive::Single;
    else if constexpr (std::is_same_v<T, DateTime>)
        return Primitive::DateTime;
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>)
        return Primitive::String;
    else
        return Primitive::None;
}

// Widens a value to the alternative that Scalar has for it: integers and enumerations to 64 bits,
// a float to double, a date-time to its binary form, and an empty optional to null.
template <class T>
Scalar ToScalar(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>)
        return value;
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return value ? Scalar(*value) : Scalar();
    else if constexpr (std::is_same_v<T, float>)
        return double{value};
    else if constexpr (std::is_same_v<T, DateTime>)
        return value.ToBinary();
    else
        return static_cast<std::int64_t>(value);
}

// The inverse of ToScalar. The scalar must already hold the alternative that ToScalar would give
// for T, or std::get throws; GraphReader passes values through Convert for this reason.
template <class T>
T FromScalar(const Scalar& value) {
    // A null text becomes T(): an empty string for std::string, but "not set" for an optional one.
    if constexpr (PrimitiveOf<T>() == nrbf::Primitive::String)
        return value == Scalar() ? T() : T(std::get<std::string>(value));
    else if constexpr (std::is_same_v<T, bool>)
        return std::get<bool>(value);
    else if constexpr (std::is_same_v<T, float>)
        return static_cast<float>(std::get<double>(value));
    else if constexpr (std::is_same_v<T, DateTime>)
        return DateTime::FromBinary(std::get<std::int64_t>(value)).value();
    else
        return static_cast<T>(std::get<std::int64_t>(value));
}

// Entries without a MergeKey, such as numbers and texts, are their own key. The key serves in a
// std::map, so it needs an ordering.
template <class T>
auto MergeKeyOf(const T& entry) {
    if constexpr (requires { entry.MergeKey(); })
        return entry.MergeKey();
    else
        return entry;
}

// Updates entries with a matching key where they stand, keeps those that did not arrive, and
// appends new ones in order of arrival. With letters as keys, [A1, B1] merged with [B2, C2] gives
// [A1, B2, C2].
template <class T>
void Merge(std::vector<T>& list, const std::vector<T>& incoming) {
    struct Arrival {
        const T* entry;
        bool isPlaced = false;
    };
    std::map<decltype(MergeKeyOf(std::declval<T>())), Arrival> arrivals;
    // Of several arrivals with the same key the last one wins, since it overwrites the pointer.
    // The pointers lead into incoming, which must stay unchanged until the end.
    for (const T& entry : incoming)
        arrivals[MergeKeyOf(entry)].entry = &entry;

    for (T& entry : list) {
        if (const auto arrival = arrivals.find(MergeKeyOf(entry)); arrival != arrivals.end()) {
            entry = *arrival->second.entry;
            arrival->second.isPlaced = true;
        }
    }
    for (const T& entry : incoming) {
        Arrival& arrival = arrivals.at(MergeKeyOf(entry));
        // Reads the old flag and sets it in one step, so a key that arrives twice is appended
        // once, at the place of its first arrival and with the content of its last.
        if (!std::exchange(arrival.isPlaced, true))
            list.push_back(*arrival.entry);
    }
}

// Lets a map entry be listed like any entry class. The stored names "key" and "value" are those
// under which GraphReader finds the two halves of a pair.
template <class Key, class Value>
struct KeyValuePair {
    Key key{};
    Value value{};

    void ListMembers(MemberList& list) {
        list.Add("key", key);
        list.Add("value", value);
    }
};

// The blank lives for this call alone, so a visitor may take types from the field but must not
// keep the field itself.
template <class Entry>
void ShowBlank(const CollectionField::Visit& visit) {
    Entry blank{};
    visit(FieldOf(blank));
}

template <class Entry>
std::vector<Entry> FillBlanks(std::size_t count, const CollectionField::Visit& fillNext) {
    // Sized up front, so no entry moves while a field refers to it. The callback runs once per
    // entry, in order.
    std::vector<Entry> entries(count);
    for (Entry& entry : entries)
        fillNext(FieldOf(entry));
    return entries;
}

} // namespace detail

/// A plain value that is read and written through two functions.
template <class Get, class Set>
ScalarField Property(Get get, Set set) {
    using T = std::decay_t<std::invoke_result_t<Get>>;
    // The functions are copied into the field, but what they captured by reference is not, and has
    // to outlive it.
    ScalarField field{detail::PrimitiveOf<T>(), [get] { return detail::ToScalar<T>(get()); },
                      [set](const Scalar& value) { set(detail::FromScalar<T>(value)); }};
    if constexpr (std::is_enum_v<T>)
        field.enumName = TypeName<T>();
    return field;
}

/// A flag that older files may hold as "not set".
inline ScalarField Nullable(bool& flag) {
    ScalarField field = Property([&flag] { return flag; }, [&flag](bool value) { flag = value; });
    // Makes GraphReader leave the flag alone when the stream holds null or lacks it, where an
    // ordinary flag would become false.
    field.isNullable = true;
    return field;
}

template <class T>
ObservableField DescribeField(PrefValue<T>& observable) {
    // Two ways in: filling through the inner value, as GraphReader does, calls Load, while the
    // second function calls SetValue and then DisplayValueSync.
    return {Property([&] { return observable.Value(); }, [&](T value) { observable.Load(value); }),
            [&](const Scalar& value) {
                observable.SetValue(detail::FromScalar<T>(value));
                observable.DisplayValueSync();
            }};
}

template <class T>
CollectionField DescribeField(std::vector<T>& list) {
    return {.isMap = false,
            .sample = detail::ShowBlank<T>,
            .forEach =
                [&](const CollectionField::Visit& visit) {
                    for (T& entry : list)
                        visit(FieldOf(entry));
                },
            .fill =
                [&](std::size_t count, const CollectionField::Visit& fillNext, Fill fill) {
                    // Built apart from the list, so a callback that throws midway leaves the list
                    // as it was.
                    std::vector<T> incoming = detail::FillBlanks<T>(count, fillNext);
                    if (fill == Fill::Merge)
                        detail::Merge(list, incoming);
                    else
                        list = std::move(incoming);
                }};
}

template <class Key, class Value, class Compare>
CollectionField DescribeField(std::map<Key, Value, Compare>& map) {
    using Pair = detail::KeyValuePair<Key, Value>;
    return {.isMap = true,
            .sample = detail::ShowBlank<Pair>,
            .forEach =
                [&](const CollectionField::Visit& visit) {
                    for (const auto& [key, value] : map) {
                        // The keys inside a map are const, so a copy of the pair is shown, and
                        // setting a value through its field does not reach the map.
                        Pair pair{key, value};
                        visit(FieldOf(pair));
                    }
                },
            .fill =
                [&](std::size_t count, const CollectionField::Visit& fillNext, Fill fill) {
                    const std::vector<Pair> incoming = detail::FillBlanks<Pair>(count, fillNext);
                    // Filling {1: a, 2: b} with {2: c, 3: d} gives {2: c, 3: d} on replace and {1:
                    // a, 2: c, 3: d} on merge. When a key arrives twice, the later value stays.
                    if (fill == Fill::Replace)
                        map.clear();
                    for (const Pair& pair : incoming)
                        map[pair.key] = pair.value;
                }};
}

// Plain types are tried first, then classes with a ListMembers; the rest must have a DescribeField
// overload (PrefValue, vector or map), or the code does not compile.
template <class T>
Field FieldOf(T& value) {
    if constexpr (detail::PrimitiveOf<T>() != nrbf::Primitive::None)
        return Property([&] { return value; }, [&](T incoming) { value = std::move(incoming); });
    else if constexpr (requires(MemberList & list) { value.ListMembers(list); })
        return MemberList::Of(value, TypeName<T>());
    else
        return DescribeField(value);
}

} // namespace wf
