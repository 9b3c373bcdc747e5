/*
 * Runs the kitchen screen of the guessing game, from a dragged fish to a judged row and the next
 * one dealt. A fish dropped on a slot asks the panel to take its colour; the panel holds accepted
 * colours in a list with one entry a slot, and only a full row goes on to the chef to be paid for
 * and judged. A delayed routine then shows any stage reward, adds a fresh active row below the old
 * ones and refills the waiting area. Saved progress belongs to the chef, so opening the screen
 * rebuilds the rows from there. Delayed routines touch rows and fish, and so are stopped before
 * these are torn down.
 */
#include "events/progression/meow_chef/ui_panel_meow_chef.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "engine/base/frame_clock.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/layout/layout_group.h"
#include "events/progression/meow_chef/ui_popup_meow_chef.h"
#include "lobby/develop/dev_mode_flags.h"
#include "lobby/develop/ui_dev_meow_chef.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/ui_collector_item.h"
#include "ui/rewards/ui_panel_reward_page.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_info_page.h"
#include "ui/widgets/ui_remain_time.h"

namespace wf {
namespace {

constexpr Vec2 kCentre{0.5f};
/// Where a layout group wants its children: from its top left corner.
constexpr Vec2 kTopLeft{0, 1};
// The size of a waiting fish when there is no active row to take it from.
constexpr Vec2 kDefaultCellSize{100};
constexpr float kJudgedPause = 0.5f;
constexpr float kStickAngle = 15;
constexpr float kStickSwingSeconds = 0.6f;
constexpr float kMagicDegreesPerSecond = 120;

std::string General(std::string_view key) {
    return Main::Locale().Get("General", key);
}

/// A colour's sprite, when there is one.
const Sprite* ColorSprite(std::string_view prefix, MeowChefColor color) {
    return Main::Resource().TryGet<Sprite>(fmt::format("{}{}", prefix, NameOf(color)));
}

// A slot outside the list reads as None, so callers may pass a short or empty list to mean that
// nothing is known. AddRow's callers rely on this when they pass an empty list of wrong colours.
MeowChefColor ColorAt(const std::vector<int>& colors, int slot) {
    return slot >= 0 && slot < static_cast<int>(colors.size()) ? static_cast<MeowChefColor>(colors[slot])
                                                               : MeowChefColor::None;
}

/// Places a widget in its new parent as the parent's centre.
void Centre(Node& node) {
    // With anchors and pivot all at the centre, a zero position lies in the middle of the parent
    // whatever its size.
    node.SetAnchors(kCentre, kCentre);
    node.SetPivot(kCentre);
    node.SetAnchoredPosition(Vec2(0));
    node.SetScale(1);
}

template <class T>
void DestroyAll(std::vector<Handle<T>>& widgets) {
    // The list is emptied before the first widget goes, so code that runs during the destruction
    // finds no half-dead entries. Handles whose widget is already gone are skipped.
    for (const Handle<T>& widget : std::exchange(widgets, {}))
        if (widget)
            Main::UI().Destroy(widget.Get());
}

} // namespace

// ---- UI_MeowChef_Fish

void UI_MeowChef_Fish::Initialize() {
    // The picture may be the named child, the fish's own node or, failing both, an image that the
    // unnamed search finds.
    _imgCat = Find<UI_Image>("imgCat");
    if (!_imgCat)
        _imgCat = GetNode().Get<UI_Image>();
    if (!_imgCat)
        _imgCat = Find<UI_Image>();
}

// Must be called while the fish is a child of the waiting area, as the current parent and index
// are noted as the place to go back to.
void UI_MeowChef_Fish::Set(MeowChefColor color) {
    _tween.Kill();
    _color = color;
    _isPlaced = false;
    _isDragging = false;
    if (const Sprite* sprite = ColorSprite(CAT_SPRITE_PREFIX, color); sprite && _imgCat)
        _imgCat->SetSprite(sprite);
    MarkAvailable();
    _waitingParent = GetNode().Parent();
    _waitingIndex = GetNode().SiblingIndex();
    // Zero means that no position is known yet; a drag notes the real one, and
    // AnimateReturnToWaitingArea falls back on the parent's position until then.
    _waitingWorldPosition = Vec2(0);
}

// For a colour that is already found: its fish stays in the waiting area, faded, and can be
// neither dragged nor tapped. A fish dropped on a slot is different: OnEndDrag sets only the flag,
// so that it can still be tapped back.
void UI_MeowChef_Fish::MarkPlaced() {
    _isPlaced = true;
    GetNode().SetOpacity(0.3f);
    SetCatchesPointer(false);
    GetNode().SetInteractable(false);
}

void UI_MeowChef_Fish::MarkAvailable() {
    _isPlaced = false;
    GetNode().SetOpacity(1);
    SetCatchesPointer(true);
    GetNode().SetInteractable(true);
}

void UI_MeowChef_Fish::SetCatchesPointer(bool catches) {
    GetNode().SetBlocksPointer(catches);
}

bool UI_MeowChef_Fish::WantsDrag(const PointerEvent&) const {
    // A placed fish is taken back by a tap; were it dragged, it would leave its colour behind in the slot.
    return !_isPlaced && Main::MeowChef().IsPlaying();
}

void UI_MeowChef_Fish::OnBeginDrag(const PointerEvent&) {
    _isDragging = true;
    // Parent, index and position are noted before LiftToTop, which changes the parent and would
    // make the fish return to the wrong place.
    _waitingParent = GetNode().Parent();
    _waitingIndex = GetNode().SiblingIndex();
    _waitingWorldPosition = GetNode().WorldPosition();
    LiftToTop();
    SetCatchesPointer(false);
}

void UI_MeowChef_Fish::OnDrag(const PointerEvent& event) {
    if (_isPlaced || !GetNode().Parent())
        return;
    // The parent is by now the one LiftToTop chose, so the pointer is converted into that node's
    // space and not the waiting area's.
    GetNode().SetPosition(ScreenToLocal(*GetNode().Parent(), event.position));
}

// Ends in one of two ways: the panel accepts the colour and the fish stays in the slot, or the
// fish goes back. No slot under the pointer, a slot of an older row and a refusal by the panel all
// lead to the return.
void UI_MeowChef_Fish::OnEndDrag(const PointerEvent& event) {
    _isDragging = false;
    UI_MeowChef_Slot* slot = nullptr;
    // A hit is often a part of the slot, such as its image, so each hit is searched upwards; the
    // first that belongs to a slot wins.
    for (Node* hit : Pointer::HitAll(event.position)) {
        if ((slot = hit->FindInParents<UI_MeowChef_Slot>()))
            break;
    }
    SetCatchesPointer(true);
    auto* panel = slot ? slot->GetNode().FindInParents<UI_Panel_MeowChef>() : nullptr;
    if (const int index = panel ? panel->GetSlotIndex(slot) : -1; index >= 0) {
        GetNode().SetParent(&slot->FishContainer());
        Centre(GetNode());
        // Placed before it is asked, as a full row is judged at once and takes the fish away.
        _isPlaced = true;
        // After a yes the fish may already have been destroyed by Judge, so leave at once and
        // touch no member.
        if (panel->OnPlayerPlaceColorAt(_color, index))
            return;
        _isPlaced = false;
    }
    ReturnToWaitingPlace();
}

// A tap on a waiting fish does nothing. For a placed one the panel's handler frees the colour and
// starts the flight back.
void UI_MeowChef_Fish::OnPointerClick(const PointerEvent&) {
    if (_isPlaced && !_isDragging && OnCancelTap)
        OnCancelTap(*this);
}

void UI_MeowChef_Fish::LiftToTop() {
    // The screen's "Panel", which has the canvas that everything of the screen is drawn on.
    auto* screen = GetNode().FindInParents<UI_Screen>();
    // Moved in world space, so the fish keeps its place on the screen as its parent changes.
    // Without a screen it is only raised among its present siblings.
    if (Node* top = screen ? &screen->GetRect() : nullptr; top && GetNode().Parent() != top)
        GetNode().SetParent(top, Space::World);
    GetNode().SetAsLastSibling();
}

void UI_MeowChef_Fish::ReturnToWaitingPlace() {
    if (Node* parent = _waitingParent.Get()) {
        GetNode().SetParent(parent);
        // Siblings may have gone since the index was noted, so it is capped: with index 5 and four
        // children now, this fish included, it becomes 3.
        GetNode().SetSiblingIndex(std::min(_waitingIndex, parent->ChildCount() - 1));
    }
    // Undoes Centre: back under a layout group the fish needs top left anchors, and the group then
    // gives it its real position.
    GetNode().SetAnchors(kTopLeft, kTopLeft);
    GetNode().SetPivot(kCentre);
    GetNode().SetAnchoredPosition(Vec2(0));
    GetNode().SetScale(1);
}

// The fish stays marked as placed and lets the pointer through until it lands, so it can be
// neither dragged nor tapped in flight. MarkAvailable lifts both once it is back under its old
// parent.
void UI_MeowChef_Fish::AnimateReturnToWaitingArea(Action onComplete) {
    _tween.Kill();
    LiftToTop();
    SetCatchesPointer(false);
    Vec2 target = _waitingWorldPosition;
    if (target == Vec2(0) && _waitingParent)
        target = _waitingParent->WorldPosition();
    _tween = GetNode()
                 .TweenJump(target, RETURN_JUMP_POWER, 1, RETURN_DURATION, Space::World)
                 .SetEase(Ease::OutQuad)
                 .OnComplete([this, onComplete = std::move(onComplete)] {
                     ReturnToWaitingPlace();
                     MarkAvailable();
                     if (onComplete)
                         onComplete();
                 });
}

void UI_MeowChef_Fish::OnRelease() {
    // The tween's completion holds a bare pointer to this fish, so it must not run after the
    // release.
    _tween.Kill();
    OnCancelTap = nullptr;
    _isDragging = false;
    UI::OnRelease();
}

// ---- UI_MeowChef_Slot

void UI_MeowChef_Slot::Initialize() {
    _shelf = GetNode().Get<UI_Image>();
    if (!_shelf)
        _shelf = Find<UI_Image>("imgShelf");
    _fishContainer = Need("FishContainer");
    _imgFish = Need<UI_Image>("imgFish");
    _imgStamp = Need<UI_Image>("imgStamp");
}

void UI_MeowChef_Slot::SetShelf(std::string_view sprite) {
    if (const Sprite* shelf = Main::Resource().TryGet<Sprite>(sprite); shelf && _shelf)
        _shelf->SetSprite(shelf);
}

// A slot has three looks: empty, found (fish and correct shelf) and wrong (stamp and incorrect
// shelf). Each Show method sets both images and the shelf, so they can follow one another in any
// order.
void UI_MeowChef_Slot::ShowEmpty() {
    _imgFish->SetShown(false);
    _imgStamp->SetShown(false);
    SetShelf(SHELF_INCORRECT);
}

void UI_MeowChef_Slot::ShowConfirmed(MeowChefColor color) {
    _imgStamp->SetShown(false);
    _imgFish->SetShown(true);
    if (const Sprite* fish = ColorSprite(FISH_SPRITE_PREFIX, color))
        _imgFish->SetSprite(fish);
    SetShelf(SHELF_CORRECT);
}

// Stamps the colour that was tried instead of showing a fish, and keeps the shelf of an open slot,
// as the slot is still to be solved.
void UI_MeowChef_Slot::ShowWrong(MeowChefColor color) {
    _imgFish->SetShown(false);
    _imgStamp->SetShown(true);
    _imgStamp->SetSprite(fmt::format("{}{}", STAMP_SPRITE_PREFIX, NameOf(color)));
    SetShelf(SHELF_INCORRECT);
}

void UI_MeowChef_Slot::OnRelease() {
    // A dropped fish becomes a child of this container, so whatever is still in it goes with the
    // slot.
    Main::UI().DestroyChildren(*_fishContainer);
    ShowEmpty();
    UI::OnRelease();
}

// ---- UI_MeowChef_Row

void UI_MeowChef_Row::Initialize() {
    _grid = &GetNode().GetOrAdd<GridLayout>();
    _element = &GetNode().GetOrAdd<LayoutElement>();
}

Vec2 UI_MeowChef_Row::CellSize() const {
    return _grid->cell;
}

void UI_MeowChef_Row::Build(int slotCount, float fallbackRowWidth) {
    // A resize still waiting from an earlier build would measure the slots that are about to be
    // destroyed.
    _resize.Stop();
    DestroySlots();
    if (slotCount <= 0)
        return;
    _fallbackWidth = fallbackRowWidth;
    Node& row = GetNode();
    // Anchors from 0 to 1 with no extra width make the row as wide as its parent; the vertical
    // values are kept as they were.
    row.SetAnchors({0, row.AnchorMin().y}, {1, row.AnchorMax().y});
    row.SetSizeDelta({0, row.SizeDelta().y});
    row.SetPivot({0.5f, row.Pivot().y});
    row.SetAnchoredPosition({0, row.AnchoredPosition().y});
    for (int i = 0; i < slotCount; ++i) {
        UI_MeowChef_Slot* slot = Main::UI().CreateComponent<UI_MeowChef_Slot>(&row);
        if (!slot)
            continue;
        slot->ShowEmpty();
        _slots.push_back(slot);
    }
    ApplyCellSize();
    // The parent's width may not be settled yet, so the active row is measured again a frame
    // later. The flag is read here, which is why SetIsActive must come before Build.
    if (_isActiveRow)
        _resize = ApplyCellSizeAfterLayout();
}

// Shares the row's width among its slots. With 500 left inside the parent's padding, 5 slots, a
// spacing of 10 and a grid padding of 5 on either side, a cell is (500 - 40 - 10) / 5 = 90 wide;
// at a ratio of 0.75 it is 120 high. The row then asks its parent's layout for that height plus
// its own padding.
void UI_MeowChef_Row::ApplyCellSize() {
    const int count = static_cast<int>(_slots.size());
    // Used as it is when the parent has no width yet; the parent's padding is taken off only a
    // measured width.
    float width = _fallbackWidth;
    if (const Node* parent = GetNode().Parent(); parent && parent->Size().x > 0) {
        width = parent->Size().x;
        if (const auto* group = parent->Get<LayoutGroup>())
            width -= group->padding.left + group->padding.right;
    }
    float cellWidth = 1;
    if (count > 0 && width > 0) {
        cellWidth =
            (width - _grid->spacing.x * static_cast<float>(count - 1) - _grid->padding.left - _grid->padding.right) /
            static_cast<float>(count);
        // Spacing and padding can exceed a narrow width, and a cell must not become negative.
        cellWidth = std::max(cellWidth, 1.0f);
    }
    float aspect = 1;
    // The first slot speaks for all of them. A ratio of zero or less counts as square, which also
    // keeps the division below from failing.
    if (const auto* fitter = count > 0 ? _slots.front()->GetNode().Get<AspectFitter>() : nullptr)
        aspect = fitter->ratio > 0 ? fitter->ratio : 1;
    const Vec2 cell{cellWidth, cellWidth / aspect};
    _grid->columns = std::max(count, 1);
    _grid->cell = cell;
    _element->preferredSize.y = cell.y + _grid->padding.top + _grid->padding.bottom;
}

Task<> UI_MeowChef_Row::ApplyCellSizeAfterLayout() {
    co_await NextFrame();
    if (Node* parent = GetNode().Parent())
        Layout::Rebuild(*parent);
    ApplyCellSize();
}

// A found colour wins over a wrong one, and a slot with neither is empty. If only slot 0 is in the
// found list and only slot 1 in the wrong list, a row of three shows a fish, a stamp and an empty
// shelf.
void UI_MeowChef_Row::ApplyState(const std::vector<int>& confirmed, const std::vector<int>& lastWrong) {
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        if (const MeowChefColor found = ColorAt(confirmed, i); found != MeowChefColor::None)
            _slots[i]->ShowConfirmed(found);
        else if (const MeowChefColor wrong = ColorAt(lastWrong, i); wrong != MeowChefColor::None)
            _slots[i]->ShowWrong(wrong);
        else
            _slots[i]->ShowEmpty();
    }
}

int UI_MeowChef_Row::IndexOf(const UI_MeowChef_Slot* slot) const {
    const auto found = std::ranges::find(_slots, slot);
    return found == _slots.end() ? -1 : static_cast<int>(found - _slots.begin());
}

void UI_MeowChef_Row::DestroySlots() {
    for (UI_MeowChef_Slot* slot : std::exchange(_slots, {}))
        Main::UI().Destroy(slot);
}

void UI_MeowChef_Row::OnRelease() {
    _resize.Stop();
    DestroySlots();
    _isActiveRow = false;
    UI::OnRelease();
}

// ---- UI_Panel_MeowChef

MeowChefManager& UI_Panel_MeowChef::Chef() const {
    return Main::MeowChef();
}

// Widgets fetched with Need are used later without a check, while those fetched with Find are
// tested for null at each use. Changing one lookup means changing its uses as well.
void UI_Panel_MeowChef::Initialize() {
    UI_Panel::Initialize();
    _txtReward = Need<UI_Text>("txtReward");
    _txtRemainElixir = Need<UI_Text>("txtRemainElixir");
    _txtProgress = Find<UI_Text>("txtProgress");
    _rewardIconField = Need("RewardIconField");
    _remainTime = Find<UI_RemainTime>("UI_RemainTime");
    _slider = GetNode().Find<Slider>("Slider");
    _messageBox = Need("imgMessageBox");
    _txtMessage = Need<UI_Text>("txtMessage");
    _content = Need("Content");
    _scrollView = GetNode().Find<ScrollView>();
    _fishSlot = Need("FishSlot");
    _stick = Find("imgStick");
    _magic = Find("imgMagic");
    _infoPage = Need<UI_InfoPage>("UI_InfoPage");
    _infoPage->OnClose.Add(this, [this] { _infoPage->SetShown(false); });
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Panel_MeowChef::OnCloseButton);
    Need<UI_Button>("btnInfo")->SetEvent(this, [this] { _infoPage->SetShown(true); });
    Need<UI_Button>("btnBackground")->SetEvent(this, [] { Main::UI().OpenPopup<UI_Popup_MeowChef_Reward>()->Set(); });
    if (auto* dev = Find<UI_Button>("btnDev")) {
        _btnDev = &dev->GetNode();
        dev->SetEvent(this, &UI_Panel_MeowChef::ToggleDev);
    }
}

void UI_Panel_MeowChef::Set() {
    // Stopped first, as both routines work on the rows and fish that are destroyed below.
    _transition.Stop();
    _fill.Stop();
    HideMessage();
    _infoPage->SetShown(false);
    // Only for a developer who has given the code this run.
    if (_btnDev)
        _btnDev->SetActive(DevModeFlags::SimpleDevelopOpen);

    DestroyRows();
    DestroyFish();
    const int slots = Chef().CurrentSlotCount();
    // One entry for each slot, None until a fish is dropped there. It must be reset before
    // RefreshHeader, whose elixir figure subtracts the fish counted in this list.
    _placedColors.assign(slots, MeowChefColor::None);
    RefreshHeader();

    const std::vector<int>& solution = Chef().CurrentSolution();
    for (const MeowChefAttemptEntry& attempt : Chef().AttemptHistory()) {
        // Attempts are compared with the solution slot by slot and drawn in rows of the current
        // length, so one of another length cannot be shown.
        if (static_cast<int>(attempt.Colors.size()) != slots)
            continue;
        std::vector<int> confirmed(slots, 0);
        std::vector<int> wrong(slots, 0);
        // Splits the guess into two lists of full length. A guess of 2, 5, 1 against the solution
        // 2, 1, 5 gives found 2, 0, 0 and wrong 0, 5, 1.
        for (int i = 0; i < slots; ++i)
            (attempt.Colors[i] == solution[i] ? confirmed : wrong)[i] = attempt.Colors[i];
        AddRow(confirmed, wrong, false);
    }
    // Added after the history, so the row to fill is at the bottom. It starts with the colours
    // found so far and no stamps.
    AddRow(Chef().ConfirmedColors(), {}, true);
    _fill = FillWaitingAreaAfterLayout();
    StartIdleAnimations();
}

void UI_Panel_MeowChef::OnOpenComplete() {
    UI_Panel::OnOpenComplete();
    // A row solved before the game was left: its reward waits here.
    if (const std::optional<uint8_t> owed = Chef().UnclaimedStageReward())
        _transition = ShowStageReward(*owed);
}

void UI_Panel_MeowChef::RefreshHeader() {
    const uint8_t stage = Chef().CurrentStageIndex();
    const MeowChefConfigSO* config = Chef().Config();
    // Stages count from 0: with 7 of them the last is 6, and stage 2 reads as reward 3 but as
    // progress 2/6.
    const int lastStage = config ? config->TotalStages - 1 : 0;
    _txtReward->SetText(fmt::format("{} {}", General("Reward"), stage + 1));
    // Shows what is left after the fish on the row, although these are not paid for until the row
    // is judged.
    _txtRemainElixir->SetText(ElixirLeft());
    if (_slider) {
        // The upper end is at least 1, so a single stage or an absent config does not give the
        // slider an empty range.
        _slider->SetRange(0, static_cast<float>(std::max(lastStage, 1)));
        _slider->SetValue(stage);
    }
    if (_txtProgress)
        _txtProgress->SetText(fmt::format("{}/{}", stage, lastStage));
    if (_remainTime)
        _remainTime->Set(Chef().GetRemainTimeText());

    // The icons of the stage shown before are removed, as this runs again after each fish placed
    // or taken back.
    for (UI_CollectorItem* icon : _rewardIconField->FindAll<UI_CollectorItem>())
        Main::UI().Destroy(icon);
    for (const CollectorItem& item : Chef().GetStageReward(stage).value_or(std::vector<CollectorItem>{})) {
        if (item.Amount == 0)
            continue;
        if (UI_CollectorItem* icon = Main::UI().CreateComponent<UI_CollectorItem>(_rewardIconField)) {
            icon->Set(item);
            icon->SetAspectRatio(AspectFitter::Mode::WidthFromHeight);
        }
    }
}

void UI_Panel_MeowChef::ShowMessage(std::string_view key) {
    _txtMessage->SetText(General(key));
    _messageBox->SetActive(true);
}

void UI_Panel_MeowChef::HideMessage() {
    _messageBox->SetActive(false);
}

// Builds a row at the end of the list and, if active, makes it the one that accepts fish. Its
// length is that of the current stage. When the widget cannot be created, the active row stays as
// it was.
UI_MeowChef_Row* UI_Panel_MeowChef::AddRow(const std::vector<int>& confirmed, const std::vector<int>& lastWrong,
                                           bool isActive) {
    UI_MeowChef_Row* row = Main::UI().CreateComponent<UI_MeowChef_Row>(_content);
    if (!row)
        return nullptr;
    row->GetNode().SetAsLastSibling();
    row->SetIsActive(isActive);
    // Laid out before Build, so that the width passed as the fallback is up to date.
    Layout::Rebuild(*_content);
    row->Build(Chef().CurrentSlotCount(), _content->Size().x);
    row->ApplyState(confirmed, lastWrong);
    _rows.emplace_back(row);
    if (isActive) {
        if (_activeRow)
            _activeRow->SetIsActive(false);
        _activeRow = row;
        Layout::Rebuild(*_content);
    }
    return row;
}

void UI_Panel_MeowChef::DestroyRows() {
    // Forgotten first, so that no drop or judgement reaches a row that is being destroyed.
    _activeRow = nullptr;
    DestroyAll(_rows);
    Main::UI().DestroyChildren(*_content);
}

void UI_Panel_MeowChef::DestroyFish() {
    DestroyAll(_fish);
    Main::UI().DestroyChildren(*_fishSlot);
}

// Fish take the cell size of the active row, which is measured again a frame after it is built, so
// the filling waits for a frame too.
Task<> UI_Panel_MeowChef::FillWaitingAreaAfterLayout() {
    co_await NextFrame();
    Layout::Rebuild(GetNode());
    FillWaitingArea();
    ScrollToActiveRow();
}

void UI_Panel_MeowChef::FillWaitingArea() {
    DestroyFish();
    const Vec2 cell = _activeRow ? _activeRow->CellSize() : kDefaultCellSize;
    const std::vector<int>& confirmed = Chef().ConfirmedColors();
    for (const int value : Chef().CurrentWaitingArea()) {
        const auto color = static_cast<MeowChefColor>(value);
        if (color == MeowChefColor::None)
            continue;
        UI_MeowChef_Fish* fish = Main::UI().CreateComponent<UI_MeowChef_Fish>(_fishSlot);
        if (!fish)
            continue;
        fish->Set(color);
        fish->GetNode().SetSize(cell);
        // The layout group goes by the preferred size, so setting the node's size alone would not
        // be enough.
        fish->GetNode().GetOrAdd<LayoutElement>().preferredSize = cell;
        // The handler points at this panel; the fish drops it in its own OnRelease.
        fish->OnCancelTap = [this](UI_MeowChef_Fish& tapped) { OnCancelFish(tapped); };
        // Found colours remain in view but cannot be used again.
        if (std::ranges::count(confirmed, value) > 0)
            fish->MarkPlaced();
        _fish.emplace_back(fish);
    }
    Layout::Rebuild(*_fishSlot);
}

void UI_Panel_MeowChef::ScrollToActiveRow() {
    // The row being filled is the last: a long history must not push it out of sight.
    if (_scrollView)
        _scrollView->SetVerticalPosition(0);
}

// Gives -1 for a slot of an older row or when no row is active, which makes the dropped fish go
// back.
int UI_Panel_MeowChef::GetSlotIndex(const UI_MeowChef_Slot* slot) const {
    return _activeRow && slot ? _activeRow->IndexOf(slot) : -1;
}

// Answers whether the fish may stay. A full row is judged inside this call, so on return the fish
// that asked may no longer exist.
bool UI_Panel_MeowChef::OnPlayerPlaceColorAt(MeowChefColor color, int slot) {
    if (slot < 0 || slot >= static_cast<int>(_placedColors.size()) || color == MeowChefColor::None ||
        !Chef().IsPlaying())
        return false;
    // The slot must be neither found nor filled, and the colour must not lie on the row already,
    // as a row's colours are distinct. OnCancelFish depends on this when it looks a slot up by
    // colour.
    if (ColorAt(Chef().ConfirmedColors(), slot) != MeowChefColor::None || _placedColors[slot] != MeowChefColor::None ||
        std::ranges::count(_placedColors, color) > 0)
        return false;
    // Fish on the row are already subtracted: with 3 elixir and 3 fish placed, a fourth is
    // refused.
    if (ElixirLeft() < 1) {
        ShowMessage("MeowChefDesc03");
        return false;
    }
    _placedColors[slot] = color;
    // Comes before Judge, which may put up a message of its own.
    HideMessage();
    RefreshHeader();
    if (IsArrangementComplete())
        Judge();
    return true;
}

// Counts new fish only: found slots refuse a drop, so their entries here stay None.
int UI_Panel_MeowChef::PlacedCount() const {
    return static_cast<int>(
        std::ranges::count_if(_placedColors, [](MeowChefColor c) { return c != MeowChefColor::None; }));
}

// The chef's own count does not change while a row is being filled. With 5 elixir and 2 fish
// placed this gives 3, and taking one back gives 4.
int UI_Panel_MeowChef::ElixirLeft() const {
    return Chef().Elixir() - PlacedCount();
}

bool UI_Panel_MeowChef::IsArrangementComplete() const {
    const std::vector<int>& confirmed = Chef().ConfirmedColors();
    for (int i = 0; i < static_cast<int>(_placedColors.size()); ++i) {
        if (ColorAt(confirmed, i) == MeowChefColor::None && _placedColors[i] == MeowChefColor::None)
            return false;
    }
    // A row without slots would pass the loop above, and must not be judged.
    return !_placedColors.empty();
}

void UI_Panel_MeowChef::OnCancelFish(UI_MeowChef_Fish& fish) {
    const auto placed = std::ranges::find(_placedColors, fish.Color());
    // The colour is no longer on the row, so there is nothing to free and no flight to start.
    if (placed == _placedColors.end())
        return;
    *placed = MeowChefColor::None;
    HideMessage();
    // The elixir figure rises again simply because one fish fewer is counted; nothing had been
    // paid.
    RefreshHeader();
    fish.AnimateReturnToWaitingArea(nullptr);
}

// Pays for the new fish, has the full row judged, redraws it and starts the move to the next row.
// The arrangement joins found colours with newly placed ones, as the chef expects a colour for
// every slot.
void UI_Panel_MeowChef::Judge() {
    std::vector<MeowChefColor> arrangement(_placedColors.size());
    const std::vector<int>& confirmed = Chef().ConfirmedColors();
    for (int i = 0; i < static_cast<int>(arrangement.size()); ++i) {
        const MeowChefColor found = ColorAt(confirmed, i);
        arrangement[i] = found != MeowChefColor::None ? found : _placedColors[i];
    }
    // Paid for here, in the frame that judges it, and not as the fish were placed: a row left half full, by closing
    // the kitchen or by a game killed after a save, then costs nothing, as its fish are not kept.
    Chef().ConsumeElixir(PlacedCount());
    const MeowChefAttemptResult result = Chef().ProcessAttempt(arrangement);
    // Cleared only after the payment, which counts these entries. From here the header's figure is
    // the chef's own count again.
    std::ranges::fill(_placedColors, MeowChefColor::None);

    if (_activeRow) {
        // Every fish on the row goes, the right ones too, since the row draws its results itself.
        // Fish still in the waiting area stay until it is refilled.
        for (Handle<UI_MeowChef_Fish>& fish : _fish) {
            if (fish && fish->GetNode().IsWithin(_activeRow->GetNode()))
                Main::UI().Destroy(fish.Get());
        }
        // Drawn from the result and not from the chef's lists, which may already belong to the
        // next stage once the row is solved.
        _activeRow->ApplyState(result.ConfirmedSnapshot, result.LastWrongSnapshot);
    }
    std::erase_if(_fish, [](const Handle<UI_MeowChef_Fish>& fish) { return !fish; });
    if (result.K == 0)
        ShowMessage("MeowChefDesc04");
    // A solved row is not recorded, as Set draws the history as rows of the current stage.
    if (!result.StageCleared)
        Chef().RecordAttempt(arrangement);
    _transition.Stop();
    _transition = Transition(result.StageCleared);
}

// After a wrong guess the judged row stays above as history and a new active row follows it. After
// a solved one the board is cleared, and the next stage is dealt once the reward page has closed.
Task<> UI_Panel_MeowChef::Transition(bool isSolved) {
    co_await Seconds(kJudgedPause);
    if (isSolved) {
        DestroyRows();
        DestroyFish();
        co_await ShowStageReward(Chef().LastClearedStageIndex());
    }
    // With no stage left to play, no row is dealt and only the header is brought up to date.
    if (!Chef().IsPlaying()) {
        RefreshHeader();
        co_return;
    }
    // The next stage may have more slots, so the list is resized and not just cleared.
    _placedColors.assign(Chef().CurrentSlotCount(), MeowChefColor::None);
    AddRow(Chef().ConfirmedColors(), {}, true);
    co_await NextFrame();
    Layout::Rebuild(GetNode());
    FillWaitingArea();
    RefreshHeader();
    ScrollToActiveRow();
}

Task<> UI_Panel_MeowChef::ShowStageReward(uint8_t stage) {
    const std::optional<std::vector<CollectorItem>> rewards = Chef().GetStageReward(stage);
    if (!rewards || rewards->empty()) {
        // With nothing to show, the reward is marked as taken at once; otherwise it would still be
        // owed at each opening.
        Chef().OnStageRewardTaken();
        co_return;
    }
    UI_Panel_RewardPage* page = Main::UI().OpenPanel<UI_Panel_RewardPage>();
    // The reward stays owed, so OnOpenComplete offers it again the next time.
    if (!page)
        co_return;
    // The final reward goes with the last stage's: before that it is not yet won, and asks for nothing.
    page->Set(
        [] {
            // Goes through Main and captures nothing of this panel, so a claim still works after
            // the kitchen has gone.
            Main::MeowChef().OnStageRewardTaken();
            Main::MeowChef().ClaimFinalReward();
        },
        *rewards);
    // A handle, so that the wait also ends when the page is destroyed without having been seen
    // closing.
    const Handle<UI_Panel_RewardPage> shown = page;
    co_await Until([shown] { return !shown || shown->IsClosing(); });
}

void UI_Panel_MeowChef::StartIdleAnimations() {
    // Lets Set be called again without a second swing or spin running beside the first.
    StopIdleAnimations();
    if (_stick) {
        // Starts at one end: each swing covers 30 degrees in 0.6 seconds, then runs back, without
        // end.
        _stick->SetRotation(-kStickAngle);
        _stickTween = _stick->TweenRotation(kStickAngle, kStickSwingSeconds)
                          .SetEase(Ease::InOutSine)
                          .SetLoops(-1, LoopType::Yoyo);
    }
    if (_magic)
        _magicSpin = SpinMagic();
}

void UI_Panel_MeowChef::StopIdleAnimations() {
    _stickTween.Kill();
    _magicSpin.Stop();
}

Task<> UI_Panel_MeowChef::SpinMagic() {
    while (_magic) {
        co_await NextFrame();
        // Scaled by the frame's time, so the speed does not depend on the frame rate: a frame of
        // 0.02 seconds turns it by 2.4 degrees, a full turn takes 3 seconds. The remainder keeps
        // the angle from growing without limit.
        _magic->SetRotation(std::fmod(_magic->Rotation() + kMagicDegreesPerSecond * FrameClock::Delta(), 360.0f));
    }
}

void UI_Panel_MeowChef::OnCloseButton() {
    // After the chef's days, the elixir left would be lost: the player is asked first.
    if (!Chef().IsScheduleActive() && Chef().Elixir() > 0) {
        auto* confirm = Main::UI().OpenPopup<UI_Popup_MeowChef_ExitConfirm>();
        if (!confirm)
            return;
        confirm->Set();
        // The panel may be gone by the time the player answers, so the popup holds a handle to it
        // and not a bare pointer.
        confirm->OnConfirmLeave = [panel = Handle<UI_Panel_MeowChef>(this)] {
            if (panel)
                panel->Close();
        };
        return;
    }
    Close();
}

void UI_Panel_MeowChef::ToggleDev() {
    if (_developPanel) {
        Main::UI().Destroy(_developPanel.Get());
        _developPanel = nullptr;
        return;
    }
    UI_DevMeowChef* panel = Main::UI().CreateComponent<UI_DevMeowChef>();
    if (!panel)
        return;
    panel->Set();
    _developPanel = panel;
}

// Stops whatever would go on working on a hidden screen. Rows and fish are kept here and destroyed
// only in OnRelease.
void UI_Panel_MeowChef::OnDisable() {
    StopIdleAnimations();
    _transition.Stop();
    _fill.Stop();
    UI_Panel::OnDisable();
}

void UI_Panel_MeowChef::OnRelease() {
    StopIdleAnimations();
    _transition.Stop();
    _fill.Stop();
    DestroyRows();
    DestroyFish();
    UI_Panel::OnRelease();
}

} // namespace wf
