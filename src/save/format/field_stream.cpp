/*
 * Turns a record's fields into an NRBF graph and fills them back from one. To write, ToStream has
 * GraphBuilder walk the fields, add an instance or array to the graph for whatever is not a plain
 * value, and hand the finished graph to nrbf::Write. To read, nrbf::Read first takes the whole
 * stream apart, and GraphReader then walks the same fields and looks their values up by stored
 * name. The Declare overloads give the types written beside the values, while the class names
 * below serve both directions.
 */
#include "save/format/field_stream.h"

namespace wf {
namespace {

using nrbf::Primitive;
using nrbf::Type;
using nrbf::Value;

constexpr std::string_view kGameLibrary = "Whiskfall, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// This and the class names below lack the "`1[...]" part. Type::OfGeneric appends it when writing,
// and Graph::AsInstance accepts a name that goes on with a backtick when reading.
constexpr std::string_view kObservableClass = "Vormell.Preference.PrefValue";
constexpr std::string_view kMapClass = "System.Collections.Generic.Dictionary";
constexpr std::string_view kPairClass = "System.Collections.Generic.KeyValuePair";
constexpr std::string_view kComparerClass = "System.Collections.Generic.GenericEqualityComparer";
constexpr const char* kObservedValue = "_value";
constexpr const char* kEnumValue = "value__";
constexpr const char* kMapEntries = "KeyValuePairs";

// ---- What a field is declared to be

Type TypeOf(const Field& field);

Type Declare(const ScalarField& field) {
    if (!field.enumName.empty())
        return Type::OfClass(std::string(field.enumName), kGameLibrary);
    if (!field.isNullable)
        return Type::Of(field.type);
    Type nullable = Type::OfGeneric("System.Nullable", {Type::Of(field.type)});
    // OfGeneric leaves the primitive at None, so the one underneath is noted here.
    nullable.primitive = field.type;
    return nullable;
}

Type Declare(const ObservableField& field) {
    return Type::OfGeneric(kObservableClass, {Declare(field.value)}, kGameLibrary);
}

Type Declare(const ObjectField& field) {
    return Type::OfClass(std::string(field.className), kGameLibrary);
}

/// The entry's type of a list; the key's and the value's of a map.
std::vector<Type> TypeArgumentsOf(const CollectionField& field) {
    std::vector<Type> arguments;
    // The sample shows a blank entry, so the types are known for an empty collection too. Callers
    // use arguments[0] unchecked and rely on the visit taking place.
    field.sample([&](const Field& entry) {
        arguments =
            field.isMap ? std::vector{TypeOf(KeyOf(entry)), TypeOf(ValueOf(entry))} : std::vector{TypeOf(entry)};
    });
    return arguments;
}

Type Declare(const CollectionField& field) {
    const std::vector<Type> arguments = TypeArgumentsOf(field);
    return field.isMap ? Type::OfGeneric(kMapClass, arguments) : nrbf::Graph::ListType(arguments[0]);
}

Type TypeOf(const Field& field) {
    return std::visit([](const auto& kind) { return Declare(kind); }, field);
}

// Adds the values of an object before the object itself, so nested objects get lower ids than the
// ones that hold them, and the root gets the last.
class GraphBuilder {
public:
    static nrbf::Graph Build(const ObjectField& record) {
        GraphBuilder builder;
        builder._graph.root = std::get<nrbf::Reference>(builder.Add(record));
        return std::move(builder._graph);
    }

private:
    Value AddField(const Field& field) {
        return std::visit([this](const auto& kind) { return Add(kind); }, field);
    }

    Value Add(const ScalarField& field) {
        if (field.enumName.empty())
            return field.get();
        // An enumeration becomes an instance with the single member value__, marked as a value
        // type so that it is written in place.
        return _graph.AddInstance({Declare(field), {{kEnumValue, Type::Of(field.type)}}, true}, {field.get()});
    }

    Value Add(const ObservableField& field) {
        // An observable that holds nothing (a member kept only for older files) is a null reference.
        if (const Scalar held = field.value.get(); std::holds_alternative<std::monostate>(held))
            return held;
        // The inner value goes through Add too, so an observed enumeration becomes an instance of
        // its own inside this one.
        return _graph.AddInstance({Declare(field), {{kObservedValue, Declare(field.value)}}}, {Add(field.value)});
    }

    Value Add(const ObjectField& field) { return AddObject(field, {Declare(field), {}}); }

    // The layout comes with its class set and its members empty. AddMap passes the pair class
    // here, which takes the place of the entry's own class name.
    Value AddObject(const ObjectField& field, nrbf::Class layout) {
        std::vector<Value> values;
        for (const Member& member : field.members) {
            // A member without a stored name exists for JSON alone. Names and values are pushed
            // together, because Object::operator[] pairs them by index.
            if (member.storedName.empty())
                continue;
            layout.members.push_back({std::string(member.storedName), TypeOf(member.field)});
            values.push_back(AddField(member.field));
        }
        return _graph.AddInstance(std::move(layout), std::move(values));
    }

    Value Add(const CollectionField& field) {
        const std::vector<Type> arguments = TypeArgumentsOf(field);
        if (field.isMap)
            return AddMap(field, arguments);
        std::vector<Value> entries;
        field.forEach([&](const Field& entry) { entries.push_back(AddField(entry)); });
        return _graph.AddList(arguments[0], std::move(entries));
    }

    Value AddMap(const CollectionField& field, const std::vector<Type>& arguments) {
        const Type pair = Type::OfGeneric(kPairClass, arguments);
        std::vector<Value> pairs;
        field.forEach([&](const Field& entry) {
            pairs.push_back(AddObject(std::get<ObjectField>(entry), {pair, {}, true}));
        });

        const Type comparer = Type::OfGeneric(kComparerClass, {arguments[0]});
        const Type count = Type::Of(Primitive::Int32);
        // Taken before the pairs are moved away below. A map of three entries gets Version 3,
        // HashSize 3 and an array of three pairs.
        const Scalar size = std::int64_t{std::ssize(pairs)};
        return _graph.AddInstance(
            {Declare(field),
             {{"Version", count}, {"Comparer", comparer}, {"HashSize", count}, {kMapEntries, Type::OfArray(pair)}}},
            {size, _graph.AddInstance({comparer, {}}, {}), size, _graph.AddArray(pair, std::move(pairs))});
    }

    nrbf::Graph _graph;
};

/// Walks the record, not the graph, so a cycle in the stream leads nowhere. One object referred to many times could
/// still blow a small file up, which the budget prevents.
class GraphReader {
public:
    explicit GraphReader(std::string_view stream) : _graph(nrbf::Read(stream)) {}

    void ReadRoot(const ObjectField& record) { Read(record, _graph.root); }

private:
    static constexpr std::size_t kBudgetInBytes = 8 * 1024 * 1024;
    // A flat charge for a member or an entry, whatever its real size. The budget covers 65536 of
    // them (8 MiB / 128); a map entry costs three, one for the pair and two for its members.
    static constexpr std::size_t kBytesPerValue = 128;

    // A member that the stream lacks arrives here as null, just like one stored as null, since
    // Object::operator[] returns null for an unknown name.
    void ReadField(const Field& field, const Value& value) {
        if (!nrbf::IsNull(value))
            return std::visit([&](const auto& kind) { Read(kind, value); }, field);

        const auto* scalar = std::get_if<ScalarField>(&field);
        if (!scalar || scalar->isNullable || scalar->type == Primitive::String)
            return;
        // The setter of a float takes a double out of the scalar and would throw on an integer, so
        // the zero goes through Convert first.
        scalar->set(scalar->type == Primitive::Boolean ? Scalar(false) : scalar->Convert(std::int64_t{0}));
    }

    void Read(const ScalarField& field, const Value& value) {
        const bool isEnum = !field.enumName.empty() && std::holds_alternative<nrbf::Reference>(value);
        // An enumeration may come as an instance with value__ or as a bare number; both are
        // accepted. AsScalar also follows a reference to a text stored under its own id.
        const Scalar& scalar = _graph.AsScalar(isEnum ? _graph.AsInstance(value, field.enumName)[kEnumValue] : value);
        // Many members can refer to one stored text, and each gets a copy, so the length is
        // charged at every use.
        if (const auto* text = std::get_if<std::string>(&scalar))
            Spend(text->size());
        field.set(field.Convert(scalar));
    }

    void Read(const ObservableField& field, const Value& value) {
        const Value& observed = _graph.AsInstance(value, kObservableClass)[kObservedValue];
        // A null inside an observable keeps the default, unlike a null plain number, which
        // ReadField sets to zero.
        if (!nrbf::IsNull(observed))
            Read(field.value, observed);
    }

    void Read(const ObjectField& field, const Value& value) {
        ReadMembers(field, _graph.AsInstance(value, field.className));
    }

    // Separate from Read so that map pairs, whose class is kPairClass and not the field's
    // className, can share it.
    void ReadMembers(const ObjectField& field, const nrbf::Object& object) {
        Spend(field.members.size() * kBytesPerValue);
        for (const Member& member : field.members) {
            if (!member.storedName.empty())
                ReadField(member.field, object[member.storedName]);
        }
    }

    void Read(const CollectionField& field, const Value& value) {
        std::vector<Value> entries = field.isMap ? PairsOf(value) : _graph.AsList(value);
        Spend(entries.size() * kBytesPerValue);
        // Null entries are dropped after being charged: [a, null, b] fills two entries.
        std::erase_if(entries, nrbf::IsNull);
        // Advanced once per call of fillNext, so fill must call it exactly entries.size() times
        // and in order, as detail::FillBlanks does.
        auto next = entries.begin();
        const auto fillNext = [&](const Field& entry) {
            if (field.isMap)
                ReadMembers(std::get<ObjectField>(entry), _graph.AsInstance(*next++, kPairClass));
            else
                ReadField(entry, *next++);
        };
        field.fill(entries.size(), fillNext, Fill::Replace);
    }

    /// A map that never held anything may come without its array.
    std::vector<Value> PairsOf(const Value& map) const {
        const Value& pairs = _graph.AsInstance(map, kMapClass)[kMapEntries];
        return nrbf::IsNull(pairs) ? std::vector<Value>() : _graph.AsArray(pairs);
    }

    void Spend(std::size_t bytes) {
        // Compared before subtracting, because the unsigned remainder would otherwise wrap round
        // to a huge budget.
        if (bytes > _bytesLeft)
            throw FormatError("The record is too large.");
        _bytesLeft -= bytes;
    }

    nrbf::Graph _graph;
    std::size_t _bytesLeft = kBudgetInBytes;
};

} // namespace

std::string ToStream(const ObjectField& record) {
    return nrbf::Write(GraphBuilder::Build(record));
}

void FillFromStream(const ObjectField& record, std::string_view stream) {
    // The stream is parsed in full before the record is touched, so one that cannot be parsed
    // leaves the record as it was. A value of the wrong type is found later, when earlier members
    // are already filled.
    GraphReader(stream).ReadRoot(record);
}

} // namespace wf
