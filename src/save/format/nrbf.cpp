/*
 * Spells type names the way the format does and keeps a graph's objects and texts in one map by
 * id. A graph is filled either through AddInstance, AddArray and AddList, which hand out ids
 * themselves, or through Put with ids given by the caller. The As functions then check what a
 * value is before giving access to it, and throw FormatError when it is something else.
 */
#include "save/format/nrbf.h"

#include <fmt/core.h>

namespace wf::nrbf {
namespace {

// Used for type arguments alone. A system type itself keeps an empty library, which is how OfClass
// tells the two kinds apart.
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kListClass = "System.Collections.Generic.List";

std::string SystemNameOf(Primitive primitive) {
    // Indexed by the number of the primitive, so the order matters and the unused numbers 4 and 17
    // need their empty places.
    static constexpr std::string_view kNames[] = {
        "Object", "Boolean", "Byte",     "Char",     "",       "Decimal", "Double", "Int16", "Int32", "Int64",
        "SByte",  "Single",  "TimeSpan", "DateTime", "UInt16", "UInt32",  "UInt64", "",      "String"};
    return fmt::format("System.{}", kNames[static_cast<int>(primitive)]);
}

} // namespace

Type Type::Of(Primitive primitive) {
    return {primitive == Primitive::String ? TypeKind::String : TypeKind::Primitive, primitive,
            SystemNameOf(primitive)};
}

Type Type::OfClass(std::string name, std::string_view library) {
    return {library.empty() ? TypeKind::SystemClass : TypeKind::Class, Primitive::None, std::move(name),
            std::string(library)};
}

// For Dictionary over String and Int32 the name ends in "Dictionary`2[[System.String, mscorlib,
// ...],[System.Int32, mscorlib, ...]]". An argument that is generic itself brings its full name
// along, so nesting works.
Type Type::OfGeneric(std::string_view name, const std::vector<Type>& arguments, std::string_view library) {
    std::string list;
    for (const Type& argument : arguments) {
        list += fmt::format("{}[{}, {}]", list.empty() ? "" : ",", argument.name,
                            argument.library.empty() ? kSystemLibrary : argument.library);
    }
    return OfClass(fmt::format("{}`{}[{}]", name, arguments.size(), list), library);
}

// Arrays of primitives and of strings have kinds of their own and need no name. Others take the
// element's full name plus "[]" and its library.
Type Type::OfArray(const Type& element) {
    if (element.kind == TypeKind::Primitive)
        return {TypeKind::PrimitiveArray, element.primitive};
    if (element.kind == TypeKind::String)
        return {TypeKind::StringArray};
    return OfClass(element.name + "[]", element.library);
}

const Value& Object::operator[](std::string_view member) const {
    // A default Value is null. It is static because a reference to it is returned.
    static const Value kAbsent;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Values and members correspond by index. The object must have a layout; an array has none
        // to search.
        if (layout->members[i].name == member)
            return values[i];
    }
    return kAbsent;
}

// A reference does not count as null, even if its id leads nowhere; At reports that later.
bool IsNull(const Value& value) {
    const Scalar* scalar = std::get_if<Scalar>(&value);
    return scalar && std::holds_alternative<std::monostate>(*scalar);
}

Reference Graph::Add(Object object) {
    // Ids start at 1 and follow from the number of entries, which fits as long as the ids in use
    // run from 1 without gaps.
    const Reference reference{static_cast<std::int32_t>(_entries.size()) + 1};
    Put(reference.id, std::move(object));
    return reference;
}

Reference Graph::AddInstance(Class layout, std::vector<Value> values) {
    return Add({.layout = std::make_shared<Class>(std::move(layout)), .values = std::move(values)});
}

Reference Graph::AddArray(Type elementType, std::vector<Value> elements) {
    return Add({.elementType = std::move(elementType), .values = std::move(elements)});
}

Type Graph::ListType(const Type& elementType) {
    return Type::OfGeneric(kListClass, {elementType});
}

Reference Graph::AddList(const Type& elementType, std::vector<Value> elements) {
    // Read before the elements are moved out below. Three elements give _size 3 and _version 3.
    const Scalar size = static_cast<std::int64_t>(elements.size());
    const Type count = Type::Of(Primitive::Int32);
    return AddInstance(
        {ListType(elementType), {{"_items", Type::OfArray(elementType)}, {"_size", count}, {"_version", count}}},
        {AddArray(elementType, std::move(elements)), size, size});
}

void Graph::Put(std::int32_t id, Object object) {
    // emplace leaves an existing entry untouched and reports it, so a repeated id is refused and
    // does not replace an object.
    if (!_entries.emplace(id, std::move(object)).second)
        throw FormatError(fmt::format("The id {} is used twice.", id));
}

void Graph::Put(std::int32_t id, std::string text) {
    // Stored as a Scalar, so AsScalar finds the text through a reference while At refuses it.
    if (!_entries.emplace(id, Scalar(std::move(text))).second)
        throw FormatError(fmt::format("The id {} is used twice.", id));
}

// The result stays valid while further entries are added, because a std::map does not move its
// elements.
const Object& Graph::At(Reference reference) const {
    const auto entry = _entries.find(reference.id);
    if (entry == _entries.end() || !std::holds_alternative<Object>(entry->second))
        throw FormatError(fmt::format("No object has the id {}.", reference.id));
    return std::get<Object>(entry->second);
}

const Scalar& Graph::AsScalar(const Value& value) const {
    if (const Scalar* scalar = std::get_if<Scalar>(&value))
        return *scalar;
    const auto entry = _entries.find(std::get<Reference>(value).id);
    if (entry == _entries.end() || !std::holds_alternative<Scalar>(entry->second))
        throw FormatError("A plain value was expected.");
    return std::get<Scalar>(entry->second);
}

const Object& Graph::AsInstance(const Value& value, std::string_view className) const {
    if (const Reference* reference = std::get_if<Reference>(&value)) {
        const Object& object = At(*reference);
        const std::string_view name = object.layout ? std::string_view(object.layout->type.name) : "";
        // The name must end after className or go on with a backtick: "List`1[[...]]" passes for
        // "List", "ListOfItems" does not.
        if (name.starts_with(className) && (name.size() == className.size() || name[className.size()] == '`'))
            return object;
    }
    throw FormatError(fmt::format("An object of class {} was expected.", className));
}

const std::vector<Value>& Graph::AsArray(const Value& value) const {
    const Reference* reference = std::get_if<Reference>(&value);
    // A missing layout is what marks an object as an array.
    if (!reference || At(*reference).layout)
        throw FormatError("An array was expected.");
    return At(*reference).values;
}

std::vector<Value> Graph::AsList(const Value& value) const {
    const Object& list = AsInstance(value, kListClass);
    const std::vector<Value>& storage = AsArray(list["_items"]);
    const std::int64_t* size = std::get_if<std::int64_t>(&AsScalar(list["_size"]));
    // The storage may be longer than the list: with four items and a _size of 3, the first three
    // are returned. A size outside the storage would make the range below invalid.
    if (!size || *size < 0 || *size > std::ssize(storage))
        throw FormatError("A list's size does not fit its storage.");
    // A copy, which the caller may change without touching the graph.
    return {storage.begin(), storage.begin() + *size};
}

} // namespace wf::nrbf
