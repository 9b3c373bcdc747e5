/*
 * Turns a held press into fish that fly to the cat and add to its country's progress. Feed takes
 * fish from MetaCurrency and Throw creates them; each then either lands through Arrive, is landed
 * at once by CompleteImmediately, or is refunded by OnDisable. The _isCompleted flag makes sure
 * that only one of these happens to a fish. Fish in the air are held in _fishes and count against
 * what the cat still needs, so the button does not throw more than the country can take.
 */
#include "lobby/journey/ui_meta_feed_button.h"

#include "collection/mystery_gem/mystery_gem_manager.h"
#include "core/audio/audio_manager.h"
#include "core/main.h"
#include "engine/base/frame_clock.h"
#include "lobby/journey/meta_config.h"
#include "lobby/journey/ui_lobby_panel_journey.h"
#include "lobby/journey/ui_meta.h"
#include "save/prefs.h"
#include "save/records/meta_prefs.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

MetaPrefs& Journey() {
    return Prefs::Get<MetaPrefs>();
}

} // namespace

// ---- UI_Meta_Fish

void UI_Meta_Fish::Set(UI_LobbyPanel_Journey& panel, Vec2 startPosition, Action onArrived) {
    _info = panel.MetaInfo();
    _onArrived = std::move(onArrived);
    GetNode().SetWorldPosition(startPosition);
    GetNode().SetScale(1);
    _isCompleted = false;
    const UI_Meta_Cat* cat = panel.CurrentCat();
    _target = cat && cat->Kumorin() ? cat->Kumorin() : nullptr;
    const float distance = _target ? glm::distance(startPosition, _target->WorldPosition()) : 0;
    // The speed is fixed from the distance at the start, but the target can move as the cat grows,
    // so it is the time and not the distance that decides the arrival.
    _speed = distance / std::max(Duration, 0.0001f);
    _time = 0;
}

void UI_Meta_Fish::OnUpdate() {
    if (_isCompleted)
        return;
    _time += FrameClock::Delta();
    // With no cat to fly to, the fish lands at once and still counts for its country, since it has
    // already been paid for.
    if (_time >= Duration || !_target)
        return Arrive();
    const Vec2 position = GetNode().WorldPosition();
    const Vec2 toTarget = _target->WorldPosition() - position;
    const float step = _speed * FrameClock::Delta();
    const float length = glm::length(toTarget);
    // The last step is cut to the distance left, so the fish does not overshoot; this also avoids
    // dividing by a length of zero.
    GetNode().SetWorldPosition(length <= step ? position + toTarget : position + toTarget * (step / length));
    GetNode().SetScale(glm::mix(1.0f, 0.25f, std::clamp(_time / Duration, 0.0f, 1.0f)));
}

void UI_Meta_Fish::Arrive() {
    _isCompleted = true;
    // Progress goes in before the callback, so that the panel finds the new count when it is told.
    if (_info)
        Journey().AddProgress(_info->Index, 1);
    if (const Action onArrived = std::exchange(_onArrived, nullptr))
        onArrived();
    Main::Audio().PlaySFX(SFX::CatPop);
    Main::UI().Destroy(this);
}

void UI_Meta_Fish::CompleteImmediately() {
    if (std::exchange(_isCompleted, true))
        return;
    _onArrived = nullptr;
    if (_info)
        Journey().AddProgress(_info->Index, 1);
}

void UI_Meta_Fish::OnDisable() {
    // Arrive and CompleteImmediately set the flag before the fish is destroyed, so only a fish
    // that never landed is refunded here.
    if (!std::exchange(_isCompleted, true))
        Journey().MetaCurrency.Add(1);
    UI_Image::OnDisable();
}

// ---- UI_MetaFeedButton

void UI_MetaFeedButton::Initialize() {
    _imgCan = Need("imgCan");
    _txtFishCount = Need<UI_Text>("txtFishCount");
}

void UI_MetaFeedButton::Set(UI_LobbyPanel_Journey& panel) {
    _panel = &panel;
    Journey().MetaCurrency.OnValueChanged.Add(this, &UI_MetaFeedButton::ShowFishCount);
    ShowFishCount(Journey().MetaCurrency.Value());
}

void UI_MetaFeedButton::ShowFishCount(int count) {
    _txtFishCount->SetText(count);
}

int UI_MetaFeedButton::GetAvailableFeedCount() const {
    const MetaInfo* info = _panel ? _panel->MetaInfo() : nullptr;
    if (!info)
        return 0;
    // A country of 100 with 95 eaten and 3 in the air can take 2 more.
    const int needed = info->GetMax() - static_cast<int>(_fishes.size()) - Journey().GetProgress(info->Index);
    return std::max(needed, 0);
}

void UI_MetaFeedButton::OnPointerDown(const PointerEvent&) {
    if (!_panel || _panel->IsAnimating() || !_panel->IsCurrentUnlocked())
        return;
    if (UI_Meta_Cat* cat = _panel->CurrentCat())
        cat->SetEatAnimation();
    _feeding.Stop();
    _feeding = Feed();
    EndGuideWhenOutOfFish();
}

void UI_MetaFeedButton::OnPointerUp(const PointerEvent&) {
    if (UI_Meta_Cat* cat = _panel ? _panel->CurrentCat() : nullptr)
        cat->SetIdleAnimation();
    _feeding.Stop();
    EndGuideWhenOutOfFish();
}

// The guide waits for the player to spend their first fish.
void UI_MetaFeedButton::EndGuideWhenOutOfFish() {
    if (_panel && _panel->IsGuideActive() && Journey().MetaCurrency.Value() <= 0) {
        _panel->SetGuide(false);
        Journey().SetShownMetaGuide(true);
    }
}

Task<> UI_MetaFeedButton::Feed() {
    float interval = 0.1f;
    float pressTime = 0.1f;
    int perStep = 1;
    while (CanFeed() && Journey().MetaCurrency.Value() >= 1) {
        // The smallest limit wins: a step of 10 with 7 fish owned and room for 4 throws 4.
        const int count = std::min({perStep, Journey().MetaCurrency.Value(), GetAvailableFeedCount()});
        if (count < 1)
            break;
        Journey().MetaCurrency.Add(-count);
        Main::MysteryGem().AddMissionCount(MysteryGemMissionType::MetaFishFeed, count);
        Throw(count);
        co_await Seconds(interval);
        // The waits run 0.1, 0.096, 0.092 and so on, down to 0.02. Their sum passes two seconds
        // after the 39th throw, and from the next one the step is ten.
        interval = std::max(interval * 0.96f, 0.02f);
        pressTime += interval;
        if (pressTime >= INCREASE_DELAY)
            perStep = INCREASE_AMOUNT;
    }
}

void UI_MetaFeedButton::Throw(int count) {
    Node* parent = _panel->GetNode().Parent() ? _panel->GetNode().Parent() : &_panel->GetNode();
    for (int i = 0; i < count; ++i) {
        auto* fish = Main::UI().CreateComponent<UI_Meta_Fish>(parent);
        const Handle<UI_Meta_Fish> handle = fish;
        // Handles are captured because the button may be gone when the fish lands; the fish then
        // still counts, but nobody is told.
        fish->Set(*_panel, _imgCan->WorldPosition(), [self = Handle(this), handle] {
            if (!self)
                return;
            if (self->_panel)
                self->_panel->OnFeedCompleted();
            std::erase(self->_fishes, handle);
        });
        _fishes.push_back(handle);
    }
}

void UI_MetaFeedButton::ClearAllFish() {
    // The list is emptied first, so these fish no longer count as in the air while they are landed
    // below.
    const std::vector<Handle<UI_Meta_Fish>> inFlight = std::exchange(_fishes, {});
    std::vector<const MetaInfo*> wereOpen;
    for (const Handle<UI_Meta_Fish>& fish : inFlight) {
        // Notes each country once, and only if it is unfinished before the landing. One at 98 of
        // 100 with 2 fish in the air is noted and then paid; one that was already complete is not
        // paid again.
        if (fish && fish->Country() && std::ranges::find(wereOpen, fish->Country()) == wereOpen.end() &&
            !fish->Country()->IsComplete(Journey()))
            wereOpen.push_back(fish->Country());
    }
    for (const Handle<UI_Meta_Fish>& fish : inFlight) {
        if (!fish)
            continue;
        // Must come before Destroy, or the fish would be refunded instead of counted.
        fish->CompleteImmediately();
        Main::UI().Destroy(fish.Get());
    }
    // A country that these fish finished has no panel to pay it: it is paid here, once.
    for (const MetaInfo* country : wereOpen) {
        if (country->IsComplete(Journey()) && _panel)
            _panel->GrantQuietly(*country);
    }
}

void UI_MetaFeedButton::OnDisable() {
    Journey().MetaCurrency.OnValueChanged.Remove(this);
    // Feeding stops before the air is cleared, so that no new fish follows the ones landed here.
    _feeding.Stop();
    ClearAllFish();
    UI_Image::OnDisable();
}

} // namespace wf
