// The three pages of the stage-failed panel.
#pragma once

#include "engine/base/event.h"
#include "engine/tween/tween.h"
#include "stage/results/multiplier_slider_loop.h"
#include "ui/base/ui.h"

namespace wf {

class Slider;
class UI_Button;
class UI_HorizontalScrollView;
class UI_Price;

/// The offer to go on. Its buttons belong to the panel around it, so they stay while another page is showing.
class UI_StageFailed_MainContent final : public UI {
public:
    Event<> OnHoldDown;
    Event<> OnHoldUp;
    Event<> OnContinueRequested;
    Event<> OnFreeCashRequested;

    void Set();
    void Hide() { SetShown(false); }
    void EnableButtons();
    void DisableButtons();
    /// Of the next continue.
    const UI_Price& Price() const { return *_txtCurrency; }

private:
    void Initialize() override;
    void OnDisable() override;
    void UpdateFreeCash();

    Node* _panel = nullptr;
    UI_Button* _btnContinue = nullptr;
    UI_Button* _btnFreeCash = nullptr;
    UI_Price* _txtCurrency = nullptr;
    /// The offers that continue the stage with more time, and something for later.
    UI_HorizontalScrollView* _offers = nullptr;
};

/// What giving up costs.
class UI_StageFailed_RetryContent final : public UI {
public:
    void Set();
    void Hide() { SetShown(false); }
};

/// What it costs during a streak in the smelt festival: over and over, the multiplier slides down to nothing.
class UI_StageFailed_SmeltFestivalContent final : public UI {
public:
    void Set();
    void Hide() { SetShown(false); }

private:
    void OnDisable() override { _sliderLoop.Stop(); }

    MultiplierSliderLoop _sliderLoop;
};

} // namespace wf
