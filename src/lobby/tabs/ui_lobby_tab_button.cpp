/*
 * Reports a tap as its tab type and, as it is selected or deselected, moves an icon outside its
 * own tree between the resting and the enlarged anchors.
 */
#include "lobby/tabs/ui_lobby_tab_button.h"

#include "engine/scene/attributes.h"
#include "lobby/tabs/ui_lobby_tabs.h"

namespace wf {

void UI_LobbyTabButton::Configure(const Attributes& attributes) {
    UI_Button::Configure(attributes);
    attributes.Read("tab", _type);
}

void UI_LobbyTabButton::Initialize() {
    SetEvent(this, [this] { OnTabSelected(_type); });
}

void UI_LobbyTabButton::OnDisable() {
    UI_Button::OnDisable();
    _sequence.Kill();
}

// Must run before the first Select, which uses both nodes. The anchors found here are the ones
// that a deselected icon returns to.
void UI_LobbyTabButton::SetIcon(Node& iconRect, Node& txtTab) {
    _iconRect = &iconRect;
    _txtTab = &txtTab;
    _defaultAnchors = {iconRect.AnchorMin(), iconRect.AnchorMax()};
}

void UI_LobbyTabButton::Select(bool selected, bool animate) {
    _isSelected = selected;
    _txtTab->SetActive(selected);
    PlayIconAnimation(animate);
}

void UI_LobbyTabButton::PlayIconAnimation(bool animate) {
    // Starts from where the icon is now, so that a switch made halfway through an animation goes
    // on without a jump.
    const Rect from{_iconRect->AnchorMin(), _iconRect->AnchorMax()};
    const Rect to = _isSelected ? Rect{SELECTED_ANCHOR_MIN, SELECTED_ANCHOR_MAX} : _defaultAnchors;
    const auto grow = [=, this](float t) {
        _iconRect->SetAnchors(Lerp(from.min, to.min, t), Lerp(from.max, to.max, t));
    };
    _sequence.Kill();
    _sequence = Tween::Progress(this, UI_LobbyTabs::LAYOUT_DURATION, grow).SetEase(Ease::OutCubic);
    if (!animate)
        _sequence.Complete();
}

} // namespace wf
