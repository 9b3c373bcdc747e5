// The booster bar at the foot of the stage: a button for each of the four boosters, and the pause button. A button
// shows its booster's count, the stage that unlocks it, or a plus to buy more. Pressing arms the booster for a tap on
// the board (the clock goes off at once), and pointers hint at a booster when time runs short or the player dawdles.
#pragma once

#include "core/enums/reward_enums.h"
#include "engine/routine/task.h"
#include "engine/tween/tween.h"
#include "ui/base/ui.h"
#include "ui/base/ui_button.h"

namespace wf {

class NyoTimer;
class UI_Image;
class UI_Text;

class UI_ItemButton final : public UI_Button {
public:
    ItemType Type = ItemType::None;

    void Set(ItemType type);
    /// Locked, empty or held, by the stage being played and the count.
    void UpdateUI();
    /// White and pressable, or dark and inert.
    void ActiveItemButton();
    void DeactiveItemButton();
    /// In a booster's tutorial, only that booster's button wakes.
    void ActivateItemButtonOnTutorial();
    /// The hint pointer, punched as it shows.
    void ActivateItemPoint(bool active);
    bool IsPointing() const;

protected:
    bool Transition() const override { return true; }

private:
    void Initialize() override;
    void OnDisable() override;
    void OnChangedValue(int count);
    void SetLook(bool active);
    void OnItemButtonDown();

    Node* _addUI = nullptr;
    Node* _countUI = nullptr;
    Node* _lockUI = nullptr;
    UI_Image* _imgIcon = nullptr;
    UI_Text* _txtCount = nullptr;
    UI_Text* _txtUnlockLevel = nullptr;
    UI_Image* _imgPoint = nullptr;
    /// The booster's picture in grey, under the lock.
    UI_Image* _imgGhost = nullptr;
    /// Owns the listeners to the count and to the scene, which go when the button does.
    Scope _listening;
};

class UI_Items final : public UI {
public:
    /// Without a box picked, the idle hint comes after this long.
    static constexpr float NoTouchTime = 3;
    /// After a box is cleared, no hint shows for this long.
    static constexpr float ClockHighlightResumeTime = 10;
    /// A hint lasts this long.
    static constexpr float HighlightDuration = 15;
    /// From this much time left, the clock hints.
    static constexpr float ClockHintSeconds = 50;

    void Set();
    /// The first button of that booster, or null.
    UI_ItemButton* GetItemButton(ItemType type) const;
    /// Of the first button, the clock's: where the clock's beam starts.
    Vec2 ClockPosition() const;

private:
    void Initialize() override;
    void OnDisable() override;

    void ResetHints();
    void StartHints();
    void OnTimerChanged(const NyoTimer& timer);
    void OnTouched();
    void OnBlockRemoved();
    void HideAllPoints();
    Task<> Highlight(ItemType type);
    Task<> HighlightClock();
    Task<> WatchIdle();
    Task<> HoldAfterRemoval();

    std::vector<UI_ItemButton*> _itemButtons;
    UI_Image* _imgBar = nullptr;
    UI_Button* _btnPause = nullptr;
    bool _isBlockRemoved = false;
    float _noTouchTime = 0;
    Task<> _highlightClockRoutine;
    Task<> _highlightTouchRoutine;
    Task<> _checkCatRoutine;
    Task<> _holdRoutine;
    ItemType _lastHighlightedType = ItemType::Clock;
    Scope _listening;
    Scope _playing;
};

} // namespace wf
