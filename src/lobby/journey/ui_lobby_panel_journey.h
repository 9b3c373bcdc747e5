// The journey tab: one country at a time, its neighbours parked beside it, the cat's progress, the can to feed it
// from and the box of what it pays. A finished country opens the reward panel and then slides on to the next one.
#pragma once

#include "engine/tween/tween.h"
#include "lobby/tabs/ui_lobby_tab_panel.h"

namespace wf {

class MetaConfigSO;
class MetaPrefs;
class MettaRewardDataTableSO;
class UI_Meta;
class UI_Meta_Cat;
class UI_MetaFeedButton;
class UI_SeasonBox;
class UI_Image;
class UI_Text;
struct MetaInfo;

class UI_LobbyPanel_Journey final : public UI_LobbyTabPanel {
public:
    static constexpr float PrevX = -1250;
    static constexpr float NextX = 1250;
    static constexpr float AnimDuration = 0.5f;

    TabType Type() const override { return TabType::Journey; }
    void Set() override;
    /// Below the stage that opens the journey, the tab shows only its lock and holds nobody; nor does it hold a player
    /// whose fish no country can take any more.
    bool HoldsPlayer() const override;

    const struct MetaInfo* MetaInfo() const { return _info; }
    int CurrentIndex() const { return _currentIndex; }
    UI_Meta* CurrentMetaUI() const { return _current.Get(); }
    UI_Meta_Cat* CurrentCat() const;
    bool IsAnimating() const { return _isAnimating; }
    /// The journey's first visit, until the player has spent their fish.
    bool IsGuideActive() const;
    bool IsCurrentUnlocked() const;

    /// A fish has reached the cat.
    void OnFeedCompleted();
    void SetGuide(bool show);
    void NextMeta();
    void PrevMeta();
    bool IsUnlock(int index) const;
    /// For a country that was finished without its panel: reports it and pays its rewards.
    void GrantQuietly(const struct MetaInfo& country);

private:
    void Initialize() override;
    void OnDisable() override;
    void OnRelease() override;

    void SetInternal(int initialIndex);
    void SetCurrentIndex(int index);
    void ShowNameAndCount();
    void ShowButtons();
    void ShowSeasonBox();
    Node& Parked() const;
    void PlaceViews();
    void PlaceView(Handle<UI_Meta>& view, const struct MetaInfo* info, Node& parent, float x);
    void Slide(int direction);
    void OnButtonNeighbour(int direction);
    void ReportCompletion(const struct MetaInfo& country) const;

    MetaConfigSO* _config = nullptr;
    const MettaRewardDataTableSO* _rewards = nullptr;
    /// Taken only once the tab is open: a locked tab holds nobody.
    MetaPrefs* _prefs = nullptr;
    struct MetaInfo* _info = nullptr;
    struct MetaInfo* _previousInfo = nullptr;
    struct MetaInfo* _nextInfo = nullptr;
    int _currentIndex = 0;
    Handle<UI_Meta> _previous;
    Handle<UI_Meta> _current;
    Handle<UI_Meta> _next;
    bool _isAnimating = false;
    Tween _slide;
    Tween _guide;

    Node* _journey = nullptr;
    Node* _lockedHeader = nullptr;
    Node* _metaInfoGroup = nullptr;
    UI_Text* _txtCountry = nullptr;
    UI_Text* _txtMetaCount = nullptr;
    UI_Image* _countFill = nullptr;
    Node* _btnPrev = nullptr;
    Node* _btnNext = nullptr;
    UI_MetaFeedButton* _feedButton = nullptr;
    UI_SeasonBox* _seasonBox = nullptr;
    Node* _guideNode = nullptr;
    Node* _guidePoint = nullptr;
    Node* _metaParent = nullptr;
};

} // namespace wf
