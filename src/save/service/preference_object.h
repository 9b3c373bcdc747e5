// What the preference service keeps: plain objects that list their properties and know which file they belong to.
#pragma once

#include <memory>
#include <string>

namespace wf {
class MemberList;
}

namespace wf::Preference {

class IPreferenceObject {
public:
    virtual ~IPreferenceObject() = default;

    /// The name of the object's file.
    virtual const std::string& AssociatedPreferenceKey() const = 0;
    virtual void SetAssociatedPreferenceKey(std::string fileName) = 0;
    /// For the object's users; the service never calls it.
    virtual void Initialize() = 0;
    /// Called just before the object is turned into JSON.
    virtual void Flush() = 0;
    virtual void OnChanged() = 0;
    /// Only properties are kept, so the stored names may be left empty.
    virtual void ListMembers(MemberList& list) = 0;
};

/// A subclass names its file, and makes its ObProp members, in a constructor without parameters.
class PreferenceObjectBase : public IPreferenceObject {
public:
    const std::string& AssociatedPreferenceKey() const final { return _associatedPreferenceKey; }
    void SetAssociatedPreferenceKey(std::string fileName) final { _associatedPreferenceKey = std::move(fileName); }
    void Initialize() override {}
    void Flush() override {}
    /// Marks the file for saving.
    void OnChanged() override;

protected:
    explicit PreferenceObjectBase(std::string fileName) : _associatedPreferenceKey(std::move(fileName)) {}

private:
    std::string _associatedPreferenceKey;
};

using ObjectFactory = std::unique_ptr<IPreferenceObject> (*)();

} // namespace wf::Preference
