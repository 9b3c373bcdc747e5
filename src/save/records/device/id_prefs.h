// The ids by which outside services know this device. Each is empty until start-up has asked for it.
#pragma once

#include "save/pref_data.h"

#include <string>

namespace wf {

class IDPrefs final : public PrefRecord<IDPrefs> {
public:
    static constexpr std::string_view kKey = "IDPrefs";

    /// The advertising id.
    const std::string& GAID() const { return _gaid; }
    void SetGAID(std::string value) { Change(_gaid, std::move(value)); }
    /// The app-set id.
    const std::string& ASID() const { return _asid; }
    void SetASID(std::string value) { Change(_asid, std::move(value)); }

    // Their counterparts on another kind of phone; never filled here.
    const std::string& IDFA() const { return _idfa; }
    void SetIDFA(std::string value) { Change(_idfa, std::move(value)); }
    const std::string& IDFV() const { return _idfv; }
    void SetIDFV(std::string value) { Change(_idfv, std::move(value)); }

private:
    void ListMembers(MemberList& list) override;

    std::string _gaid;
    std::string _asid;
    std::string _idfa;
    std::string _idfv;
};

} // namespace wf
