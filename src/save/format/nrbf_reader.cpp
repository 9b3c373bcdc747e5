// Takes an [MS-NRBF] stream apart. Nothing that the stream says is believed: no length is allocated before its bytes
// or values have been seen, nesting is limited, and references are kept as ids, so that cycles are harmless.
#include "save/format/nrbf.h"

#include <bit>
#include <cstring>

#include <fmt/core.h>

namespace wf::nrbf {
namespace {

// Turns a byte stream into a Graph in one forward pass over a shrinking view of the input. The
// header must be read first; then ReadStream hands each top-level record to ReadObject until End.
// ReadObject and ReadValues call each other for nested records, and each finished object enters
// the graph under its stream id, while its holder keeps just that id. Class layouts are remembered
// by id for later instances. Input that fails a check ends in a FormatError, so the caller gets a
// complete graph or none.
static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

// Top-level records are at depth 0, so 33 levels pass and the next one throws. The limit bounds
// the stack that ReadObject and ReadValues use by calling each other.
constexpr int kMaxDepth = 32;
// The member list is sized before any member name is read, so this limit also bounds that
// allocation.
constexpr std::size_t kMaxMembers = 256;
// A run of nulls takes five bytes however long it is, so the size of the stream alone bounds nothing.
constexpr std::size_t kMaxValues = 200'000;
constexpr std::uint8_t kFirstOffsetArrayShape = 3;
constexpr std::uint8_t kLastArrayShape = 5;

class Reader {
public:
    explicit Reader(std::string_view stream) : _rest(stream) {}

    Graph ReadStream() && {
        ReadHeader();
        for (Record record = NextRecord(); record != Record::End; record = NextRecord())
            ReadObject(record, 0);
        return std::move(_graph);
    }

private:
    std::string_view Take(std::size_t size) {
        if (size > _rest.size())
            throw FormatError("The stream ends too early.");
        const std::string_view bytes = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return bytes;
    }

    template <class T>
    T Take() {
        T value;
        // The bytes may lie unaligned, hence the copy. An enum read this way can hold a value
        // without an enumerator, so whoever takes one has to check it.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t TakeCount(std::size_t limit = kMaxValues) {
        // Read as unsigned, so that a negative length such as -1 becomes 4294967295 and fails the
        // limit.
        const std::size_t count = Take<std::uint32_t>();
        if (count > limit)
            throw FormatError("A length is out of range.");
        return count;
    }

    /// The length comes first, seven bits to a byte.
    std::string TakeString() {
        std::size_t size = 0;
        // The lowest seven bits come first, and a set high bit says that another byte follows:
        // 0xAC 0x02 gives 44 + (2 << 7) = 300. A fifth byte with its high bit set throws. The
        // widening must precede the shift, since 0x7F << 28 does not fit into 32 bits.
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Take<std::uint8_t>();
            size |= std::size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80)
                return std::string(Take(size));
        }
        throw FormatError("The length of a string is malformed.");
    }

    /// One character in UTF-8.
    std::string TakeChar() {
        const auto lead = Take<std::uint8_t>();
        // The ones at the top of the lead byte give the length of the sequence: 0xEC has three, so
        // two more bytes follow. 0x41 has none, and max keeps the resulting -1 from becoming a
        // huge size.
        return static_cast<char>(lead) + std::string(Take(std::max(std::countl_one(lead) - 1, 0)));
    }

    Scalar TakePrimitive(Primitive type) {
        switch (type) {
        case Primitive::Boolean:
            return Take<std::uint8_t>() != 0;
        case Primitive::Byte:
            return std::int64_t{Take<std::uint8_t>()};
        case Primitive::SByte:
            return std::int64_t{Take<std::int8_t>()};
        case Primitive::Int16:
            return std::int64_t{Take<std::int16_t>()};
        case Primitive::UInt16:
            return std::int64_t{Take<std::uint16_t>()};
        case Primitive::Int32:
            return std::int64_t{Take<std::int32_t>()};
        case Primitive::UInt32:
            return std::int64_t{Take<std::uint32_t>()};
        case Primitive::Int64:
        // All 64 bits are kept as they are, so a UInt64 above the signed range is negative here;
        // the writer puts the same bits back.
        case Primitive::UInt64:
        case Primitive::TimeSpan:
        case Primitive::DateTime:
            return Take<std::int64_t>();
        case Primitive::Single:
            return double{Take<float>()};
        case Primitive::Double:
            return Take<double>();
        case Primitive::Char:
            return TakeChar();
        case Primitive::Decimal:
            return TakeString();
        default:
            throw FormatError(fmt::format("Unknown primitive type {}.", static_cast<int>(type)));
        }
    }

    /// Completes a type from its kind. Which library a class is from matters to nobody here.
    Type TakeType(TypeKind kind) {
        if (kind > TypeKind::PrimitiveArray)
            throw FormatError("Unknown kind of member.");
        Type type{kind};
        if (kind == TypeKind::Primitive || kind == TypeKind::PrimitiveArray)
            type.primitive = Take<Primitive>();
        if (kind == TypeKind::SystemClass || kind == TypeKind::Class)
            type.name = TakeString();
        if (kind == TypeKind::Class)
            Take<std::int32_t>();
        return type;
    }

    void ReadHeader() {
        if (Take<Record>() != Record::Header)
            throw FormatError("The stream has no header.");
        _graph.root.id = Take<std::int32_t>();
        Take<std::int32_t>(); // the id of a remoting header
        const auto major = Take<std::int32_t>();
        const auto minor = Take<std::int32_t>();
        if (major != 1 || minor != 0)
            throw FormatError(fmt::format("Unknown stream version {}.{}.", major, minor));
    }

    /// Skips the libraries that may stand before any record.
    Record NextRecord() {
        for (;;) {
            const auto record = Take<Record>();
            if (record != Record::Library)
                return record;
            Take<std::int32_t>();
            TakeString();
        }
    }

    // Each kind accepted here starts with its id, so that is read before the switch. The object is
    // stored only after its values, so nested objects reach the graph before the one that holds
    // them.
    Reference ReadObject(Record record, int depth) {
        if (depth > kMaxDepth)
            throw FormatError("Objects are nested too deeply.");
        Spend(1);
        const auto id = Take<std::int32_t>();
        switch (record) {
        case Record::String:
            _graph.Put(id, TakeString());
            break;
        case Record::ClassWithId:
            // The second id names the object whose record carried the layout. ClassWithId
            // registers no layout under its own id, so a later record cannot borrow through it.
            _graph.Put(id, ReadInstance(EarlierClass(Take<std::int32_t>()), depth));
            break;
        case Record::SystemClassWithMembers:
        case Record::ClassWithMembers:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes:
            _graph.Put(id, ReadInstance(ReadClass(record, id), depth));
            break;
        case Record::Array:
        case Record::PrimitiveArray:
        case Record::ObjectArray:
        case Record::StringArray:
            _graph.Put(id, ReadArray(record, depth));
            break;
        default:
            throw FormatError(fmt::format("Unexpected record type {}.", static_cast<int>(record)));
        }
        return {id};
    }

    std::shared_ptr<const Class> ReadClass(Record record, std::int32_t id) {
        auto layout = std::make_shared<Class>();
        layout->type = Type::OfClass(TakeString());
        layout->members.resize(TakeCount(kMaxMembers));
        for (Member& member : layout->members)
            member.name = TakeString();
        if (record == Record::SystemClassWithMembersAndTypes || record == Record::ClassWithMembersAndTypes) {
            // The stream gives the kinds of all members first and their details afterwards, so
            // each kind waits in its member until the second pass builds the full type from it.
            for (Member& member : layout->members)
                member.type.kind = Take<TypeKind>();
            for (Member& member : layout->members)
                member.type = TakeType(member.type.kind);
        }
        if (record == Record::ClassWithMembers || record == Record::ClassWithMembersAndTypes)
            Take<std::int32_t>();
        // Registered before the values are read, so that an object nested in this first instance
        // can already use the layout. If an id comes twice, the later layout replaces the earlier
        // one for records still to come.
        return _classes[id] = std::move(layout);
    }

    std::shared_ptr<const Class> EarlierClass(std::int32_t id) const {
        const auto found = _classes.find(id);
        if (found == _classes.end())
            throw FormatError(fmt::format("No class has the id {}.", id));
        return found->second;
    }

    Object ReadInstance(std::shared_ptr<const Class> layout, int depth) {
        Object object{.layout = std::move(layout)};
        ReadValues(object, object.layout->members.size(), depth);
        return object;
    }

    Object ReadArray(Record record, int depth) {
        Object array;
        const std::size_t length = record == Record::Array ? ReadDimensions() : TakeCount();
        if (record == Record::Array)
            array.elementType = TakeType(Take<TypeKind>());
        if (record == Record::PrimitiveArray)
            array.elementType = TakeType(TypeKind::Primitive);
        ReadValues(array, length, depth);
        return array;
    }

    /// An array of several dimensions is kept flat; returns the number of its elements.
    std::size_t ReadDimensions() {
        const auto shape = Take<std::uint8_t>();
        if (shape > kLastArrayShape)
            throw FormatError("Unknown shape of array.");
        const std::size_t rank = TakeCount();
        std::size_t length = 1;
        // Each length is limited by what the product so far leaves: for 2 x 3 x 4 the limits are
        // 200000, 100000 and 33333, and the result is 24. The product therefore cannot overflow or
        // pass kMaxValues. A zero length keeps it at 0, and max avoids dividing by that.
        for (std::size_t i = 0; i < rank; ++i)
            length *= TakeCount(kMaxValues / std::max<std::size_t>(length, 1));
        if (shape >= kFirstOffsetArrayShape)
            Take(rank * sizeof(std::int32_t));
        return length;
    }

    void ReadValues(Object& object, std::size_t count, int depth) {
        // Paid before the first value is read, runs of nulls included. An object of three members
        // costs 4: one in ReadObject, three here.
        Spend(count);
        std::vector<Value>& values = object.values;
        while (values.size() < count) {
            const Type& type = object.layout ? object.layout->members[values.size()].type : object.elementType;
            // A slot declared primitive has no record in front of its value, so calling NextRecord
            // for it would eat the value's own bytes.
            if (type.kind == TypeKind::Primitive) {
                values.emplace_back(TakePrimitive(type.primitive));
                continue;
            }
            const std::size_t left = count - values.size();
            switch (const Record record = NextRecord()) {
            case Record::Null:
                values.emplace_back();
                break;
            case Record::NullRun256:
                // With 2 of 5 values read, left is 3: a run of 10 is cut to 3 here, while the
                // longer form below throws for 4. Without a bound the object would get more values
                // than it has members.
                values.resize(values.size() + std::min<std::size_t>(Take<std::uint8_t>(), left));
                break;
            case Record::NullRun:
                values.resize(values.size() + TakeCount(left));
                break;
            case Record::Reference:
                values.emplace_back(Reference{Take<std::int32_t>()});
                break;
            case Record::TypedPrimitive:
                values.emplace_back(TakePrimitive(Take<Primitive>()));
                break;
            default:
                values.emplace_back(ReadObject(record, depth + 1));
            }
        }
    }

    void Spend(std::size_t values) {
        if (values > _valuesLeft)
            throw FormatError("The stream holds too many values.");
        _valuesLeft -= values;
    }

    std::string_view _rest;
    Graph _graph;
    std::map<std::int32_t, std::shared_ptr<const Class>> _classes;
    std::size_t _valuesLeft = kMaxValues;
};

} // namespace

Graph Read(std::string_view stream) {
    return Reader(stream).ReadStream();
}

} // namespace wf::nrbf
