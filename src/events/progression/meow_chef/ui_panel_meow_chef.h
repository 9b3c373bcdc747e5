// Where the meow chef is played. Above, a column of rows: each judged guess at the present stage, and last the row
// being filled. Below, the waiting area with one fish of each colour of the row. The player drags a fish onto an open
// slot of the last row, for one elixir; a tap on a placed fish takes it back and gives the elixir back; and once every
// open slot holds a fish, the row is judged. A solved row pays its reward and deals the next, longer one.
#pragma once

#include "engine/routine/task.h"
#include "engine/widgets/pointer/pointer.h"
#include "events/progression/meow_chef/meow_chef_manager.h"
#include "ui/base/ui_image.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class GridLayout;
class LayoutElement;
class ScrollView;
class Slider;
class UI_Button;
class UI_InfoPage;
class UI_Panel_MeowChef;
class UI_RemainTime;
class UI_Text;

/// A fish of the waiting area. It is dragged onto a slot, and a tap takes it back once it is there.
class UI_MeowChef_Fish final : public UI, public IDragHandler, public IPressHandler {
public:
    static constexpr std::string_view CAT_SPRITE_PREFIX = "MeowChef_Fish01_";
    static constexpr float RETURN_JUMP_POWER = 80;
    static constexpr float RETURN_DURATION = 0.4f;

    /// Called with the fish when a placed one is tapped.
    std::function<void(UI_MeowChef_Fish&)> OnCancelTap;

    MeowChefColor Color() const { return _color; }
    /// It sits in a slot, waiting to be judged or taken back.
    bool IsPlaced() const { return _isPlaced; }
    void SetPlaced(bool isPlaced) { _isPlaced = isPlaced; }

    void Set(MeowChefColor color);
    /// Its colour is found already: it stays behind, faint, and takes no pointer.
    void MarkPlaced();
    void MarkAvailable();
    /// Jumps back to its place in the waiting area.
    void AnimateReturnToWaitingArea(Action onComplete);
    void OnRelease() override;

private:
    void Initialize() override;
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    /// Above everything of its screen, where it stands now.
    void LiftToTop();
    void ReturnToWaitingPlace();
    void SetCatchesPointer(bool catches);

    UI_Image* _imgCat = nullptr;
    MeowChefColor _color = MeowChefColor::None;
    Handle<Node> _waitingParent;
    int _waitingIndex = 0;
    Vec2 _waitingWorldPosition{0};
    Tween _tween;
    bool _isPlaced = false;
    bool _isDragging = false;
};

/// A shelf of a row: empty, with the fish found there, or stamped with the colour that was wrong there.
class UI_MeowChef_Slot final : public UI {
public:
    static constexpr std::string_view FISH_SPRITE_PREFIX = "MeowChef_Fish01_";
    static constexpr std::string_view STAMP_SPRITE_PREFIX = "MeowChef_Incorrect_";
    static constexpr std::string_view SHELF_CORRECT = "MeowChef_Shelf_correct";
    static constexpr std::string_view SHELF_INCORRECT = "MeowChef_Shelf_incorrect";

    /// Where a dropped fish is put.
    Node& FishContainer() const { return *_fishContainer; }

    void ShowEmpty();
    void ShowConfirmed(MeowChefColor color);
    void ShowWrong(MeowChefColor color);
    void OnRelease() override;

private:
    void Initialize() override;
    void SetShelf(std::string_view sprite);

    UI_Image* _shelf = nullptr;
    Node* _fishContainer = nullptr;
    UI_Image* _imgFish = nullptr;
    UI_Image* _imgStamp = nullptr;
};

/// One row of slots, as wide as the list and as tall as its slots are wide.
class UI_MeowChef_Row final : public UI {
public:
    const std::vector<UI_MeowChef_Slot*>& Slots() const { return _slots; }
    /// The active row is the one being filled.
    void SetIsActive(bool isActive) { _isActiveRow = isActive; }
    /// The size of a slot, as last applied.
    Vec2 CellSize() const;

    void Build(int slotCount, float fallbackRowWidth);
    /// Per slot: found, else last wrong, else empty.
    void ApplyState(const std::vector<int>& confirmed, const std::vector<int>& lastWrong);
    int IndexOf(const UI_MeowChef_Slot* slot) const;
    void OnRelease() override;

private:
    void Initialize() override;
    void ApplyCellSize();
    Task<> ApplyCellSizeAfterLayout();
    void DestroySlots();

    GridLayout* _grid = nullptr;
    LayoutElement* _element = nullptr;
    std::vector<UI_MeowChef_Slot*> _slots;
    float _fallbackWidth = 0;
    bool _isActiveRow = false;
    Task<> _resize;
};

class UI_Panel_MeowChef final : public UI_Panel {
public:
    void Set();
    /// From a dropped fish. False when the colour cannot go there, or no elixir is left to pay for it.
    bool OnPlayerPlaceColorAt(MeowChefColor color, int slot);
    /// In the active row; -1 for a slot of another row.
    int GetSlotIndex(const UI_MeowChef_Slot* slot) const;
    /// Opens or closes the developer panel; its button shows only once the developer code has been given.
    void ToggleDev();

private:
    void Initialize() override;
    void OnOpenComplete() override;
    void OnRelease() override;
    void OnDisable() override;

    void RefreshHeader();
    void ShowMessage(std::string_view key);
    void HideMessage();
    UI_MeowChef_Row* AddRow(const std::vector<int>& confirmed, const std::vector<int>& lastWrong, bool isActive);
    void DestroyRows();
    void DestroyFish();
    void FillWaitingArea();
    Task<> FillWaitingAreaAfterLayout();
    void OnCancelFish(UI_MeowChef_Fish& fish);
    /// The fish on the active row, each of which costs an elixir when the row is judged.
    int PlacedCount() const;
    /// What the player may still spend on this row: the elixir held, less what the fish placed will cost.
    int ElixirLeft() const;
    bool IsArrangementComplete() const;
    void Judge();
    Task<> Transition(bool isSolved);
    Task<> ShowStageReward(uint8_t stage);
    void ScrollToActiveRow();
    void StartIdleAnimations();
    void StopIdleAnimations();
    Task<> SpinMagic();
    void OnCloseButton();

    MeowChefManager& Chef() const;

    UI_Text* _txtReward = nullptr;
    UI_Text* _txtRemainElixir = nullptr;
    UI_Text* _txtProgress = nullptr;
    UI_Text* _txtMessage = nullptr;
    Node* _rewardIconField = nullptr;
    Node* _messageBox = nullptr;
    Node* _content = nullptr;
    Node* _fishSlot = nullptr;
    Node* _stick = nullptr;
    Node* _magic = nullptr;
    Node* _btnDev = nullptr;
    Slider* _slider = nullptr;
    ScrollView* _scrollView = nullptr;
    UI_RemainTime* _remainTime = nullptr;
    UI_InfoPage* _infoPage = nullptr;

    std::vector<Handle<UI_MeowChef_Row>> _rows;
    Handle<UI_MeowChef_Row> _activeRow;
    std::vector<Handle<UI_MeowChef_Fish>> _fish;
    /// Per slot of the active row, the colour of the fish placed there and not yet judged; None where there is none.
    std::vector<MeowChefColor> _placedColors;
    Task<> _transition;
    Task<> _fill;
    Task<> _magicSpin;
    Tween _stickTween;
    Handle<UI> _developPanel;
};

} // namespace wf
