// Which guides and first-time popups the player has seen, by the guide names of Def.
#pragma once

#include "save/pref_data.h"

#include <map>
#include <string>

namespace wf {

class GuidePrefs final : public PrefRecord<GuidePrefs> {
public:
    static constexpr std::string_view kKey = "GuidePrefs";
    using Flags = std::map<std::string, bool>;

    /// A guide that was never stored is not seen, and is stored as that.
    bool GetGuide(std::string_view key);
    void SetGuide(std::string_view key, bool value);

    const Flags& Guide() const { return _guide; }
    void SetGuide(Flags flags) { Change(_guide, std::move(flags)); }

private:
    void ListMembers(MemberList& list) override;

    Flags _guide;
};

} // namespace wf
