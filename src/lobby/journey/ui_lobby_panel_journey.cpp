/*
 * Shows one country of the journey at a time, with its neighbours parked on either side, and
 * slides between them. SetInternal fills the whole tab for one index. Slide moves by one country
 * without a refill: the infos shift at once, the view handles only when the tween ends. In between
 * the two disagree, and _isAnimating turns further slides away. OnFeedCompleted reports a country
 * that has become full, opens its rewards and arranges the slide to the next one.
 */
#include "lobby/journey/ui_lobby_panel_journey.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "lobby/journey/meta_config.h"
#include "lobby/journey/ui_meta.h"
#include "lobby/journey/ui_meta_feed_button.h"
#include "lobby/journey/ui_panel_metta.h"
#include "monetize/analytics/event_manager.h"
#include "save/prefs.h"
#include "save/records/meta_prefs.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_util.h"
#include "ui/rewards/ui_collector_item.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void UI_LobbyPanel_Journey::Initialize() {
    // Either pointer may be null when its file cannot be read, so the methods below check before
    // using them.
    _config = MetaConfigSO::Loaded();
    _rewards = MettaRewardDataTableSO::Loaded();
    _journey = Need("UI_Journey");
    _lockedHeader = Need("LockedHeader");
    _metaInfoGroup = Need("MetaInfo");
    _txtCountry = Need<UI_Text>("txtCountry");
    _txtMetaCount = Need<UI_Text>("txtMetaCount");
    _countFill = Need<UI_Image>("CountFill");
    _btnPrev = &Need<UI_Button>("btnPrev")->SetEvent(this, [this] { OnButtonNeighbour(-1); }).GetNode();
    _btnNext = &Need<UI_Button>("btnNext")->SetEvent(this, [this] { OnButtonNeighbour(+1); }).GetNode();
    Need<UI_Button>("btnInfo")->SetEvent(this, [] { Main::UI().OpenPanel<UI_Panel_MettaInfo>()->Set(); });
    _feedButton = Need<UI_MetaFeedButton>("btnFeed");
    _seasonBox = Need<UI_SeasonBox>("UI_SeasonBox");
    _guideNode = Need("Guide01");
    _guidePoint = Need("Guide01/Point01");
    _metaParent = Need("MetaParent");
}

void UI_LobbyPanel_Journey::Set() {
    // A hidden tab is not filled: the fill may also open the guide's info panel, which would then
    // appear over another tab.
    if (!GetNode().IsActiveInHierarchy())
        return;
    const bool isLocked = Need<UI_UnlockBox>()->Set(TabType::Journey);
    _lockedHeader->SetActive(isLocked);
    _journey->SetActive(!isLocked);
    if (isLocked)
        return;
    SetInternal(-1);
}

void UI_LobbyPanel_Journey::SetInternal(int initialIndex) {
    _isAnimating = false;
    _prefs = &Prefs::Get<MetaPrefs>();
    if (!_config)
        return;
    // -1 asks for the country that was open last; a negative saved index becomes 0.
    SetCurrentIndex(std::max(initialIndex == -1 ? _prefs->OpenedIndex() : initialIndex, 0));
    _info = _config->Get(_currentIndex);
    // Comes before ShowNameAndCount and PlaceViews, which depend on GetMax: a mark set after them
    // would change the requirement already on show. _info points into the same config and sees the
    // mark at once.
    _config->FixCurrentRequirement(*_prefs);
    if (!_info)
        return;
    _previousInfo = _config->Get(_currentIndex - 1);
    _nextInfo = _config->Get(_currentIndex + 1);
    ShowNameAndCount();
    PlaceViews();
    ShowButtons();
    ShowSeasonBox();
    _feedButton->Set(*this);
    SetGuide(!_prefs->ShownMetaGuide());
}

void UI_LobbyPanel_Journey::SetCurrentIndex(int index) {
    _currentIndex = index;
    // Saved at every change, so a tab left in the middle of a slide opens again at the country it
    // was heading for.
    _prefs->SetOpenedIndex(index);
}

// The neighbours wait beside the current country, below the tab's buttons.
Node& UI_LobbyPanel_Journey::Parked() const {
    return *_metaParent->Parent();
}

UI_Meta_Cat* UI_LobbyPanel_Journey::CurrentCat() const {
    return _current ? _current->Cat() : nullptr;
}

bool UI_LobbyPanel_Journey::IsGuideActive() const {
    return _prefs && !_prefs->ShownMetaGuide();
}

bool UI_LobbyPanel_Journey::HoldsPlayer() const {
    if (!IsGuideActive() || !_config)
        return false;
    // The guide ends when the fish run out; once every country before the last is full, they never would.
    const struct MetaInfo* inProgress = _config->GetCurrentProgressMeta(_prefs);
    // With five countries the guide holds the player while one of 0 to 3 is in progress and lets
    // go at 4.
    return inProgress && inProgress->Index < _config->Count() - 1;
}

bool UI_LobbyPanel_Journey::IsCurrentUnlocked() const {
    return _info && IsUnlock(_info->Index);
}

bool UI_LobbyPanel_Journey::IsUnlock(int index) const {
    // Before the first fill _prefs is null, and every country counts as locked.
    return _config && _prefs && _config->IsUnlock(index, *_prefs);
}

void UI_LobbyPanel_Journey::ShowNameAndCount() {
    if (!_info) {
        _txtMetaCount->SetText("");
        _countFill->GetImage().SetFill(0);
        return;
    }
    const int progress = _prefs->GetProgress(_info->Index);
    const int max = _info->GetMax();
    // A full country hides its count, and the texts are then left as they were.
    _metaInfoGroup->SetActive(progress < max);
    if (progress >= max)
        return;
    _txtCountry->SetText(Main::Locale().Get("General", _info->Country));
    _txtMetaCount->SetText(fmt::format("{}/{}", progress, max));
    // 30 of 120 fills a quarter. Without the cast the integer division would give 0 for every
    // unfinished country.
    _countFill->GetImage().SetFill(max > 0 ? std::clamp(static_cast<float>(progress) / max, 0.0f, 1.0f) : 0);
}

void UI_LobbyPanel_Journey::ShowButtons() {
    _btnPrev->SetActive(_previousInfo != nullptr);
    // The last country is a glimpse of what is to come: it cannot be fed.
    const bool hasNext = _nextInfo != nullptr;
    _btnNext->SetActive(hasNext);
    _feedButton->SetShown(hasNext);
    _countFill->GetNode().Parent()->SetActive(hasNext);
}

void UI_LobbyPanel_Journey::ShowSeasonBox() {
    std::vector<CollectorItem> rewards = _rewards ? _rewards->RewardsOf(_currentIndex) : std::vector<CollectorItem>{};
    // A country that pays nothing, as the teaser at the end, has no box to show.
    _seasonBox->SetShown(!rewards.empty());
    // The list is moved away here, so whether it is empty has to be asked before.
    _seasonBox->Set(std::move(rewards), std::nullopt, 2);
}

void UI_LobbyPanel_Journey::PlaceViews() {
    PlaceView(_current, _info, *_metaParent, 0);
    PlaceView(_previous, _previousInfo, Parked(), PrevX);
    PlaceView(_next, _nextInfo, Parked(), NextX);
}

// Brings one view into line with its info: without an info the view is destroyed and the handle
// emptied, otherwise the view is created if needed, put under the right parent, placed and filled.
// A view that already exists is reused.
void UI_LobbyPanel_Journey::PlaceView(Handle<UI_Meta>& view, const struct MetaInfo* info, Node& parent, float x) {
    if (!info) {
        if (view)
            Main::UI().Destroy(view.Get());
        view = nullptr;
        return;
    }
    if (!view)
        view = Main::UI().CreateComponent<UI_Meta>(&parent);
    view->GetNode().SetParent(&parent);
    // A parked view is a sibling of _metaParent and is given that node's place in the order. A
    // view under _metaParent needs none.
    if (&parent == &Parked())
        view->GetNode().SetSiblingIndex(_metaParent->SiblingIndex());
    view->GetNode().SetAnchoredPosition({x, 0});
    view->Set(info, IsUnlock(info->Index));
}

void UI_LobbyPanel_Journey::OnButtonNeighbour(int direction) {
    const bool hasNeighbour = direction > 0 ? _nextInfo != nullptr : _previousInfo != nullptr;
    if (_isAnimating || !hasNeighbour)
        return;
    Slide(direction);
    // Reached only when a slide has begun; a refused press leaves the fish alone.
    _feedButton->ClearAllFish();
}

void UI_LobbyPanel_Journey::NextMeta() {
    OnButtonNeighbour(+1);
}

void UI_LobbyPanel_Journey::PrevMeta() {
    OnButtonNeighbour(-1);
}

void UI_LobbyPanel_Journey::Slide(int direction) {
    _isAnimating = true;
    // For +1 the far side is _previous. Its view has to go, because the current one is about to
    // take its place at PrevX. For -1 the sides are swapped.
    Handle<UI_Meta>& farSide = direction > 0 ? _previous : _next;
    Handle<UI_Meta>& incoming = direction > 0 ? _next : _previous;
    if (farSide)
        Main::UI().Destroy(farSide.Get());
    farSide = nullptr;
    _slide.Kill();
    _slide = Tween::Sequence(this);
    if (_current)
        _slide.Join(_current->GetNode().TweenAnchoredX(direction > 0 ? PrevX : NextX, AnimDuration));
    if (incoming)
        _slide.Join(incoming->GetNode().TweenAnchoredX(0, AnimDuration));

    // From here on the index and the infos belong to the country sliding in, so its name, count,
    // buttons and rewards show before it has arrived.
    SetCurrentIndex(_currentIndex + direction);
    // Going +1 from country 2 makes 2 the previous and 3 the current one, and looks up 4, which is
    // null past the end. Each info is passed on before it is overwritten.
    if (direction > 0) {
        _previousInfo = _info;
        _info = _nextInfo;
        _nextInfo = _config->Get(_currentIndex + 1);
    } else {
        _nextInfo = _info;
        _info = _previousInfo;
        _previousInfo = _config->Get(_currentIndex - 1);
    }
    ShowButtons();
    ShowNameAndCount();
    ShowSeasonBox();

    _slide.OnComplete([this, direction] {
        _isAnimating = false;
        // For +1 the handle _previous, emptied when the slide began, takes the view that left, and
        // _current takes the one from _next.
        Handle<UI_Meta>& outgoing = direction > 0 ? _previous : _next;
        Handle<UI_Meta>& arriving = direction > 0 ? _next : _previous;
        outgoing = _current;
        _current = arriving;
        arriving = nullptr;
        if (outgoing)
            outgoing->GetNode().SetParent(&Parked());
        if (_current)
            _current->GetNode().SetParent(_metaParent);
        // The handle is empty by now, so a new view is made for the country beyond, or none at the
        // end of the row.
        PlaceView(arriving, direction > 0 ? _nextInfo : _previousInfo, Parked(), direction > 0 ? NextX : PrevX);
    });
}

void UI_LobbyPanel_Journey::OnFeedCompleted() {
    ShowNameAndCount();
    if (UI_Meta_Cat* cat = CurrentCat(); cat && cat->IsShown())
        cat->Refresh();
    // Most of the work below is for the feeding that fills the country; short of that, only the
    // count and the cat are refreshed.
    if (!_info || _prefs->GetProgress(_info->Index) < _info->GetMax())
        return;

    ReportCompletion(*_info);
    auto* panel = Main::UI().OpenPanel<UI_Panel_MettaReward>();
    // A country without rewards still gets a panel that a tap can close.
    panel->Set(_rewards ? _rewards->RewardsOf(_currentIndex) : std::vector<CollectorItem>{});
    // The saved index has not changed, so this refills the same country, now full, and places the
    // next one with its new lock state.
    SetInternal(-1);
    for (const Handle<UI_Meta>& view : {_current, _previous, _next}) {
        if (view)
            view->Set(view->Info(), IsUnlock(view->Info()->Index));
    }
    // The slide waits until the reward panel is closed. After the last country there is nowhere to
    // go.
    if (_next)
        panel->OnClosed.Add(this, [this] { NextMeta(); });
}

void UI_LobbyPanel_Journey::ReportCompletion(const struct MetaInfo& country) const {
    Main::Event().SendToBoth("bpw_meta_country_complete", {{"country_id", country.Index}});
}

// Completes a country without the reward panel: the rewards go straight into the save, and the tab
// is brought up to date in place.
void UI_LobbyPanel_Journey::GrantQuietly(const struct MetaInfo& country) {
    // Reported before the reward table is checked, so a country is counted even when no table
    // could be read.
    ReportCompletion(country);
    if (!_rewards)
        return;
    std::vector<CollectorItem> rewards = _rewards->RewardsOf(country.Index);
    // As many as the reward panel would have shown.
    rewards.resize(std::min(rewards.size(), UI_Panel_MettaReward::RewardPosition.size()));
    for (const CollectorItem& reward : rewards)
        ItemUtil::SaveWithItemsData(reward, GetNode().WorldRect().Center());
    ShowNameAndCount();
    // A completed country may have opened its neighbour, so each view is given its lock state
    // again.
    for (const Handle<UI_Meta>& view : {_current, _previous, _next}) {
        if (view)
            view->Set(view->Info(), IsUnlock(view->Info()->Index));
    }
}

void UI_LobbyPanel_Journey::SetGuide(bool show) {
    // Each call first stops and hides the old pointer, so false alone serves to end the guide.
    _guide.Kill();
    _guideNode->SetActive(false);
    if (!show)
        return;
    auto* info = Main::UI().OpenPanel<UI_Panel_MettaInfo>();
    info->Set();
    // The pointer appears only after the info panel is closed, which would otherwise cover it.
    info->OnClosed.Add(this, [this] {
        _guideNode->SetActive(true);
        _guideNode->SetAsLastSibling();
        // Moves up by 100 and back without end; it runs until _guide is killed in SetGuide or
        // OnDisable.
        _guide =
            _guidePoint->TweenAnchoredY(_guidePoint->AnchoredPosition().y + 100, 0.5f).SetLoops(-1, LoopType::Yoyo);
    });
}

void UI_LobbyPanel_Journey::OnDisable() {
    _slide.Kill();
    // Normally the slide's completion lowers this flag. After a slide cut short it is done here,
    // or the arrows would stay dead; the next fill sets the views back in their places.
    _isAnimating = false;
    _feedButton->ClearAllFish();
    // Leaving the tab counts as having seen the guide. The check also covers a tab that was never
    // filled, where _prefs is still null.
    if (IsGuideActive()) {
        SetGuide(false);
        _prefs->SetShownMetaGuide(true);
    }
    _guide.Kill();
    UI_LobbyTabPanel::OnDisable();
}

void UI_LobbyPanel_Journey::OnRelease() {
    // The loop goes over pointers to the handles, so that the null reaches the members; a list of
    // copies would leave them as they were.
    for (Handle<UI_Meta>* view : {&_previous, &_current, &_next}) {
        if (*view)
            Main::UI().Destroy(view->Get());
        *view = nullptr;
    }
}

} // namespace wf
