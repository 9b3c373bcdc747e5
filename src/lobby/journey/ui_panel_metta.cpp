/*
 * Runs the journey's help page and its reward box. Set on the reward panel stores the rewards and
 * starts the sequence: the box shakes three times, bursts, and ShowRewards puts the rewards on the
 * page. From then on a tap pays them and closes the panel. GrantAll is the one place that pays,
 * reached from the tap or from Prefs::OnBeforeSave, and _isGranted lets only the first of them
 * through.
 */
#include "lobby/journey/ui_panel_metta.h"

#include "core/main.h"
#include "core/resources/resource_util.h"
#include "lobby/root/ui_lobby_scene.h"
#include "save/prefs.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_util.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_info_page.h"

namespace wf {
namespace {

std::string CountText(const CollectorItem& item) {
    // An amount of 30 reads "30" as currency, "30m" as unlimited lives and "x30" as anything else.
    switch (item.Type) {
    case CollectorItemType::Currency:
        return fmt::format("{}", item.Amount);
    case CollectorItemType::UnlimitedLives:
        return fmt::format("{}m", item.Amount);
    default:
        return fmt::format("x{}", item.Amount);
    }
}

/// The slots of RewardPosition that a number of rewards takes.
std::vector<size_t> SlotsFor(size_t count) {
    // One reward stands at the top, two stand left and right, three form a triangle, and four add
    // the bottom place. The result is never longer than the count, so each slot has a reward.
    switch (count) {
    case 0:
        return {};
    case 1:
        return {0};
    case 2:
        return {1, 2};
    case 3:
        return {0, 1, 2};
    default:
        return {0, 1, 2, 3};
    }
}

} // namespace

// ---- UI_Panel_MettaInfo

void UI_Panel_MettaInfo::Initialize() {
    _infoPage = Need<UI_InfoPage>();
    _infoPage->OnClose.Add(this, &UI_Panel_MettaInfo::OnPageClosed);
}

void UI_Panel_MettaInfo::Set() {
    _infoPage->SetShown(true);
}

void UI_Panel_MettaInfo::OnPageClosed() {
    Close();
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
        lobby->OnTabSelect(TabType::Journey);
}

// ---- UI_MetaReward

void UI_MetaReward::Initialize() {
    _txtRewardCount = Need<UI_Text>("txtRewardCount");
}

void UI_MetaReward::Set(const CollectorItem& info, Vec2 anchoredPosition) {
    _info = info;
    GetNode().SetAnchoredPosition(anchoredPosition);
    GetNode().SetScale(1);
    SetSprite(ResourceUtil::GetSpriteKeyFromItemType(info));
    _txtRewardCount->SetText(CountText(info));
}

void UI_MetaReward::GetReward() {
    // Paid before the shrinking starts, so the payment does not depend on the tween reaching its
    // end.
    ItemUtil::SaveWithItemsData(_info, GetNode().WorldPosition());
    _tween.Kill();
    _tween = GetNode().TweenScale(0, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Main::UI().Destroy(this); });
}

// ---- UI_Panel_MettaReward

void UI_Panel_MettaReward::Initialize() {
    _box = Need("Box");
    _txtTabToContinue = Need("txtTabToContinue");
    _preParticles = Need("PreParticles");
    _particles = Need("Particles");
    _pellu = Need<UI_Image>("PELLU");
    Need<UI_Button>("Background")->SetEvent(this, &UI_Panel_MettaReward::OnTapBackground);
}

void UI_Panel_MettaReward::Set(std::vector<CollectorItem> rewardInfos) {
    _rewardInfos = std::move(rewardInfos);
    // Only as many as there are places for.
    _rewardInfos.resize(std::min(_rewardInfos.size(), RewardPosition.size()));
    _isActivated = false;
    _isGranted = false;
    for (const Handle<UI_MetaReward>& reward : _rewards) {
        if (reward)
            Main::UI().Destroy(reward.Get());
    }
    _rewards.clear();
    // Listening starts before the box moves, so a save during the shaking already pays the
    // rewards.
    Prefs::OnBeforeSave.Add(this, &UI_Panel_MettaReward::GrantAll);

    _box->SetActive(true);
    _box->SetRotation(0);
    for (Node* hidden : {_txtTabToContinue, _preParticles, _particles, &_pellu->GetNode()})
        hidden->SetActive(false);
    _pellu->SetColor({1, 1, 1, 0});

    _sequence.Kill();
    const auto shake = [this] { return _box->TweenShakeRotation(15, 0.25f, 10); };
    _sequence = Tween::Sequence(this)
                    .Append(shake())
                    .AppendCallback([this] { _preParticles->SetActive(true); })
                    .AppendInterval(0.25f)
                    .Append(shake())
                    .AppendInterval(0.25f)
                    .Append(shake())
                    .AppendCallback([this] {
                        _pellu->GetNode().SetActive(true);
                        _pellu->SetColor(Color::White());
                        _box->SetActive(false);
                        _txtTabToContinue->SetActive(true);
                        _preParticles->SetActive(false);
                        _particles->SetActive(true);
                        // Taps do nothing until this point, so the box cannot be collected before
                        // its rewards are out.
                        _isActivated = true;
                        ShowRewards();
                    })
                    .Append(_pellu->GetNode().TweenOpacity(0, 0.5f));
}

void UI_Panel_MettaReward::ShowRewards() {
    const std::vector<size_t> slots = SlotsFor(_rewardInfos.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        auto* reward = Main::UI().CreateComponent<UI_MetaReward>(&GetRect());
        reward->Set(_rewardInfos[i], RewardPosition[slots[i]]);
        _rewards.emplace_back(reward);
    }
}

void UI_Panel_MettaReward::OnTapBackground() {
    // Clearing the flag as it is read makes a second tap during the closing second do nothing.
    if (std::exchange(_isActivated, false))
        CollectAndClose();
}

Task<> UI_Panel_MettaReward::CollectAndClose() {
    GrantAll();
    // Leaves time for the rewards' half second of shrinking before the page goes.
    co_await Seconds(1);
    Close();
}

void UI_Panel_MettaReward::GrantAll() {
    // The flag is set before anything is paid, so a call that comes back here during the payment
    // finds it done.
    if (std::exchange(_isGranted, true))
        return;
    Prefs::OnBeforeSave.Remove(this);
    // No reward has been put on the page yet, so none can pay for itself.
    if (_rewards.empty()) {
        // Still in the box: pay them from where it stands.
        for (const CollectorItem& reward : _rewardInfos)
            ItemUtil::SaveWithItemsData(reward, _box->WorldPosition());
        return;
    }
    for (const Handle<UI_MetaReward>& reward : _rewards) {
        if (reward)
            reward->GetReward();
    }
}

void UI_Panel_MettaReward::OnDisable() {
    // The sequence's callbacks use the panel's nodes, so it must not run on once the panel is
    // disabled.
    _sequence.Kill();
    Prefs::OnBeforeSave.Remove(this);
    UI_Panel::OnDisable();
}

} // namespace wf
