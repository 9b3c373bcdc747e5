/*
 * Reads and writes one property of a save record by its path. TypeOf finds the record type,
 * FieldAt the member, and Assign fills it and then lets the record convert and mark itself.
 * SetOnLoad tries the assignment on a detached record first, so that a bad path or value throws at
 * once and not during loading.
 */
#include "save/pref_tools.h"

#include "engine/base/json.h"
#include "save/format/field_json.h"
#include "save/prefs.h"
#include "save/records/record_list.h"

namespace wf::PrefTools {
namespace {

const RecordType& TypeOf(std::string_view path) {
    const std::string_view key = path.substr(0, path.find('.'));
    const RecordType* type = FindRecordType(key);
    if (!type)
        throw FormatError(fmt::format("There is no record named {}.", key));
    return *type;
}

Field FieldAt(PrefData& record, std::string_view path) {
    // For "CurrencyPrefs.Currency" this skips 13 + 1 characters. A path without a dot gives an
    // empty name, which must not match a member that has no property.
    const std::string_view name = path.substr(std::min(record.Key().size() + 1, path.size()));
    for (Member& member : FieldOfRecord(record).members) {
        if (!name.empty() && (member.property == name || member.storedName == name))
            return std::move(member.field);
    }
    throw FormatError(fmt::format("{} has no property named \"{}\".", record.Key(), name));
}

void Assign(PrefData& record, std::string_view path, const Json& value) {
    Field field = FieldAt(record, path);
    if (const auto* observable = std::get_if<ObservableField>(&field)) {
        ScalarField loud = observable->value;
        // From here on the field is set through the setter that raises the events.
        loud.set = observable->announce;
        field = loud;
    }
    if (IsReadOnly(field))
        throw FormatError(fmt::format("{} is read-only.", path));
    FillFromJson(field, value, Fill::Replace);
    record.OnAfterRead();
    record.OnChanged();
}

} // namespace

Json Get(std::string_view path) {
    const Field field = FieldAt(*Prefs::Get(TypeOf(path).key), path);
    const auto* observable = std::get_if<ObservableField>(&field);
    return observable ? ToJson(observable->value) : ToJson(field);
}

void Set(std::string_view path, const Json& value) {
    Assign(*Prefs::Get(TypeOf(path).key), path, value);
}

void SetOnLoad(std::string_view path, const Json& value) {
    const RecordType& type = TypeOf(path);
    Assign(*type.create(), path, value); // a rehearsal on a detached record
    // The path is copied, since the caller's view may be gone when the record loads.
    Prefs::OnDataLoaded.Add([&type, path = std::string(path), value](std::string_view key) {
        if (key == type.key)
            Set(path, value);
    });
}

} // namespace wf::PrefTools
