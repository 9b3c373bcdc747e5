// The lobby's card tab, one panel for each season; the tab bar shows the one of the running season. While the tab is
// locked, or no season runs, it shows why; otherwise the collection, and the grand reward once every set is complete.
#pragma once

#include "core/enums/content_enums.h"
#include "core/enums/reward_enums.h"
#include "lobby/tabs/ui_lobby_tab_panel.h"

namespace wf {

class UI_Card;
class UI_Image;

class UI_LobbyPanel_Card : public UI_LobbyTabPanel {
public:
    static constexpr std::string_view closeReward = "Card_grand_box_close";
    static constexpr std::string_view openReward = "Card_grand_box_open";

    virtual CardSeasonVersion Version() const { return CardSeasonVersion::V1; }
    TabType Type() const override { return TabType::Card; }
    void Set() override { Fill(true); }
    /// As the lobby starts, the grand reward waits for the tab to be opened.
    void Prepare() override { Fill(false); }

protected:
    virtual bool IsGrandRewardDue() const;
    /// Offers the season's grand reward, which the player takes on its page.
    virtual void CheckAndGiveGrandReward();
    void OfferGrandReward(std::vector<CollectorItem> rewards, ProfileGroup profile);

    UI_UnlockBox* _imgUnlockBox = nullptr;
    UI_Image* _imgRewardBox = nullptr;
    UI_Card* _card = nullptr;

private:
    void Initialize() override;
    void Fill(bool offersGrandReward);
};

class UI_LobbyPanel_Card_V2 final : public UI_LobbyPanel_Card {
public:
    CardSeasonVersion Version() const override { return CardSeasonVersion::V2; }

protected:
    bool IsGrandRewardDue() const override;
    void CheckAndGiveGrandReward() override;
};

} // namespace wf
