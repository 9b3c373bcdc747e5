// A button. Every click ticks in the hand and makes the button sound before its listeners run.
#pragma once

#include "engine/widgets/controls/button.h"
#include "ui/base/ui_image.h"

namespace wf {

class UI_Text;

/// Attributes: tabEffect, and those of Button and Image.
class UI_Button : public UI_Image {
public:
    /// Whether a click is felt and heard.
    bool TabEffect = true;
    Event<> OnButtonDown;
    Event<> OnButtonUp;

    /// `action` is a method of the owner, or any function. An owner has one action: a second replaces the first.
    template <class Owner, class Function>
    UI_Button& SetEvent(Owner* owner, Function action) {
        _onClick.Add(owner, std::move(action));
        return *this;
    }
    UI_Button& RemoveEvent(const Object* owner);

    /// Whether it can be pressed; with `setColor` it is greyed while it cannot. To hide it, use SetShown.
    UI_Button& SetActive(bool active, bool setColor = true);
    /// The first text on it, if it has one.
    UI_Text* ContextText() const { return _contextText; }
    Button& ComponentButton() const { return *_button; }

protected:
    /// Whether it shrinks, with a soft pulse, for as long as it is held.
    virtual bool Transition() const { return false; }

    void Configure(const Attributes& attributes) override;
    void Bind() override;
    void OnDisable() override;

private:
    void Press();
    void Release();
    void Click();

    Button* _button = nullptr;
    UI_Text* _contextText = nullptr;
    Vec2 _defaultScale{1};
    Tween _tween;
    Event<> _onClick;
};

} // namespace wf
