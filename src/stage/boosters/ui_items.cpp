/*
 * Runs the booster bar: each button shows its stock and handles taps, and the bar hints at
 * boosters worth using. A tap opens the shop, uses the clock at once, or arms a booster through
 * the description card and `StageState::CurrentItemType`. Hints start with the game: low time
 * points at the clock, and idle time points at the balloon or the churu. Both run through
 * `Highlight`, and `ResetHints` stops everything that belongs to one play.
 */
#include "stage/boosters/ui_items.h"

#include "board/box/box_manager.h"
#include "board/input/input_controller.h"
#include "core/main.h"
#include "core/stage/game_events.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "core/time/time_manager.h"
#include "engine/base/frame_clock.h"
#include "engine/base/random.h"
#include "lobby/settings/ui_panel_settings.h"
#include "save/pref_value.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "shop/store/ui_panel_purchase_item.h"
#include "stage/boosters/item_manager.h"
#include "stage/boosters/ui_item_description.h"
#include "stage/game_scene.h"
#include "stage/guide/ui_guide.h"
#include "stage/hud/hud_art.h"
#include "stage/hud/ui_game_scene.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

constexpr Color kInertTint{0.2f, 0.2f, 0.2f, 1};
/// A locked booster shows through its grey tile, faded.
constexpr Color kGhostTint{0.45f, 0.43f, 0.5f, 0.55f};
// Longer than the punch itself, so the point rests for 1.1 s between two punches.
constexpr float kPunchEvery = 1.5f;
constexpr float kPunchSeconds = 0.4f;
constexpr Vec2 kPunch{0.15f, 0.15f};
/// A second draw of the same idle hint is drawn again, up to so many times.
constexpr int kRedraws = 10;

/// The booster that a tutorial teaches at the player's stage, or None.
ItemType TutorialItemAt(int stage) {
    for (const ItemType type : {ItemType::Clock, ItemType::Balloon, ItemType::Churu, ItemType::Rocket}) {
        if (ItemManager::GetUnlockLevel(type) == stage)
            return type;
    }
    return ItemType::None;
}

} // namespace

// ---- UI_ItemButton

void UI_ItemButton::Initialize() {
    UI_Button::Initialize();
    _addUI = Need("Add");
    _countUI = Need("Count");
    _lockUI = Need("Lock");
    _imgIcon = Need<UI_Image>("imgIcon");
    _txtCount = Need<UI_Text>("txtCount");
    _txtUnlockLevel = Need<UI_Text>("txtUnlockLevel");
    _imgPoint = Find<UI_Image>("imgPoint");
    _imgGhost = Find<UI_Image>("imgGhost");
    SetEvent(this, &UI_ItemButton::OnItemButtonDown);
}

void UI_ItemButton::Set(ItemType type) {
    Type = type;
    GetNode().SetName(fmt::format("ItemButton-{}", type));
    UpdateUI();
    // Old subscriptions go first, so a second `Set` doesn't make each event arrive twice.
    _listening.Reset();
    if (PrefValue<int>* count = ItemManager::CountValue(type))
        count->OnValueChanged.Add(&_listening, [this](int value) { OnChangedValue(value); });
    if (GameScene* scene = GameScene::Current()) {
        // Buttons are dimmed when the game is ready and lit when it starts. In a tutorial, only
        // the booster taught at this stage is lit.
        scene->OnGameReady.Add(&_listening, [this] { DeactiveItemButton(); });
        scene->OnGameStart.Add(&_listening, [this] { ActiveItemButton(); });
        scene->OnGameTutorial.Add(&_listening, [this] { ActivateItemButtonOnTutorial(); });
    }
}

void UI_ItemButton::OnDisable() {
    UI_Button::OnDisable();
    _listening.Reset();
}

void UI_ItemButton::UpdateUI() {
    ActivateItemPoint(false);
    const bool isUnlocked = ItemManager::IsUnlocked(Type);
    const int count = Main::Item().Count(Type);
    // One of the three marks shows at a time: the lock while locked, then the plus at zero or the
    // number above it.
    _addUI->SetActive(isUnlocked && count <= 0);
    _countUI->SetActive(isUnlocked && count > 0);
    _lockUI->SetActive(!isUnlocked);
    _imgIcon->SetShown(isUnlocked);
    SetSprite(isUnlocked ? HudArt::kBoosterTile : HudArt::kLockedBoosterTile);
    if (isUnlocked) {
        _imgIcon->SetSprite(ItemManager::GetSprite(Type));
        _txtCount->SetText(count);
    } else {
        _txtUnlockLevel->SetText(fmt::format("Lv.{}", ItemManager::GetUnlockLevel(Type)));
        if (_imgGhost) {
            _imgGhost->SetSprite(ItemManager::GetSprite(Type));
            _imgGhost->SetColor(kGhostTint);
        }
    }
    SetActive(isUnlocked, false);
}

void UI_ItemButton::OnChangedValue(int count) {
    // A locked tile shows neither mark, so a changed count must not bring one up.
    if (!GetNode().IsActive() || !ItemManager::IsUnlocked(Type))
        return;
    _addUI->SetActive(count <= 0);
    _countUI->SetActive(count > 0);
    _txtCount->SetText(count);
}

void UI_ItemButton::SetLook(bool active) {
    // The look of a locked button is left as `UpdateUI` set it, whatever the game's state.
    if (!ItemManager::IsUnlocked(Type))
        return;
    const Color tint = active ? Color::White() : kInertTint;
    SetActive(active, false).SetColor(tint);
    _imgIcon->SetColor(tint);
}

void UI_ItemButton::ActiveItemButton() {
    SetLook(true);
}

void UI_ItemButton::DeactiveItemButton() {
    SetLook(false);
}

void UI_ItemButton::ActivateItemButtonOnTutorial() {
    if (TutorialItemAt(Prefs::Get<PlayPrefs>().Stage.Value()) == Type)
        ActiveItemButton();
}

void UI_ItemButton::ActivateItemPoint(bool active) {
    if (!_imgPoint)
        return;
    Node& point = _imgPoint->GetNode();
    // A punch cut short could leave the point at an odd size, so the tween is killed and the scale
    // put back before the next one. Calling this again with true restarts the punch.
    Tweens::Kill(&point);
    point.SetScale(Vec2(1));
    point.SetActive(active);
    if (active)
        point.TweenPunchScale(kPunch, kPunchSeconds, 10, 1).SetEase(Ease::OutQuad);
}

bool UI_ItemButton::IsPointing() const {
    return _imgPoint && _imgPoint->IsShown();
}

void UI_ItemButton::OnItemButtonDown() {
    if (!ItemManager::IsUnlocked(Type))
        return;
    // Comes before the check of the game state, so the shop opens for an empty booster in any
    // state.
    if (Main::Item().Count(Type) <= 0) {
        Main::UI().OpenPanel<UI_Panel_PurchaseItem>()->Set(Type);
        return;
    }
    // The clock needs no target, so it is used straight away, without the card or arming.
    if (Type == ItemType::Clock) {
        Main::Item().UseItem(ItemType::Clock, nullptr, nullptr, nullptr);
        return;
    }
    const GameState state = StageState::State();
    if (state != GameState::Playing && state != GameState::InTutorial)
        return;
    UI_GameScene* sceneUI = UI_GameScene::Current();
    if (!sceneUI)
        return;
    if (state == GameState::InTutorial) {
        sceneUI->Guide->SetFocusOff();
        // From here `Close` does nothing, so a second tap in the tutorial leaves the booster
        // armed.
        UI_ItemDescription::CanClose = false;
    }
    if (UI_ItemDescription* card = sceneUI->ItemDescription; card->IsShown()) {
        // Tapping the armed booster again puts it down. Tapping another takes the focus off the
        // old one, and the same card is filled anew below.
        if (card->Type == Type)
            return card->Close();
        Main::Item().Focus(card->Type, false);
    }
    sceneUI->ShowItemDescription(Type);
    Main::Item().Focus(Type, true);
    StageState::CurrentItemType = Type;
}

// ---- UI_Items

void UI_Items::Initialize() {
    _itemButtons = GetNode().FindAll<UI_ItemButton>();
    _imgBar = Need<UI_Image>("imgBar");
    _btnPause = &Need<UI_Button>("btnPause")->SetEvent(this, [] { Main::UI().OpenPanel<UI_Panel_Settings>()->Set(); });
}

void UI_Items::Set() {
    // A button gets its type from its place in the list, so the order of the nodes has to match
    // the values of `ItemType`.
    for (int i = 0; i < static_cast<int>(_itemButtons.size()); ++i)
        _itemButtons[i]->Set(static_cast<ItemType>(i));
    if (StageState::CurrentStage) {
        const Difficulty difficulty = StageState::CurrentStage->Difficulty;
        _btnPause->SetSprite(HudArt::PauseButton(difficulty));
        _imgBar->SetSprite(HudArt::BoosterBar(difficulty));
    }
    _listening.Reset();
    GameEvents::OnPlayReady.Add(&_listening, [this] { ResetHints(); });
    GameEvents::OnGameStart.Add(&_listening, [this] { StartHints(); });
}

UI_ItemButton* UI_Items::GetItemButton(ItemType type) const {
    // Searches by the type that `Set` has given out, so it is of use only after that.
    const auto found = std::ranges::find(_itemButtons, type, &UI_ItemButton::Type);
    return found == _itemButtons.end() ? nullptr : *found;
}

Vec2 UI_Items::ClockPosition() const {
    // Relies on the first button being the clock's; with no buttons, the bar's own position
    // serves.
    return _itemButtons.empty() ? GetNode().WorldPosition() : _itemButtons.front()->GetNode().WorldPosition();
}

void UI_Items::OnDisable() {
    ResetHints();
}

void UI_Items::ResetHints() {
    _noTouchTime = 0;
    _isBlockRemoved = false;
    _highlightClockRoutine.Stop();
    _highlightTouchRoutine.Stop();
    _checkCatRoutine.Stop();
    _holdRoutine.Stop();
    // Drops what was subscribed for this play. `_listening` is kept, so the next game start still
    // reaches the bar.
    _playing.Reset();
    HideAllPoints();
}

void UI_Items::StartHints() {
    // The game start can arrive while the bar is disabled, because `OnDisable` leaves `_listening`
    // in place.
    if (!GetNode().IsActive())
        return;
    _playing.Reset();
    if (NyoTimer* timer = Main::Time()[TimerKey::GameTime])
        timer->OnChangeTime.Add(&_playing, [this](const NyoTimer& changed) { OnTimerChanged(changed); });
    InputController::OnTouched.Add(&_playing, [this] { OnTouched(); });
    Main::Box().BlockRemoved.Add(&_playing, [this] { OnBlockRemoved(); });
    _checkCatRoutine.Stop();
    _checkCatRoutine = WatchIdle();
}

void UI_Items::HideAllPoints() {
    for (UI_ItemButton* button : _itemButtons)
        button->ActivateItemPoint(false);
}

void UI_Items::OnTimerChanged(const NyoTimer& timer) {
    // Asked at each change of the timer, so the hint comes back after it has run out, for as long
    // as time is short. While a removal is held, `Highlight` ends without punching.
    if (timer.Current() <= ClockHintSeconds && !_highlightClockRoutine.IsRunning())
        _highlightClockRoutine = HighlightClock();
}

void UI_Items::OnTouched() {
    _noTouchTime = 0;
    if (_highlightTouchRoutine.IsRunning()) {
        // A stopped routine doesn't reach its own last line, so its point is hidden here. The
        // clock's hint is left alone, since a touch says nothing about the time.
        _highlightTouchRoutine.Stop();
        for (const ItemType type : {ItemType::Balloon, ItemType::Churu}) {
            if (UI_ItemButton* button = GetItemButton(type))
                button->ActivateItemPoint(false);
        }
    }
}

void UI_Items::OnBlockRemoved() {
    // A removal matters only during the clock's hint: the player is making progress, so the hint
    // pauses.
    if (!_highlightClockRoutine.IsRunning())
        return;
    _highlightClockRoutine.Stop();
    HideAllPoints();
    // A hold still running is replaced, so its end can't clear the flag too early for the new one.
    _holdRoutine.Stop();
    _holdRoutine = HoldAfterRemoval();
}

Task<> UI_Items::HoldAfterRemoval() {
    _isBlockRemoved = true;
    co_await Seconds(ClockHighlightResumeTime);
    _isBlockRemoved = false;
}

Task<> UI_Items::Highlight(ItemType type) {
    UI_ItemButton* button = GetItemButton(type);
    if (!button || !ItemManager::IsUnlocked(type) || Main::Item().Count(type) <= 0 || !button->GetNode().IsActive() ||
        !button->ComponentButton().Interactable())
        co_return;
    float shown = 0;
    while (shown < HighlightDuration && !_isBlockRemoved && StageState::IsPlaying()) {
        button->ActivateItemPoint(true);
        // The last wait is cut to fit: a duration of 4 gives waits of 1.5, 1.5 and 1.
        const float wait = std::min(kPunchEvery, HighlightDuration - shown);
        co_await Seconds(wait);
        shown += wait;
    }
    button->ActivateItemPoint(false);
}

Task<> UI_Items::HighlightClock() {
    co_await Highlight(ItemType::Clock);
}

Task<> UI_Items::WatchIdle() {
    while (StageState::IsPlaying()) {
        _noTouchTime += FrameClock::Delta();
        if (_noTouchTime >= NoTouchTime && !_highlightTouchRoutine.IsRunning()) {
            // Drawn up afresh each time, because the stock may have been used up or bought since
            // the last hint.
            std::vector<ItemType> candidates;
            for (const ItemType type : {ItemType::Balloon, ItemType::Churu}) {
                if (ItemManager::IsUnlocked(type) && Main::Item().Count(type) > 0)
                    candidates.push_back(type);
            }
            if (!candidates.empty()) {
                ItemType chosen = Random::Effects().Pick(candidates);
                // Only with both boosters at hand can a different one come up. The limit keeps the
                // loop finite; with even odds, the same hint survives all the draws about once in
                // 2,000 times.
                for (int i = 0; candidates.size() == 2 && chosen == _lastHighlightedType && i < kRedraws; ++i)
                    chosen = Random::Effects().Pick(candidates);
                _lastHighlightedType = chosen;
                _highlightTouchRoutine = Highlight(chosen);
            }
            // Starts over even when there was nothing to show. The count also runs on during a
            // hint, so the next one may follow as soon as this one ends.
            _noTouchTime = 0;
        }
        co_await NextFrame();
    }
}

} // namespace wf
