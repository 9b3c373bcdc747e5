/*
 * Plays out the gap between the festival record's display values, which the lobby showed last, and
 * its stored ones. OnBeforeOpen puts the moved and hidden nodes back, OnOpenComplete starts Play,
 * and Play runs step by step, waiting on the widget's callbacks and on the reward popup. The
 * display values stay old until SyncDisplayValues at the end, since the points, the gauge's start
 * and the old multiplier are read from them. LiftWidget and LowerWidget form a pair around the
 * widget's canvas, and OnDisable completes it if the page goes early.
 */
#include "events/progression/smelt_festival/ui_panel_smelt_festival_reward_page.h"

#include "core/main.h"
#include "engine/particles/particles.h"
#include "engine/render/canvas.h"
#include "events/progression/smelt_festival/smelt_festival_manager.h"
#include "events/progression/smelt_festival/ui_smelt_festival_progress.h"
#include "lobby/root/ui_lobby_scene.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/ui_collector_item.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void UI_Panel_SmeltFestival_RewardPage::Initialize() {
    _dim = Need("Dim");
    _starBurst = Need<Particles>("Fx_Spread_Star03");
    _token = Need<UI_CollectorItem>();
    _txtItemAmount = Need<UI_Text>("txtItemAmount");
    _imgFire = Need<UI_Image>("imgFire");
    _txtFire = Need<UI_Text>("txtFire");
    // Play moves the flame and the token and shrinks the token, so their starting places and size
    // are kept here for OnBeforeOpen to put back.
    _fireStart = _imgFire->GetNode().AnchoredPosition();
    _tokenStart = _token->GetNode().AnchoredPosition();
    _tokenScale = _token->GetNode().Scale();
    if (_tokenScale.x == 0 || _tokenScale.y == 0)
        _tokenScale = Vec2(1);
}

int UI_Panel_SmeltFestival_RewardPage::ShownMultiplier() const {
    const SmeltFestivalConfigSO* config = Main::SmeltFestival().Config();
    return config ? RoundToInt(config->GetStreakMultiplier(Main::SmeltFestival().Record().StreakCount.DisplayValue()))
                  : 1;
}

// Takes the multiplier of the streak shown last, not the present one, and rounds the product: a
// base of 10 at a multiplier of 5 gives 50. Without a config it is 0.
int UI_Panel_SmeltFestival_RewardPage::EarnedXP() const {
    const SmeltFestivalConfigSO* config = Main::SmeltFestival().Config();
    if (!config)
        return 0;
    const float multiplier = config->GetStreakMultiplier(Main::SmeltFestival().Record().StreakCount.DisplayValue());
    return std::max(RoundToInt(multiplier * static_cast<float>(config->BaseXP)), 0);
}

void UI_Panel_SmeltFestival_RewardPage::OnBeforeOpen() {
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
        lobby->OnTabSelect(TabType::Home);
    // Cleared now, so that a game closed in the middle does not play this again.
    Main::SmeltFestival().Record().SetPendingRewardAnim(false);

    // An earlier run can leave the flame and the token inactive, the token moved and shrunk, and
    // the page at opacity 0 without input, so each of these is set again.
    Node& fire = _imgFire->GetNode();
    fire.SetActive(true);
    fire.SetAnchoredPosition(_fireStart);
    fire.SetScale(1);
    _txtFire->SetText(fmt::format("+{}", EarnedXP()));
    Node& token = _token->GetNode();
    token.SetActive(true);
    token.SetAnchoredPosition(_tokenStart);
    token.SetScale(_tokenScale);
    _txtItemAmount->SetText("+1");
    _dim->SetActive(true);
    _starBurst->GetNode().SetActive(false);
    GetNode().SetOpacity(1);
    GetNode().SetBlocksPointer(true);
    GetNode().SetInteractable(true);
}

void UI_Panel_SmeltFestival_RewardPage::OnOpenComplete() {
    _sequence = Play();
}

void UI_Panel_SmeltFestival_RewardPage::OnDisable() {
    // LowerWidget finds the canvas through _widget, so the handle is dropped only afterwards.
    LowerWidget();
    _widget = {};
    UI_Panel::OnDisable();
}

Task<> UI_Panel_SmeltFestival_RewardPage::Play() {
    SmeltFestivalManager& festival = Main::SmeltFestival();
    const int earned = EarnedXP();
    const int prevXP = std::max(festival.Record().CurrentXP.DisplayValue(), 0);
    UI_LobbyScene* lobby = UI_LobbyScene::Current();
    const std::vector<UI_SmeltFestivalProgress*> widgets =
        lobby ? lobby->GetNode().FindAll<UI_SmeltFestivalProgress>() : std::vector<UI_SmeltFestivalProgress*>{};
    _widget = widgets.empty() ? nullptr : widgets.front();
    LiftWidget();
    _starBurst->GetNode().SetActive(true);
    _starBurst->Clear();
    _starBurst->Play();
    co_await Seconds(0.2f);

    // The flame brings its points to the token.
    Node& amount = _txtItemAmount->GetNode();
    co_await MoveAlongParabola(_imgFire->GetNode(), amount.WorldPosition(), PARABOLA_MOVE_PEAK_UP, std::nullopt);
    co_await Tween::Sequence(this)
        .Append(amount.TweenScale(ARRIVE_PUNCH_SCALE, 0.1f))
        .Append(amount.TweenScale(1, 0.1f));
    _imgFire->GetNode().SetActive(false);
    _txtItemAmount->SetText(fmt::format("+{}", earned));
    co_await Seconds(0.25f);

    // The token flies into the widget's icon, shrinking to its size, and the gauge fills.
    if (_widget && _widget->Icon()) {
        Node& icon = _widget->Icon()->GetNode();
        Node& token = _token->GetNode();
        const Rect iconRect = icon.WorldRect();
        const Rect tokenRect = token.WorldRect();
        // The smaller ratio fits the token inside the icon on both axes: an icon of 60 by 60 and a
        // token of 120 by 100 give min(0.5, 0.6) = 0.5. An empty token rect keeps its scale, which
        // avoids dividing by zero.
        const float fit = tokenRect.IsEmpty()
                              ? 1
                              : std::min(iconRect.Width() / tokenRect.Width(), iconRect.Height() / tokenRect.Height());
        co_await MoveAlongParabola(token, icon.WorldPosition(), PARABOLA_MOVE_PEAK_DOWN, token.Scale() * fit);
        HideVisuals();
        token.SetActive(false);
        // A widget gone in the meantime has no gauge to fill; the page goes on to the rewards all the same.
        if (_widget) {
            _widget->PunchIcon(ARRIVE_PUNCH_DURATION, ARRIVE_PUNCH_SCALE);
            // The widget also calls back when it is disabled or its fill is replaced, so this wait
            // ends even if the player leaves the tab.
            const Promise<bool> filled;
            _widget->AnimateSliderFrom(prevXP, SLIDER_DURATION, [filled] { filled.Resolve(true); });
            co_await filled.Answer();
        }
    } else {
        HideVisuals();
    }

    // A raised multiplier slides out on the widget's strip.
    const int from = ShownMultiplier();
    const int to = RoundToInt(festival.XPMultiplier());
    if (from != to && _widget) {
        const Promise<bool> shown;
        _widget->PlayMultiplierTransition(from, to, [shown] { shown.Resolve(true); });
        co_await shown.Answer();
    }

    if (festival.HasUnclaimedRewards()) {
        const Promise<bool> claimed;
        festival.ShowUnclaimedRewardPopup([claimed] { claimed.Resolve(true); });
        co_await claimed.Answer();
    }

    // This comes after the gauge, because AnimateSliderFrom compares the display step with the
    // stored one to see whether a step was completed.
    SyncDisplayValues();
    Close();
    Main::Annoy().Annoy();
}

Task<> UI_Panel_SmeltFestival_RewardPage::MoveAlongParabola(Node& node, Vec2 end, float peak,
                                                            std::optional<Vec2> endScale) {
    const Vec2 start = node.WorldPosition();
    const Vec2 startScale = node.Scale();
    const Handle<Node> target = &node;
    co_await Tween::Progress(this, PARABOLA_MOVE_DURATION, [=](float t) {
        if (!target)
            return;
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so a peak of 100 adds 75 at t =
        // 0.25 and 100 at t = 0.5.
        const Vec2 position = Lerp(start, end, t) + Vec2(0, peak * 4 * t * (1 - t));
        target->SetWorldPosition(position);
        if (endScale)
            target->SetScale(Lerp(startScale, *endScale, t));
    });
    if (!target)
        co_return;
    target->SetWorldPosition(end);
    if (endScale)
        target->SetScale(*endScale);
}

void UI_Panel_SmeltFestival_RewardPage::LiftWidget() {
    if (!_widget)
        return;
    Node& node = _widget->GetNode();
    Canvas* canvas = node.Get<Canvas>();
    // The old sorting is recorded before GetOrAdd, since a canvas added there would pass for the
    // widget's own. A widget without one is recorded as override off and order 0.
    _lifted =
        LiftedSorting{canvas != nullptr, canvas && canvas->OverridesSorting(), canvas ? canvas->SortingOrder() : 0};
    canvas = &node.GetOrAdd<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(GetCanvas().SortingOrder() + DIM_BOOST_SORTING_BUFFER);
}

void UI_Panel_SmeltFestival_RewardPage::LowerWidget() {
    // Taking the record out makes a second call do nothing: HideVisuals lowers the widget in a
    // full run, and OnDisable calls again.
    const std::optional<LiftedSorting> lifted = std::exchange(_lifted, std::nullopt);
    if (!lifted || !_widget)
        return;
    Canvas& canvas = *_widget->GetNode().Get<Canvas>();
    canvas.SetOverrideSorting(lifted->overrides);
    canvas.SetSortingOrder(lifted->order);
}

// Only the looks and the input go. The page stays open, because Play still has the gauge, the
// strip and the rewards ahead.
void UI_Panel_SmeltFestival_RewardPage::HideVisuals() {
    _dim->SetActive(false);
    // The lobby takes taps again: the player may switch tabs while the gauge fills.
    GetNode().SetOpacity(0);
    GetNode().SetBlocksPointer(false);
    GetNode().SetInteractable(false);
    LowerWidget();
}

void UI_Panel_SmeltFestival_RewardPage::SyncDisplayValues() {
    SmeltFestivalPrefs& record = Main::SmeltFestival().Record();
    record.SetPendingRewardAnim(false);
    record.CurrentStep.DisplayValueSync();
    record.CurrentXP.DisplayValueSync();
    record.StreakCount.DisplayValueSync();
}

} // namespace wf
