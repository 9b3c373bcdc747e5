// whiskfall-fuzz-seeds OUT STAGES CONFIG: the first inputs of the fuzz targets, made by the game's own writers. For the
// save target each record as it starts and with every value, list and map filled (as a stream and as a whole file);
// for the cloud target the copies that such records give, and their property names as a dictionary (cloud.dict); for
// the stage target a few gzipped stages from STAGES, beside which it also takes the plain files of that folder itself;
// for the config target each of its files from CONFIG as shipped, behind the byte that chooses it.
#include "fuzz/config_files.h"
#include "fuzz/fuzz_target.h"

#include "core/time/date_time.h"
#include "engine/base/json.h"
#include "platform/files.h"
#include "platform/gzip.h"
#include "save/account/account_data.h"
#include "save/format/field.h"
#include "save/prefs.h"
#include "save/storage/pref_io.h"

#include <fmt/core.h>

#include <algorithm>
#include <iostream>
#include <set>

namespace wf {
namespace {

constexpr std::uint8_t kIsWholeFile = 0x80;
constexpr std::array kGzippedStages = {1, 60, 600};

/// Gives every value that can be set one of its own, and every list and map two entries.
class Filler {
public:
    void Populate(const Field& field) {
        std::visit([this](const auto& kind) { Populate(kind); }, field);
    }
    void Populate(const ObjectField& field) {
        for (const Member& member : field.members)
            Populate(member.field);
    }

private:
    void Populate(const ScalarField& field) {
        if (!field.set)
            return;
        ++_count;
        try {
            field.set(field.Convert(Sample(field.type)));
        } catch (const FormatError&) {
        }
    }
    void Populate(const ObservableField& field) { Populate(field.value); }
    void Populate(const CollectionField& field) {
        field.fill(
            2, [this](const Field& entry) { Populate(entry); }, Fill::Replace);
    }

    Scalar Sample(nrbf::Primitive type) const {
        switch (type) {
        case nrbf::Primitive::Boolean:
            return _count % 2 == 1;
        case nrbf::Primitive::String:
            return fmt::format("seed {}", _count);
        case nrbf::Primitive::Single:
        case nrbf::Primitive::Double:
            return _count + 0.5;
        case nrbf::Primitive::DateTime:
            return DateTime::FromDate(2026, 3, 1 + _count % 28).ToBinary();
        default:
            return std::int64_t{_count % 100 + 1};
        }
    }

    int _count = 0;
};

void Write(const std::string& folder, std::string_view name, std::string_view bytes) {
    Files::WriteAtomic(Files::Join(folder, name), bytes);
}

void MakeSaveSeeds(const std::string& folder) {
    const SaveCipher cipher("Seeds");
    const std::span<const RecordType> types = RecordTypes();
    for (std::size_t index = 0; index < types.size(); ++index) {
        const std::string selector(1, static_cast<char>(index));
        const std::string_view key = types[index].key;
        const std::unique_ptr<PrefData> record = types[index].create();
        Write(folder, fmt::format("{}-defaults", key), selector + PrefIO::SerializeToBytes(*record));
        Filler().Populate(FieldOfRecord(*record));
        const std::string filled = PrefIO::SerializeToBytes(*record);
        Write(folder, fmt::format("{}-filled", key), selector + filled);
        Write(folder, fmt::format("{}-file", key),
              static_cast<char>(index | kIsWholeFile) + cipher.Encrypt(filled).value());
    }
}

void CollectNames(const Json& json, std::set<std::string>& names) {
    for (const auto& [name, value] : json.items()) {
        if (json.is_object())
            names.insert(name);
        if (value.is_structured())
            CollectNames(value, names);
    }
}

/// Every property name of the cloud copy, for libFuzzer's -dict.
void WriteCloudWords(const std::string& file, const Json& copy) {
    std::set<std::string> names;
    CollectNames(copy, names);
    std::string words = "# The property names of the cloud copy, for libFuzzer's -dict.\n";
    for (const std::string& name : names)
        words += fmt::format("\"\\\"{}\\\":\"\n", name);
    Files::WriteAtomic(file, words);
}

void MakeCloudSeeds(const std::string& folder, const std::string& words) {
    Prefs::Initialize();
    Write(folder, "defaults.json", AccountData(true).ToJson());
    for (const RecordType& type : RecordTypes())
        Filler().Populate(FieldOfRecord(*Prefs::Get(type.key)));
    const std::string filled = AccountData(true).ToJson();
    Write(folder, "filled.json", filled);
    const Json whole = Json::parse(filled);
    WriteCloudWords(words, whole);
    Write(folder, "older.json",
          Json{{"PlayPrefs", whole["PlayPrefs"]}, {"CurrencyPrefs", whole["CurrencyPrefs"]}}.dump());
    Prefs::WaitForWrites();
}

void MakeStageSeeds(const std::string& folder, const std::string& stages) {
    for (const int stage : kGzippedStages) {
        const std::string name = fmt::format("Stage{}.json", stage);
        Write(folder, name + ".gz", Gzip::Compress(Files::Read(Files::Join(stages, name))));
    }
}

void MakeConfigSeeds(const std::string& folder, const std::string& config) {
    for (std::size_t index = 0; index < fuzz::kConfigFiles.size(); ++index) {
        const std::string_view file = fuzz::kConfigFiles[index];
        std::string name(file);
        std::ranges::replace(name, '/', '-');
        Write(folder, name, static_cast<char>(index) + Files::Read(Files::Join(config, file)));
    }
}

} // namespace
} // namespace wf

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: whiskfall-fuzz-seeds OUT STAGES CONFIG\n";
        return EXIT_FAILURE;
    }
    try {
        const std::string out = argv[1];
        wf::fuzz::ForgetLog();
        wf::Files::SetDataDir(wf::fuzz::TemporaryFolder());
        wf::MakeSaveSeeds(wf::Files::Join(out, "save"));
        wf::MakeCloudSeeds(wf::Files::Join(out, "cloud"), wf::Files::Join(out, "cloud.dict"));
        wf::MakeStageSeeds(wf::Files::Join(out, "stage"), argv[2]);
        wf::MakeConfigSeeds(wf::Files::Join(out, "config"), argv[3]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "whiskfall-fuzz-seeds: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
