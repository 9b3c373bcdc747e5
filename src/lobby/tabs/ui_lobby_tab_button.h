// One button of the tab bar. The icon of the selected one grows out of the bar and shows its caption.
#pragma once

#include "ui/base/ui_button.h"
#include "ui/widgets/ui_unlock_box.h"

namespace wf {

/// Attribute: tab.
class UI_LobbyTabButton final : public UI_Button {
public:
    static constexpr Vec2 SELECTED_ANCHOR_MIN{0.1f, 0.25f};
    static constexpr Vec2 SELECTED_ANCHOR_MAX{0.9f, 1.05f};

    Event<TabType> OnTabSelected;

    TabType Type() const { return _type; }
    bool IsSelected() const { return _isSelected; }

    /// The two are not its children, for they are drawn over the bar's selection frame and it is not.
    void SetIcon(Node& iconRect, Node& txtTab);
    void Select(bool selected, bool animate);

private:
    void Configure(const Attributes& attributes) override;
    void Initialize() override;
    void OnDisable() override;
    void PlayIconAnimation(bool animate);

    TabType _type = TabType::None;
    bool _isSelected = false;
    Node* _iconRect = nullptr;
    Node* _txtTab = nullptr;
    Rect _defaultAnchors;
    Tween _sequence;
};

} // namespace wf
