// A fixture for tests of saving, and a way to spell out the bytes of a save file by hand.
#pragma once

#include "core/core_test.h"
#include "save/prefs.h"
#include "save/storage/pref_io.h"

namespace wf {

class SaveTest : public CoreTest {
protected:
    ~SaveTest() override { Prefs::WaitForWrites(); }

    /// What the next start would find.
    template <class Record>
    static std::unique_ptr<Record> OnDisk() {
        return std::unique_ptr<Record>(
            static_cast<Record*>(PrefIO().Deserialize(*FindRecordType(Record::kKey)).release()));
    }
    static std::vector<std::string> SavedFiles() { return Files::List(Files::DataDir()); }
    static std::string TakeProblemText() {
        std::string text;
        for (const std::string& problem : Log::TakeProblems())
            text += problem + "\n";
        return text;
    }
};

/// The pieces of an [MS-NRBF] stream, from the published format and without the game's writer.
namespace bytes {

inline std::string B(std::initializer_list<uint8_t> values) {
    return {values.begin(), values.end()};
}
inline std::string Int(int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}
inline std::string Text(const std::string& text) {
    const auto low = static_cast<uint8_t>(text.size());
    return (text.size() < 128 ? B({low})
                              : B({static_cast<uint8_t>(low | 0x80), static_cast<uint8_t>(text.size() >> 7)})) +
           text;
}
inline std::string Header() {
    return B({0}) + Int(1) + Int(-1) + Int(1) + Int(0);
}
inline std::string Library(const std::string& name) {
    return B({12}) + Int(2) + Text(name);
}
inline std::string Ref(int32_t id) {
    return B({9}) + Int(id);
}
inline std::string End() {
    return B({11});
}
/// A class of library 2, or of the system. `types` are the members' kinds followed by their details.
inline std::string Class(int32_t id, const std::string& name, const std::vector<std::string>& members,
                         const std::string& types, bool isSystem = false) {
    std::string record =
        (isSystem ? B({4}) : B({5})) + Int(id) + Text(name) + Int(static_cast<int32_t>(members.size()));
    for (const std::string& member : members)
        record += Text(member);
    return record + types + (isSystem ? "" : Int(2));
}
inline std::string SameClass(int32_t id, int32_t as) {
    return B({1}) + Int(id) + Int(as);
}

} // namespace bytes
} // namespace wf
