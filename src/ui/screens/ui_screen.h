// Panels (pages) and popups (dialogs): the screens that UIManager stacks.
//
// A screen opens hidden for one frame, in which its opener fills it. Then its UITweenComponents bring it in. Closing
// raises OnClosed, plays them backwards and hands the screen back to the manager; meanwhile it takes no taps.
#pragma once

#include "ui/base/ui_canvas.h"

namespace wf {

class UITweenComponent;

class UI_Screen : public UI_Canvas {
public:
    /// Raised once, as a close begins, and then emptied.
    Event<> OnClosed;

    /// Ignored while the screen is still hidden or already closing.
    virtual void Close();
    /// Closes without raising OnClosed. Its listeners are dropped, or go on to wait for `chainTo`.
    void CloseSilently(UI_Screen* chainTo = nullptr);
    bool IsClosing() const { return _isClosing; }

    /// Whether opening it while it is open makes another, or only brings it to the front.
    virtual bool AllowDuplicate() const = 0;
    void SetOrder(int order) { GetCanvas().SetSortingOrder(order); }

protected:
    /// One frame after it was opened, and so after the opener's Set, before anything is seen.
    virtual void OnBeforeOpen() {}
    virtual void OnOpenComplete() {}
    /// Takes it off its stack.
    virtual void HandBack() = 0;

    void SetCanvas() override { GetCanvas().SetOverrideSorting(true); }
    /// An override must call this.
    void OnEnable() override;

private:
    bool BeginClosing();
    Task<> PlayOpening();
    Task<> PlayClosing();
    Task<> PlayTween(UITweenComponent* tween, bool isOpening);
    Task<> PlayTweens(bool isOpening);
    void FadeDim(float opacity);

    Task<> _opening;
    bool _isClosing = false;
};

/// Its template needs a descendant "Panel".
class UI_Panel : public UI_Screen {
public:
    bool AllowDuplicate() const override { return false; }

private:
    void Bind() final;
    void HandBack() final;
};

/// Its template needs a child "Popup".
class UI_Popup : public UI_Screen {
public:
    bool AllowDuplicate() const override { return true; }

private:
    void Bind() final;
    void HandBack() final;
};

} // namespace wf
