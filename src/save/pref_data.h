// The base of the save records: plain objects that hold the player's progress, one file each.
//
// A record gives its members their defaults where it declares them, and lists them once in ListMembers. That list
// serves the record's file, the cloud copy and the tools. To add a record, write it and name it in record_list.cpp.
#pragma once

#include <string_view>
#include <utility>

namespace wf {

class MemberList;

class PrefData {
public:
    PrefData() = default;
    PrefData(const PrefData&) = delete;
    virtual ~PrefData() = default;

    /// The name of the record's class, and of its file.
    virtual std::string_view Key() const = 0;
    virtual void ListMembers(MemberList& list) = 0;
    /// Called just before the record is written.
    virtual void Flush() {}
    /// Called once the record has been filled from a file, the cloud or a tool: the place to convert what an older
    /// file held in another form.
    virtual void OnAfterRead() {}
    /// Back to the defaults, without events and without marking the record dirty.
    virtual void Clear() = 0;

    /// Marks the record dirty, so that the next save writes it.
    void OnChanged();
    /// True for the record that the game plays with. Any other (one parsed from the cloud) has no side effects.
    bool IsLive() const;

protected:
    PrefData& operator=(const PrefData&) = default;

    /// Stores the value and marks the record dirty.
    template <class T>
    void Store(T& member, T value) {
        member = std::move(value);
        OnChanged();
    }
    /// The same, but only for a value that differs; says whether it did.
    template <class T>
    bool Change(T& member, T value) {
        if (member == value)
            return false;
        Store(member, std::move(value));
        return true;
    }
};

/// What a record derives from, naming itself. It has a `kKey`, which is its class name.
template <class Record>
class PrefRecord : public PrefData {
public:
    std::string_view Key() const final { return Record::kKey; }
    void Clear() override { static_cast<Record&>(*this) = Record(); }
};

} // namespace wf
