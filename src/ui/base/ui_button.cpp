/*
 * Turns pointer and click events into a button's feedback and its listeners' calls. Bind hooks the
 * engine's Button for clicks and a PointerTrigger for presses and releases. Press and Release
 * animate the scale only where Transition allows it, but raise their events regardless.
 */
#include "ui/base/ui_button.h"

#include "core/audio/audio_manager.h"
#include "core/audio/haptic.h"
#include "core/main.h"
#include "core/utilities.h"
#include "engine/scene/attributes.h"
#include "engine/widgets/pointer/pointer_trigger.h"
#include "ui/base/ui_text.h"

namespace wf {
namespace {

// A button of scale 1 is held at 0.95, one of scale 2 at 1.9.
constexpr float kHeldScale = 0.95f;
constexpr float kReleaseSeconds = 0.1f;

} // namespace

void UI_Button::Configure(const Attributes& attributes) {
    UI_Image::Configure(attributes);
    attributes.Read("tabEffect", TabEffect);
    GetNode().GetOrAdd<Button>();
}

void UI_Button::Bind() {
    UI_Image::Bind();
    _button = &GetNode().GetOrAdd<Button>();
    _button->OnClick.Add(this, &UI_Button::Click);
    _contextText = Find<UI_Text>();
    // Taken once, as the scale that a release returns to. A scale given to the node later is
    // overwritten by the next animated release.
    _defaultScale = GetNode().Scale();

    PointerTrigger& trigger = GetNode().GetOrAdd<PointerTrigger>();
    trigger.OnDown.Add(this, &UI_Button::Press);
    trigger.OnUp.Add(this, &UI_Button::Release);
}

void UI_Button::OnDisable() {
    // Jumps to the end of a release still under way, so the button isn't left part-way in size.
    _tween.Complete();
}

UI_Button& UI_Button::RemoveEvent(const Object* owner) {
    _onClick.Remove(owner);
    return *this;
}

UI_Button& UI_Button::SetActive(bool active, bool setColor) {
    _button->SetInteractable(active);
    if (setColor) {
        // Enabling resets the tint to white, so a button with a colour of its own should pass
        // setColor as false.
        const Color tint = active ? Color::White() : Styles::BUTTONCOLOR_DISABLED;
        SetColor(tint);
        // The word's outline darkens with its letters, or the grey letters would melt into the dimmed button.
        if (_contextText)
            _contextText->SetColor(tint).SetOutlineTint(tint);
    }
    return *this;
}

void UI_Button::Press() {
    if (Transition()) {
        Haptic::Soft();
        // A release still growing the button would otherwise fight the held scale.
        _tween.Kill();
        GetNode().SetScale(_defaultScale * kHeldScale);
    }
    OnButtonDown();
}

void UI_Button::Release() {
    if (Transition()) {
        _tween.Kill();
        _tween = GetNode().TweenScale(_defaultScale, kReleaseSeconds);
    }
    OnButtonUp();
}

void UI_Button::Click() {
    if (TabEffect) {
        Haptic::Weak();
        Main::Audio().PlaySFX(SFX::Button);
    }
    _onClick();
}

} // namespace wf
