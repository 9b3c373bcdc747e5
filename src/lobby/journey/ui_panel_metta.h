// The journey's two pages: how it works, and the box that a finished country bursts open with its rewards.
#pragma once

#include "core/enums/reward_enums.h"
#include "engine/routine/task.h"
#include "ui/base/ui_image.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class UI_InfoPage;
class UI_Text;

class UI_Panel_MettaInfo final : public UI_Panel {
public:
    virtual void Set();

private:
    void Initialize() override;
    void OnPageClosed();

    UI_InfoPage* _infoPage = nullptr;
};

/// One reward on the reward page. A tap on the page grants it and sends it to its counter.
class UI_MetaReward final : public UI_Image {
public:
    void Set(const CollectorItem& info, Vec2 anchoredPosition);
    void GetReward();
    const CollectorItem& RewardInfo() const { return _info; }

private:
    void Initialize() override;
    void OnDisable() override { _tween.Kill(); }

    CollectorItem _info;
    UI_Text* _txtRewardCount = nullptr;
    Tween _tween;
};

class UI_Panel_MettaReward final : public UI_Panel {
public:
    /// Where the rewards stand, by how many there are; a fifth and later are left out.
    static constexpr std::array<Vec2, 4> RewardPosition{Vec2{0, 200}, Vec2{-250, 0}, Vec2{250, 0}, Vec2{0, -200}};

    void Set(std::vector<CollectorItem> rewardInfos);

private:
    void Initialize() override;
    void OnDisable() override;
    void ShowRewards();
    void OnTapBackground();
    Task<> CollectAndClose();
    /// Pays what is on the page, once: at the tap, or before the save of a game that is being left.
    void GrantAll();

    std::vector<CollectorItem> _rewardInfos;
    std::vector<Handle<UI_MetaReward>> _rewards;
    bool _isActivated = false;
    bool _isGranted = false;
    Tween _sequence;

    Node* _box = nullptr;
    Node* _txtTabToContinue = nullptr;
    Node* _preParticles = nullptr;
    Node* _particles = nullptr;
    /// "PELLU": the white flash of the burst.
    UI_Image* _pellu = nullptr;
};

} // namespace wf
