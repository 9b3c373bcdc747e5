// The lobby's guide: it darkens everything but one button, lights that up and points at it. Taps pass through, so it
// never holds a player who has other plans.
#pragma once

#include "engine/routine/task.h"
#include "ui/base/ui_canvas.h"

namespace wf {

class UI_Image;

class UI_LobbyDim final : public UI_Canvas {
public:
    /// Without a key there is no hint.
    void Set(UI_Image& target, std::string_view hintKey);

private:
    void Initialize() override;
    void OnLateUpdate() override { FollowTarget(); }
    void OnDisable() override;

    void FollowTarget();
    Task<> PointOnceLaidOut();
    void KeepPointerOnScreen();

    Handle<UI_Image> _target;
    Node* _spotlight = nullptr;
    /// The target's own picture, added over it as a glow.
    UI_Image* _mask = nullptr;
    Node* _point = nullptr;
    Node* _hand = nullptr;
    Node* _hint = nullptr;
    Task<> _pointing;
    Tween _sequence;
};

} // namespace wf
