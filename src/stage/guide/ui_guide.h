// The hand that shows a new player what to do. It goes away as soon as play begins.
#pragma once

#include "board/board_fwd.h"
#include "core/enums/reward_enums.h"
#include "engine/tween/tween.h"
#include "ui/base/ui.h"

namespace wf {

class UI_Image;
class UI_Text;

/// The spotlight of the item-use guide: a hole in the dim, moved onto a booster's button.
class UI_Focus final : public UI {
public:
    /// Onto the button of that booster on the bar.
    void SetFocusOn(ItemType type);
    void FocusOff();
    Vec2 Position() const;

    Event<> OnFocus;
    Event<> OnFocusClosed;

private:
    void Initialize() override;

    Node* _mask = nullptr;
};

class UI_Guide final : public UI {
public:
    ItemType Type = ItemType::None;

    void Set();
    /// The hand beats over the booster's button, and once it has been pressed points at something to use it on.
    /// The stage waits in its tutorial state until the booster has been used.
    void UseItemGuide(ItemType type);
    void SetFocusOff();
    /// Again and again, the hand drags a ghost of the box along its row or column towards the cat.
    void TouchSwipeGuide(const Box& box, const Cat& cat);
    void SetGuideText(std::string_view text, bool isOn);
    /// On the screen.
    void SetPointerPosition(Vec2 position) { _pointer->SetWorldPosition(position); }

private:
    void Initialize() override;
    void OnDisable() override;

    void CreatePreview(const Box& box);
    void KillTweens();
    void PointerToTarget();
    void End();

    Node* _pointer = nullptr;
    UI_Focus* _focus = nullptr;
    UI_Image* _dim = nullptr;
    Node* _bubble = nullptr;
    UI_Text* _txtGuide = nullptr;
    Handle<Node> _preview;
    Tween _sequence;
};

} // namespace wf
