/*
 * Translates between fields and JSON in both directions by visiting the kind of field: Write and
 * Read have one overload for each kind, and call back into ToJson and FillFromJson for what is
 * nested. Reading follows the field's structure, not the JSON's, and throws FormatError where the
 * two do not match.
 */
#include "save/format/field_json.h"

#include "engine/base/json.h"

#include <algorithm>
#include <charconv>

namespace wf {
namespace {

constexpr const char* kObservedValue = "Value";

void Expect(bool isMet, std::string_view what) {
    if (!isMet)
        throw FormatError(fmt::format("{} was expected.", what));
}

// ---- Writing

Json Write(const ScalarField& field) {
    return std::visit(
        []<class T>(const T& value) {
            // Null stands for a missing text. For a float, 0.1f widened directly would print as
            // 0.10000000149011612; going through its shortest text gives 0.1.
            if constexpr (std::is_same_v<T, std::monostate>)
                return Json();
            else if constexpr (std::is_same_v<T, double>) // a float, without the digits that widening it would add
                return Json(std::strtod(fmt::format("{}", static_cast<float>(value)).c_str(), nullptr));
            else
                return Json(value);
        },
        field.get());
}

Json Write(const ObservableField& field) {
    return Json::object({{kObservedValue, Write(field.value)}});
}

Json Write(const ObjectField& field) {
    std::vector<const Member*> properties;
    for (const Member& member : field.members) {
        if (!member.property.empty())
            properties.push_back(&member);
    }
    // Members a, b and c with the ranks 1, 0 and 1 come out as b, a, c.
    std::ranges::stable_sort(properties, {}, &Member::jsonRank);

    Json object = Json::object();
    for (const Member* member : properties)
        object[std::string(member->property)] = ToJson(member->field);
    return object;
}

Json Write(const CollectionField& field) {
    Json json = field.isMap ? Json::object() : Json::array();
    field.forEach([&](const Field& entry) {
        if (!field.isMap)
            return json.push_back(ToJson(entry));
        // JSON allows only text as a property name, so a numeric key 12 is written as "12".
        // ReadKey turns it back.
        const Json key = Write(KeyOf(entry));
        // The keys are known to differ, which spares the search that makes a large object slow to build.
        json.get_ref<Json::object_t&>().emplace_back(key.is_string() ? key.get<std::string>() : key.dump(),
                                                     ToJson(ValueOf(entry)));
    });
    return json;
}

// ---- Reading

Scalar ScalarOf(const Json& json) {
    if (json.is_null())
        return {};
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_string())
        return json.get<std::string>();
    Expect(json.is_number(), "A plain value");
    // An unsigned number above the int64 range is passed on as a double, so that it does not wrap
    // to a negative one. 9223372036854775808 is then refused by a whole-number field, since it
    // lies beyond 2^53.
    const bool isTooLarge = json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
    return json.is_number_float() || isTooLarge ? Scalar(json.get<double>()) : Scalar(json.get<std::int64_t>());
}

void ReadKey(const ScalarField& key, const std::string& text) {
    if (key.type == nrbf::Primitive::String)
        return key.set(text);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number: "12" passes, while "12a", "+5" and an empty key are
    // refused. Convert then checks the range for the key's type.
    Expect(error == std::errc() && end == text.data() + text.size(), "A number as a key");
    key.set(key.Convert(number));
}

void Read(const ScalarField& field, const Json& json, Fill) {
    field.set(field.Convert(ScalarOf(json)));
}

void Read(const ObservableField& field, const Json& json, Fill fill) {
    Expect(json.is_object(), "An object");
    // Without the property the value stays as it is. Listeners are not told here, because only the
    // quiet setter runs.
    if (const Json* value = FindMember(json, kObservedValue))
        Read(field.value, *value, fill);
}

void Read(const ObjectField& field, const Json& json, Fill fill) {
    Expect(json.is_object(), "An object");
    // Goes through the field's members, so properties that the record does not know are ignored,
    // and members that the JSON lacks keep their value.
    for (const Member& member : field.members) {
        const Json* value = member.property.empty() ? nullptr : FindMember(json, member.property);
        if (!value || IsReadOnly(member.field))
            continue;
        // Null leaves an object or a collection untouched. For a scalar it goes on to Convert,
        // which takes it for a text and throws otherwise.
        if (value->is_null() && !std::holds_alternative<ScalarField>(member.field))
            continue;
        try {
            FillFromJson(member.field, *value, fill);
        } catch (const FormatError& error) {
            // Each level puts its property in front, so an error deep inside reads like "outer:
            // inner: A whole number was expected."
            throw FormatError(fmt::format("{}: {}", member.property, error.what()));
        }
    }
}

void Read(const CollectionField& field, const Json& json, Fill fill) {
    Expect(field.isMap ? json.is_object() : json.is_array(), field.isMap ? "An object" : "An array");
    auto next = json.begin();
    // Relies on being called once for each JSON element, in order, since every call moves the
    // shared iterator on. The key must be read before that step.
    const auto fillNext = [&](const Field& entry) {
        if (field.isMap)
            ReadKey(KeyOf(entry), next.key());
        FillFromJson(field.isMap ? ValueOf(entry) : entry, *next++, fill);
    };
    field.fill(json.size(), fillNext, fill);
}

} // namespace

Json ToJson(const Field& field) {
    return std::visit([](const auto& kind) { return Write(kind); }, field);
}

void FillFromJson(const Field& field, const Json& json, Fill fill) {
    std::visit([&](const auto& kind) { Read(kind, json, fill); }, field);
}

// Ignores the case of names, so "stage" finds "Stage"; of several matches the first wins. The JSON
// must be an object.
const Json* FindMember(const Json& object, std::string_view name) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (std::ranges::equal(key, name, {}, lower, lower))
            return &value;
    }
    return nullptr;
}

std::string ToText(const Json& json, int indent) {
    // Invalid UTF-8 is replaced by U+FFFD, where the default handler would throw.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace wf
