// The save reader: a record's file as the game finds it in the data folder. The first byte chooses the record. The
// rest is its stream, which is encrypted as the game would do it; or, with the byte's top bit set, the file itself.
//
// Whatever the file, the game gets a record. That record is written and read back, which must give it again: a save
// that the game can write but not load would cost the player that record at the next start.
#include "fuzz/fuzz_target.h"

#include "platform/files.h"
#include "save/storage/pref_io.h"

#include <fstream>

namespace {

constexpr std::uint8_t kIsWholeFile = 0x80;

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wf::fuzz::ForgetLog();
    wf::Files::SetDataDir(wf::fuzz::TemporaryFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wf;
    if (size == 0)
        return 0;
    const std::span<const RecordType> types = RecordTypes();
    const RecordType& type = types[(data[0] & ~kIsWholeFile) % types.size()];
    const std::string_view rest = fuzz::AsText(data + 1, size - 1);

    const PrefIO io;
    static const SaveCipher cipher("Fuzz");
    WriteFile(io.GetPath(type.key), data[0] & kIsWholeFile ? rest : cipher.Encrypt(rest).value());
    const std::unique_ptr<PrefData> record = io.Deserialize(type);
    fuzz::Require(record != nullptr, "every file gives a record");

    const std::string written = PrefIO::SerializeToBytes(*record);
    const std::unique_ptr<PrefData> again = PrefIO::DeserializeFromBytes(type, written);
    fuzz::Require(again != nullptr, "a record that the game writes reads back");
    fuzz::Require(PrefIO::SerializeToBytes(*again) == written, "a record reads back as it was written");

    for (const std::string& file : Files::List(Files::DataDir()))
        Files::Remove(Files::Join(Files::DataDir(), file));
    fuzz::ForgetLog();
    return 0;
}
