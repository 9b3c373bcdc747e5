// The web offer wall, which pays one reward: the player follows a link to the wall's page with this device's ids,
// finishes offers there, comes back and asks for the check; a reward record for the advertising id brings 500 coins
// and the FreeCash profile set, once.
#pragma once

#include "core/manager.h"
#include "lobby/root/lobby_icon.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_screen.h"

#include <set>

namespace wf {

class Particles;
class UI_Image;
class UI_Text;

class AlmediaManager final : public ContentManager {
public:
    /// Where the record's meaning stands now.
    static constexpr int kDataVersion = 2;
    static constexpr int kRewardCoins = 500;

    bool Initialize() override;
    void EnqueueAnnoying() override;

    /// Whether the lobby shows the wall's icon.
    bool ValidateRewardAvailable() const;
    /// The countries where the wall has offers.
    bool ValidateWhiteList() const;
    bool IsFreeCashLevelReached() const;

private:
    const std::set<std::string, std::less<>> _whiteListedCountries{"AU", "AT", "BE", "FR", "DE", "IT", "JP", "NL",
                                                                   "PL", "KR", "SE", "CH", "GB", "US", "CA"};
};

/// The lobby's way to the wall, with a red dot while a link has been followed and nothing paid yet.
class UI_FreeCashIcon final : public UI_Button, public ILobbyIcon {
public:
    void Set() override;
    bool ShouldShow() const override;

private:
    void Initialize() override;
    void OnUpdate() override;
    void OnDisable() override;
    void RefreshRedDot();

    Node* _imgRedDot = nullptr;
};

/// Where the player follows the link to the wall and comes back to ask for the reward.
class UI_Popup_FreeCash final : public UI_Popup {
public:
    /// The link has been followed, or the reward found.
    static inline Event<> OnRedDotChanged;
    static constexpr float kCheckTimeoutSeconds = 5;

    void Set();
    void Close() override;

private:
    void Initialize() override;
    void OnBeforeOpen() override;
    void OnOpenComplete() override;

    void OnButtonLink();
    void OnButtonCheck();
    void OnCheckSuccess();
    void OnCheckFailed();
    void SetButtonsShown(bool isShown);
    void ResetPictures();

    UI_Image* _imgGold = nullptr;
    UI_Image* _imgCat = nullptr;
    /// The cheer that each bounce of the cat sets off.
    Particles* _uiParticle = nullptr;
    UI_Button* _btnClose = nullptr;
    UI_Button* _btnCheck = nullptr;
    UI_Button* _btnLink = nullptr;
    bool _isChecking = false;
    /// Counts the checks, so that a late answer or time-out of an earlier one does nothing.
    int _check = 0;
    bool _isPosCached = false;
    Vec2 _readyCatPos{};
    Vec2 _readyGoldPos{};
    Tween _fountainSequence;
};

/// Pays the reward as it closes, once, however often its button is pressed.
class UI_Popup_FreeCashReward final : public UI_Popup {
public:
    void Set();
    void Close() override;

private:
    void Initialize() override;

    UI_Image* _imgCoinBox = nullptr;
    UI_Text* _coinText = nullptr;
    bool _isPaid = false;
};

/// Tells the player that no reward was found yet.
class UI_Popup_FreeCashFailed final : public UI_Popup {
public:
    void Set() {}

private:
    void Initialize() override;
};

} // namespace wf
