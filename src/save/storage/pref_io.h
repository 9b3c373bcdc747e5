// The records' files: "<key>.dat" in the data folder, an [MS-NRBF] stream under AES. Every failure is logged and
// absorbed. A read always gives a record, and a failed write leaves the previous file as it was.
#pragma once

#include "save/records/record_list.h"
#include "save/storage/save_cipher.h"

#include <vector>

namespace wf {

class PrefIO {
public:
    static constexpr bool UseEncryption = true;
    static constexpr std::string_view kJournalFile = "SaveBatch.journal";

    /// Remembers the data folder and the key as they are now.
    PrefIO();

    std::string GetPath(std::string_view key) const;

    /// The snapshot of a record that Serialize takes.
    static std::string SerializeToBytes(PrefData& record);
    /// Encrypts and writes a snapshot. Any thread may call this, as the next four.
    bool Serialize(std::string_view key, std::string_view snapshot) const;
    /// What the file of a snapshot holds; nothing when it cannot be encrypted.
    std::optional<std::string> FileContent(std::string_view key, std::string_view snapshot) const;
    bool WriteFile(std::string_view key, std::string_view content) const;

    /// One file that holds several records' files, written before them, so that the next start can complete a
    /// batch that a kill cut short. Failures are logged.
    struct Journaled {
        std::string_view key;
        std::string content;
    };
    bool WriteJournal(const std::vector<Journaled>& files) const;
    bool RemoveJournal() const;
    struct LeftJournal {
        /// Newer than the records' own files, which could not be written.
        std::vector<Journaled> unwritten;
        bool isOnDisk = false;
    };
    /// Writes the records of a journal that was left behind, and removes it when they are all written. An entry that
    /// does not read as its record replaces nothing: it is kept aside, and the record's own file stays.
    LeftJournal CompleteJournal() const;

    /// The file's record, or one with its defaults. A file that cannot be read is set aside.
    std::unique_ptr<PrefData> Deserialize(const RecordType& type) const;
    /// The record in the content of its file; null, and logged, when it is not there.
    std::unique_ptr<PrefData> FromContent(const RecordType& type, std::string_view content) const;
    /// Null for a stream that does not hold this record.
    static std::unique_ptr<PrefData> DeserializeFromBytes(const RecordType& type, std::string_view bytes);

    bool DeleteFile(std::string_view key) const;

private:
    std::unique_ptr<PrefData> ReadFile(const RecordType& type, const std::string& path) const;
    /// As DeserializeFromBytes, with the reason in place of the log line.
    static std::unique_ptr<PrefData> ReadBytes(const RecordType& type, std::string_view bytes, std::string& error);
    /// Nothing for a journal's entry that reads as its record.
    std::optional<std::string> WhyUnreadable(const Journaled& file) const;
    /// Writes an entry that is no record beside the record's file, under the name of a file set aside, with one line.
    void KeepAside(const Journaled& file, const std::string& why) const;
    std::string JournalPath() const;

    std::string _persistentDataPath;
    SaveCipher _cipher{"PrefEncrypt"};
};

} // namespace wf
