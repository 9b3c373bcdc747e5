// The preference service's files: an [MS-NRBF] stream of the containers, under AES where the file's entry says so.
// Every failure is logged and absorbed.
#pragma once

#include "save/service/preference_service.h"
#include "save/service/preference_setting.h"
#include "save/storage/save_cipher.h"

namespace wf::Preference {

class PreferenceIO {
public:
    using Containers = std::vector<StoredContainer>;

    /// Remembers the data folder and the key as they are now.
    PreferenceIO();

    /// None when there is no file. A file that cannot be read is set aside.
    Containers Deserialize(const PreferenceFileInfo& info) const;
    /// Any thread may call this.
    bool Serialize(const PreferenceFileInfo& info, const Containers& containers) const;
    bool DeleteFile(std::string_view fileName) const;

    static std::string SerializeToBytes(const PreferenceFileInfo& info, const Containers& containers);
    /// Throws FormatError. The entry that the stream holds is not looked at: a file does not choose where it is
    /// written.
    static Containers DeserializeFromBytes(std::string_view bytes);

private:
    std::optional<Containers> ReadEncrypted(const std::string& path) const;

    std::string _persistentDataPath;
    SaveCipher _cipher{"PreferenceEncrypt"};
};

} // namespace wf::Preference
