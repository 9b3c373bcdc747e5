// A view of a value in memory, through which the file format, JSON and the tools read and write it without knowing
// its type. A field must not outlive the value that it shows. member_list.h makes fields from a record's members.
#pragma once

#include "save/format/nrbf.h"

#include <functional>

namespace wf {

class PrefData;
struct Field;
struct Member;

/// A number, flag, enumeration, date-time or text.
struct ScalarField {
    nrbf::Primitive type;
    std::function<Scalar()> get;
    /// Takes what `Convert` gives. Empty for a computed value.
    std::function<void(const Scalar&)> set{};
    std::string_view enumName{};
    /// A file may hold null for it, which leaves it its default.
    bool isNullable = false;

    /// The value in the form that `set` takes; throws FormatError when it is of another kind or out of range.
    Scalar Convert(const Scalar& value) const;
};

/// A value with listeners, saved as an object with a single member.
struct ObservableField {
    ScalarField value; ///< sets quietly
    std::function<void(const Scalar&)> announce{};
};

struct ObjectField {
    std::string_view className;
    std::vector<Member> members;
};

enum class Fill {
    Replace, ///< the new entries are the whole collection
    Merge,   ///< a new entry takes the place of one with its key, and entries with other keys stay
};

/// A list, or a map, whose entries are objects of two members: the key and the value.
struct CollectionField {
    using Visit = std::function<void(const Field& entry)>;

    bool isMap;
    /// Shows a blank entry, to learn the entries' type from.
    std::function<void(const Visit&)> sample;
    std::function<void(const Visit&)> forEach;
    /// Has `count` blank entries filled, one after the other, and takes them in only when all went well.
    std::function<void(std::size_t count, const Visit& fillNext, Fill)> fill;
};

struct Field : std::variant<ScalarField, ObservableField, ObjectField, CollectionField> {
    using variant::variant;
};

struct Member {
    std::string_view storedName; ///< in the file; empty for a computed value
    Field field;
    std::string_view property; ///< in JSON; empty for what never leaves the device
    int jsonRank;              ///< JSON lists properties by rank, and those of one rank in the file's order
};

// The halves of a map's entry.
const ScalarField& KeyOf(const Field& pair);
const Field& ValueOf(const Field& pair);

ObjectField FieldOfRecord(PrefData& record);
bool IsReadOnly(const Field& field);

} // namespace wf
