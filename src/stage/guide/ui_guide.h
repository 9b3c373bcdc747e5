// The hand that shows a new player what to do. It goes away as soon as play begins.
#pragma once

#include "board/board_fwd.h"
#include "engine/tween/tween.h"
#include "ui/base/ui.h"

namespace wf {

class UI_Text;

// PENDING(boosters): UseItemGuide, SetFocusOff, the Dim and the UI_Focus.
class UI_Guide final : public UI {
public:
    void Set();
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

    Node* _pointer = nullptr;
    Node* _bubble = nullptr;
    UI_Text* _txtGuide = nullptr;
    Handle<Node> _preview;
    Tween _sequence;
};

} // namespace wf
