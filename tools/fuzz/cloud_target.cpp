// The cloud copy: the text of a saved game as the games service hands it over. It is read, weighed against the
// device's records and restored onto them, as the player's choice of the cloud copy does.
//
// Afterwards every record must still make a file that reads back, and the copy that the device would upload next
// must read back as itself. Between inputs the records go back to their defaults.
#include "fuzz/fuzz_target.h"

#include "platform/files.h"
#include "save/account/account_data.h"
#include "save/prefs.h"
#include "save/storage/pref_io.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wf::fuzz::ForgetLog();
    wf::Files::SetDataDir(wf::fuzz::TemporaryFolder());
    wf::Prefs::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wf;
    const AccountData cloud = AccountData::FromJson(fuzz::AsText(data, size));
    AccountData local(true);
    cloud.ToJson();
    AccountData::AreIdentical(&local, &cloud);
    AccountData::IsLocalLatest(&local, &cloud);
    AccountData::Save(&cloud);
    Prefs::WaitForWrites();

    for (const RecordType& type : RecordTypes()) {
        const std::string written = PrefIO::SerializeToBytes(*Prefs::Get(type.key));
        const std::unique_ptr<PrefData> again = PrefIO::DeserializeFromBytes(type, written);
        fuzz::Require(again && PrefIO::SerializeToBytes(*again) == written, "every record reads back from its file");
    }
    const std::string upload = local.ToJson();
    fuzz::Require(AccountData::FromJson(upload).ToJson() == upload, "the device's cloud copy reads back as itself");

    local.ClearAll();
    fuzz::ForgetLog();
    return 0;
}
