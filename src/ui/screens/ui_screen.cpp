/*
 * Runs a screen's opening and closing as coroutines. Enabling the screen resets its state and
 * starts the opening, which waits a frame, plays the tweens and then reports completion. A close
 * stops that opening, plays the closing tweens and ends in HandBack, which panels and popups
 * direct to their own stack.
 */
#include "ui/screens/ui_screen.h"

#include "core/main.h"
#include "ui/screens/ui_manager.h"
#include "ui/screens/ui_tween_component.h"

namespace wf {
namespace {

constexpr float kDimSeconds = 0.3f;

} // namespace

void UI_Screen::OnEnable() {
    _isClosing = false;
    GetNode().SetInteractable(true);
    GetCanvas().SetEnabled(false);
    _opening.Stop();
    _opening = PlayOpening();
}

void UI_Screen::Close() {
    const Handle<UI_Screen> self = this;
    if (!BeginClosing())
        return;
    OnClosed.RaiseAndClear();
    if (self) // A listener may have cleared the stacks.
        PlayClosing();
}

void UI_Screen::CloseSilently(UI_Screen* chainTo) {
    if (!BeginClosing())
        return;
    if (chainTo)
        OnClosed.MoveTo(chainTo->OnClosed);
    OnClosed.Clear();
    PlayClosing();
}

bool UI_Screen::BeginClosing() {
    // The canvas is off until the first tween starts, so this also refuses a close while the
    // screen is hidden.
    if (_isClosing || !IsRunning() || !GetCanvas().IsEnabled())
        return false;
    _isClosing = true;
    _opening.Stop();
    GetNode().SetInteractable(false);
    return true;
}

Task<> UI_Screen::PlayOpening() {
    if (Node* dim = GetNode().FindDirect("Dim"))
        dim->SetOpacity(0);
    co_await NextFrame();
    OnBeforeOpen();
    FadeDim(1);
    co_await PlayTweens(true);
    GetCanvas().SetEnabled(true);
    OnOpenComplete();
}

Task<> UI_Screen::PlayClosing() {
    // Not awaited: the screen is handed back when its tweens end, even if the dim is still fading.
    FadeDim(0);
    co_await PlayTweens(false);
    HandBack();
}

Task<> UI_Screen::PlayTweens(bool isOpening) {
    std::vector<Task<>> playing;
    for (UITweenComponent* tween : GetNode().FindAll<UITweenComponent>()) {
        if (tween->IsRunning())
            playing.push_back(PlayTween(tween, isOpening));
    }
    co_await WhenAll(std::move(playing));
}

Task<> UI_Screen::PlayTween(UITweenComponent* tween, bool isOpening) {
    const Handle<UITweenComponent> part = tween;
    if (part->Delay() > 0)
        co_await RealSeconds(part->Delay());
    // After the delay the component may be gone, or the screen may have changed direction: an
    // opening tween that wakes to find _isClosing true gives up.
    if (!part || isOpening == _isClosing)
        co_return;
    // The first tween due reveals the screen; PlayOpening does so for a screen without tweens.
    GetCanvas().SetEnabled(true);
    const Tween playing = isOpening ? part->PlayTween() : part->CloseTween();
    co_await playing;
}

void UI_Screen::FadeDim(float opacity) {
    if (Node* dim = GetNode().FindDirect("Dim")) {
        // A close can begin during the fade-in, and two tweens would then set the same opacity.
        dim->KillTweens();
        dim->TweenOpacity(opacity, kDimSeconds)
            .SetEase(opacity > 0 ? Ease::OutQuad : Ease::InQuad)
            .SetUnscaled()
            .OwnedBy(this);
    }
}

void UI_Panel::Bind() {
    UI_Screen::Bind();
    _rect = Need("Panel");
}

void UI_Panel::HandBack() {
    Main::UI().ClosePanel(this);
}

void UI_Popup::Bind() {
    UI_Screen::Bind();
    _rect = Need("Popup");
}

void UI_Popup::HandBack() {
    Main::UI().ClosePopup(this);
}

} // namespace wf
