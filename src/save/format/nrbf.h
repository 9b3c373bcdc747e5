// The binary object format of [MS-NRBF], in which save files are written.
//
// A stream is a graph: objects and arrays that hold values and refer to one another by id. This reader only takes a
// stream apart into such a graph. It constructs nothing that the stream names, so a hostile file can do no more than
// be refused.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wf {

/// Thrown for saved data that is damaged or is not what it should be.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One plain value. Every integer, enumeration and date-time travels as 64 bits; `monostate` is null.
using Scalar = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

namespace nrbf {

// The numbers of these three enumerations are the format's.
enum class Primitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    String = 18,
};

enum class TypeKind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class Record : std::uint8_t {
    Header,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    String,
    Array,
    TypedPrimitive,
    Reference,
    Null,
    End,
    Library,
    NullRun256,
    NullRun,
    PrimitiveArray,
    ObjectArray,
    StringArray,
};

/// What a member or the elements of an array are declared to be.
struct Type {
    TypeKind kind = TypeKind::Object;
    Primitive primitive = Primitive::None; ///< of a primitive, an array of them, or a nullable one
    std::string name{};                    ///< of a class
    std::string library{};                 ///< of a class that is not the system's

    static Type Of(Primitive primitive);
    /// A class of the library, or of the system when that is empty.
    static Type OfClass(std::string name, std::string_view library = {});
    /// A class over the given types, as in "System.Collections.Generic.List`1[[System.Int32, ...]]".
    static Type OfGeneric(std::string_view name, const std::vector<Type>& arguments, std::string_view library = {});
    static Type OfArray(const Type& element);
};

struct Member {
    std::string name;
    Type type;
};

struct Class {
    Type type;
    std::vector<Member> members;
    bool isValueType = false; ///< written where it is used instead of being referred to
};

struct Reference {
    std::int32_t id = 0;
};

using Value = std::variant<Scalar, Reference>;

/// An instance of a class, with a value for each member; or, without a class, an array.
struct Object {
    std::shared_ptr<const Class> layout{};
    Type elementType{};
    std::vector<Value> values{};

    /// The value of the member with this name; null when the class has none.
    const Value& operator[](std::string_view member) const;
};

class Graph {
public:
    Reference root;

    Reference AddInstance(Class layout, std::vector<Value> values);
    Reference AddArray(Type elementType, std::vector<Value> elements);
    /// A list as the format's standard library keeps it: `_items`, `_size`, `_version`.
    Reference AddList(const Type& elementType, std::vector<Value> elements);
    static Type ListType(const Type& elementType);

    // For the reader, which is told the ids.
    void Put(std::int32_t id, Object object);
    void Put(std::int32_t id, std::string text);

    // Each of these throws `FormatError` when the value is something else.
    const Object& At(Reference reference) const;
    const Scalar& AsScalar(const Value& value) const;
    /// The type arguments of a generic class are not compared.
    const Object& AsInstance(const Value& value, std::string_view className) const;
    const std::vector<Value>& AsArray(const Value& value) const;
    std::vector<Value> AsList(const Value& value) const;

private:
    Reference Add(Object object);

    std::map<std::int32_t, std::variant<Object, Scalar>> _entries;
};

bool IsNull(const Value& value);

/// Throws `FormatError`. Time and memory are bounded whatever lengths the stream claims.
Graph Read(std::string_view stream);
/// Writes the root and then every object once, in the order in which it was first referred to.
std::string Write(const Graph& graph);

} // namespace nrbf
} // namespace wf
