#include "save/storage/pref_io.h"

#include "engine/base/log.h"
#include "platform/files.h"
#include "save/format/field_stream.h"

namespace wf {

PrefIO::PrefIO() : _persistentDataPath(Files::DataDir()) {}

std::string PrefIO::GetPath(std::string_view key) const {
    return Files::Join(_persistentDataPath, key) + ".dat";
}

std::string PrefIO::SerializeToBytes(PrefData& record) {
    return ToStream(FieldOfRecord(record));
}

bool PrefIO::Serialize(std::string_view key, std::string_view snapshot) const {
    const std::string path = GetPath(key);
    try {
        const std::optional<std::string> content = UseEncryption ? _cipher.Encrypt(snapshot) : std::string(snapshot);
        if (!content) {
            Log::Error("[PrefIO] Failed to encrypt file: {}", path);
            return false;
        }
        Files::WriteAtomic(path, *content);
        return true;
    } catch (const std::exception& error) {
        Log::Error("[PrefIO] Serialize Error: {}", error.what());
        return false;
    }
}

std::unique_ptr<PrefData> PrefIO::Deserialize(const RecordType& type) const {
    const std::string path = GetPath(type.key);
    if (Files::Exists(path)) {
        if (std::unique_ptr<PrefData> record = ReadFile(type, path))
            return record;
        Files::SetAside(path);
    }
    return type.create();
}

std::unique_ptr<PrefData> PrefIO::ReadFile(const RecordType& type, const std::string& path) const {
    try {
        const std::string content = Files::Read(path);
        const std::optional<std::string> plain = UseEncryption ? _cipher.Decrypt(content) : content;
        if (plain && !plain->empty())
            return DeserializeFromBytes(type, *plain);
        Log::Error("[PrefIO] Failed to decrypt file: {}", path);
    } catch (const std::exception& error) {
        Log::Error("[PrefIO] Deserialize Error: {}", error.what());
    }
    return nullptr;
}

std::unique_ptr<PrefData> PrefIO::DeserializeFromBytes(const RecordType& type, std::string_view bytes) {
    std::unique_ptr<PrefData> record = type.create();
    try {
        if (!bytes.empty())
            FillFromStream(FieldOfRecord(*record), bytes);
        return record;
    } catch (const FormatError& error) {
        Log::Error("[PrefIO] DeserializeFromBytes<{}> Exception: {}", type.key, error.what());
        return nullptr;
    }
}

bool PrefIO::DeleteFile(std::string_view key) const {
    try {
        return Files::Remove(GetPath(key));
    } catch (const FileError& error) {
        Log::Error("[PrefIO] Delete Error: {}", error.what());
        return false;
    }
}

} // namespace wf
