#include "save/storage/pref_io.h"

#include "engine/base/log.h"
#include "platform/files.h"
#include "save/format/field_stream.h"

#include <algorithm>
#include <charconv>

namespace wf {

PrefIO::PrefIO() : _persistentDataPath(Files::DataDir()) {}

std::string PrefIO::GetPath(std::string_view key) const {
    return Files::Join(_persistentDataPath, key) + ".dat";
}

std::string PrefIO::SerializeToBytes(PrefData& record) {
    return ToStream(FieldOfRecord(record));
}

bool PrefIO::Serialize(std::string_view key, std::string_view snapshot) const {
    const std::optional<std::string> content = FileContent(key, snapshot);
    return content && WriteFile(key, *content);
}

std::optional<std::string> PrefIO::FileContent(std::string_view key, std::string_view snapshot) const {
    std::optional<std::string> content = UseEncryption ? _cipher.Encrypt(snapshot) : std::string(snapshot);
    if (!content)
        Log::Error("[PrefIO] Failed to encrypt file: {}", GetPath(key));
    return content;
}

bool PrefIO::WriteFile(std::string_view key, std::string_view content) const {
    try {
        Files::WriteAtomic(GetPath(key), content);
        return true;
    } catch (const std::exception& error) {
        Log::Error("[PrefIO] Serialize Error: {}", error.what());
        return false;
    }
}

// The journal: for each record, a line of its key and its file's length, and then the file's bytes.
std::string PrefIO::JournalPath() const {
    return Files::Join(_persistentDataPath, kJournalFile);
}

bool PrefIO::WriteJournal(const std::vector<Journaled>& files) const {
    std::string journal;
    for (const auto& [key, content] : files)
        journal.append(key).append(" ").append(std::to_string(content.size())).append("\n").append(content);
    try {
        Files::WriteAtomic(JournalPath(), journal);
        return true;
    } catch (const FileError& error) {
        Log::Error("[PrefIO] Journal Error: {}", error.what());
        return false;
    }
}

bool PrefIO::RemoveJournal() const {
    try {
        Files::Remove(JournalPath());
        return true;
    } catch (const FileError& error) {
        Log::Error("[PrefIO] Journal Error: {}", error.what());
        return false;
    }
}

namespace {

/// Null for anything but a whole journal of known records.
std::optional<std::vector<PrefIO::Journaled>> ParseJournal(std::string_view journal) {
    std::vector<PrefIO::Journaled> files;
    while (!journal.empty()) {
        const std::size_t blank = journal.find(' ');
        const std::size_t end = journal.find('\n');
        if (blank == std::string_view::npos || end == std::string_view::npos || blank > end)
            return std::nullopt;
        const RecordType* type = FindRecordType(journal.substr(0, blank));
        const std::string_view digits = journal.substr(blank + 1, end - blank - 1);
        std::size_t size = 0;
        const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
        if (!type || error != std::errc() || last != digits.data() + digits.size() || size > journal.size() - end - 1)
            return std::nullopt;
        files.push_back({type->key, std::string(journal.substr(end + 1, size))});
        journal.remove_prefix(end + 1 + size);
    }
    return files;
}

} // namespace

PrefIO::LeftJournal PrefIO::CompleteJournal() const {
    const std::string path = JournalPath();
    if (!Files::Exists(path))
        return {};
    std::optional<std::vector<Journaled>> files;
    try {
        files = ParseJournal(Files::Read(path));
        if (!files)
            Log::Error("[PrefIO] Journal Error: {} cannot be read", path);
    } catch (const FileError& error) {
        Log::Error("[PrefIO] Journal Error: {}", error.what());
    }
    if (!files) {
        Files::SetAside(path);
        return {.isOnDisk = Files::Exists(path)};
    }
    Log::Info("[PrefIO] Completing the save that was cut short: {} records", files->size());
    LeftJournal left;
    for (Journaled& file : *files) {
        // Bytes that do not read as their record must not take the place of a file that may well read.
        if (const std::optional<std::string> why = WhyUnreadable(file)) {
            KeepAside(file, *why);
            continue;
        }
        if (!WriteFile(file.key, file.content))
            left.unwritten.push_back(std::move(file));
    }
    left.isOnDisk = !left.unwritten.empty() || !RemoveJournal();
    return left;
}

std::optional<std::string> PrefIO::WhyUnreadable(const Journaled& file) const {
    std::string why = "it is empty";
    const std::optional<std::string> plain = UseEncryption ? _cipher.Decrypt(file.content, why) : file.content;
    if (!plain || plain->empty() || !ReadBytes(*FindRecordType(file.key), *plain, why))
        return why;
    return std::nullopt;
}

void PrefIO::KeepAside(const Journaled& file, const std::string& why) const {
    const std::string path = GetPath(file.key);
    try {
        const std::string aside = Files::AsideName(path);
        Files::WriteAtomic(aside, file.content);
        Log::Error("[PrefIO] Journal Error: its {} is no record ({}); it is kept as {}, and the file stays as it was",
                   file.key, why, aside);
    } catch (const FileError& error) {
        Log::Error("[PrefIO] Journal Error: its {} is no record ({}), and {}; the file stays as it was", file.key, why,
                   error.what());
    }
}

std::unique_ptr<PrefData> PrefIO::FromContent(const RecordType& type, std::string_view content) const {
    const std::optional<std::string> plain = UseEncryption ? _cipher.Decrypt(content) : std::string(content);
    if (plain && !plain->empty())
        return DeserializeFromBytes(type, *plain);
    Log::Error("[PrefIO] Failed to decrypt file: {}", GetPath(type.key));
    return nullptr;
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
        return FromContent(type, Files::Read(path));
    } catch (const std::exception& error) {
        Log::Error("[PrefIO] Deserialize Error: {}", error.what());
    }
    return nullptr;
}

std::unique_ptr<PrefData> PrefIO::DeserializeFromBytes(const RecordType& type, std::string_view bytes) {
    std::string error;
    std::unique_ptr<PrefData> record = ReadBytes(type, bytes, error);
    if (!record)
        Log::Error("[PrefIO] DeserializeFromBytes<{}> Exception: {}", type.key, error);
    return record;
}

std::unique_ptr<PrefData> PrefIO::ReadBytes(const RecordType& type, std::string_view bytes, std::string& error) {
    std::unique_ptr<PrefData> record = type.create();
    try {
        if (!bytes.empty()) {
            FillFromStream(FieldOfRecord(*record), bytes);
            record->OnAfterRead();
        }
        return record;
    } catch (const FormatError& format) {
        error = format.what();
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
