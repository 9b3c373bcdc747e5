// Writes an object graph as an [MS-NRBF] stream, laid out as the format's reference serialiser lays it out: objects
// breadth first, strings and value types in place, each class and library described where it first occurs.
#include "save/format/nrbf.h"

#include <deque>

namespace wf::nrbf {
namespace {

// Turns a Graph into one byte string. Writing the header asks for the root's id, which queues the
// root; WriteStream then writes queued objects until none are left, and WriteUse queues those that
// their values mention for the first time. Objects, strings, libraries and value types share the
// counter _nextId, so ids follow the order of first use and need not match the graph's. A library
// must be declared before the record that names it, and a class described before it is named by
// id.
class Writer {
public:
    explicit Writer(const Graph& graph) : _graph(graph) {}

    std::string WriteStream() && {
        Put(Record::Header);
        Put(IdOf(_graph.root));
        Put<std::int32_t>(-1); // no remoting header
        Put<std::int32_t>(1);  // version 1.0
        Put<std::int32_t>(0);
        for (; !_waiting.empty(); _waiting.pop_front()) {
            const Object& object = _graph.At(_waiting.front());
            const std::int32_t id = IdOf(_waiting.front());
            object.layout ? WriteInstance(object, id) : WriteArray(object, id);
        }
        Put(Record::End);
        return std::move(_stream);
    }

private:
    template <class T>
    void Put(T value) {
        _stream.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

    void PutString(std::string_view text) {
        std::size_t size = text.size();
        // The counterpart of the reader's TakeString: 300 goes out as 0xAC, its low seven bits
        // with the high bit set, and then 0x02. An empty text is the single byte 0.
        for (; size >= 0x80; size >>= 7)
            Put(static_cast<std::uint8_t>(size | 0x80));
        Put(static_cast<std::uint8_t>(size));
        _stream += text;
    }

    void PutPrimitive(Primitive type, const Scalar& value) {
        const auto integer = [&] { return std::get<std::int64_t>(value); };
        switch (type) {
        case Primitive::Boolean:
            return Put(std::get<bool>(value));
        case Primitive::Byte:
        case Primitive::SByte:
            // The cast keeps the low bits, so one case serves signed and unsigned: an SByte of -1
            // goes out as 0xFF and is read back as -1.
            return Put(static_cast<std::uint8_t>(integer()));
        case Primitive::Int16:
        case Primitive::UInt16:
            return Put(static_cast<std::uint16_t>(integer()));
        case Primitive::Int32:
        case Primitive::UInt32:
            return Put(static_cast<std::uint32_t>(integer()));
        case Primitive::Single:
            return Put(static_cast<float>(std::get<double>(value)));
        case Primitive::Double:
            return Put(std::get<double>(value));
        case Primitive::Int64:
        case Primitive::UInt64:
        case Primitive::TimeSpan:
        case Primitive::DateTime:
            return Put(integer());
        default:
            throw FormatError("This primitive type is never written.");
        }
    }

    /// What follows a type's kind.
    void PutTypeDetails(const Type& type) {
        if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray)
            Put(type.primitive);
        if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class)
            PutString(type.name);
        if (type.kind == TypeKind::Class)
            Put(_libraryIds.at(type.library));
    }

    /// An object's id in the stream. Its first mention gives it one and puts it in the queue.
    std::int32_t IdOf(Reference reference) {
        // The next id is only offered here. A known object keeps its own and does not enter the
        // queue again, which is why a shared object is written once and cycles come to an end.
        const auto [entry, isNew] = _objectIds.try_emplace(reference.id, _nextId);
        if (isNew) {
            ++_nextId;
            _waiting.push_back(reference);
        }
        return entry->second;
    }

    void DeclareLibrary(const Type& type) {
        if (type.kind != TypeKind::Class || !_libraryIds.try_emplace(type.library, _nextId).second)
            return;
        Put(Record::Library);
        Put(_nextId++);
        PutString(type.library);
    }

    void WriteClass(const Class& layout, std::int32_t id) {
        // All libraries go out before the first byte of the class, because each is a record of its
        // own and cannot stand inside the description.
        DeclareLibrary(layout.type);
        for (const Member& member : layout.members)
            DeclareLibrary(member.type);

        const bool isSystemClass = layout.type.kind == TypeKind::SystemClass;
        Put(isSystemClass ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
        Put(id);
        PutString(layout.type.name);
        PutCount(layout.members.size());
        for (const Member& member : layout.members)
            PutString(member.name);
        for (const Member& member : layout.members)
            Put(member.type.kind);
        for (const Member& member : layout.members)
            PutTypeDetails(member.type);
        if (!isSystemClass)
            Put(_libraryIds.at(layout.type.library));
    }

    void WriteInstance(const Object& object, std::int32_t id) {
        const Class& layout = *object.layout;
        // Classes are told apart by name alone, so layouts of one name must have the same members
        // throughout the graph. If object 1 described the class, object 4 is written as
        // ClassWithId, 4, 1 and then its values.
        if (const auto [described, isNew] = _classIds.try_emplace(layout.type.name, id); isNew) {
            WriteClass(layout, id);
        } else {
            Put(Record::ClassWithId);
            Put(id);
            Put(described->second);
        }
        // No count is written, since the reader takes it from the layout; the values must match
        // the members one for one.
        for (std::size_t i = 0; i < object.values.size(); ++i)
            WriteValue(layout.members[i].type, object.values[i]);
    }

    void WriteArray(const Object& array, std::int32_t id) {
        const Type& element = array.elementType;
        // A primitive array is packed: three Int32 take the count, the type and twelve bytes, with
        // no record per element.
        const Record record = element.kind == TypeKind::Primitive ? Record::PrimitiveArray
                              : element.kind == TypeKind::String  ? Record::StringArray
                                                                  : Record::Array;
        DeclareLibrary(element);
        Put(record);
        Put(id);
        if (record == Record::Array) {
            Put<std::uint8_t>(0); // a plain array
            PutCount(1);          // of one dimension
        }
        PutCount(array.values.size());
        if (record == Record::Array)
            Put(element.kind);
        PutTypeDetails(element);
        for (const Value& value : array.values)
            WriteValue(element, value);
    }

    void WriteValue(const Type& type, const Value& value) {
        if (const Reference* reference = std::get_if<Reference>(&value))
            return WriteUse(*reference);

        const Scalar& scalar = std::get<Scalar>(value);
        // Tested before null, because a slot declared primitive has no room for a record; a null
        // there makes PutPrimitive throw.
        if (type.kind == TypeKind::Primitive) {
            PutPrimitive(type.primitive, scalar);
        } else if (IsNull(value)) {
            Put(Record::Null);
        } else if (const std::string* text = std::get_if<std::string>(&scalar)) {
            Put(Record::String);
            Put(_nextId++);
            PutString(*text);
        } else {
            Put(Record::TypedPrimitive);
            // The scalar holds all integers alike and cannot tell Int32 from Int64, so the tag
            // comes from the declared type, which must name the primitive even for a slot of
            // another kind.
            Put(type.primitive);
            PutPrimitive(type.primitive, scalar);
        }
    }

    // A value type is written out in place at each use and never queued. With _nextId at 7 it gets
    // the id -7, and 8 comes next.
    void WriteUse(Reference reference) {
        const Object& object = _graph.At(reference);
        // Nothing can refer to a value type, which a negative id says.
        if (object.layout && object.layout->isValueType)
            return WriteInstance(object, -_nextId++);
        Put(Record::Reference);
        Put(IdOf(reference));
    }

    const Graph& _graph;
    std::string _stream;
    std::int32_t _nextId = 1;
    std::deque<Reference> _waiting;
    std::map<std::int32_t, std::int32_t> _objectIds;
    std::map<std::string, std::int32_t> _libraryIds;
    // From a class name to the id of the object that described it, which is negative if that was a
    // value type.
    std::map<std::string, std::int32_t> _classIds;
};

} // namespace

std::string Write(const Graph& graph) {
    return Writer(graph).WriteStream();
}

} // namespace wf::nrbf
