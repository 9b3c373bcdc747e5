// The popups that ask before an attempt is given up: once for each live event with something to lose, and once for the
// life.
#pragma once

#include "stage/quit/content_fail_chain.h"
#include "stage/results/multiplier_slider_loop.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Text;

/// Writes "Level 12", by the saved stage.
void ShowLevelLine(UI_Text& text);

/// A question. Exactly one of its two actions is called: the close button is the no.
class UI_Popup_Question : public UI_Popup {
public:
    void Close() override { Answer(_onCancel); }

protected:
    void Initialize() override;
    void Ask(Action onConfirm, Action onCancel);
    void OnButtonConfirm() { Answer(_onConfirm); }

private:
    void Answer(Action action);

    Action _onConfirm;
    Action _onCancel;
};

/// Its template has "btnConfirm" with "txtButton" on it.
class UI_Popup_ContentConfirm : public UI_Popup_Question {
public:
    void Set(Action onConfirm, Action onCancel, ContentFailMode mode);

protected:
    void Initialize() override;
};

class UI_Popup_CompetitionQuit final : public UI_Popup_ContentConfirm {
private:
    void OnBeforeOpen() override;
};

class UI_Popup_SkyCatsleQuit final : public UI_Popup_ContentConfirm {
private:
    void OnBeforeOpen() override;
};

/// The streak's multiplier slides down to x1, over and over, for as long as the question stands.
class UI_Popup_SmeltFestivalQuit final : public UI_Popup_ContentConfirm {
private:
    static constexpr float SLIDER_ANIM_DELAY = 0.5f;

    void OnBeforeOpen() override;
    void OnDisable() override;

    MultiplierSliderLoop _sliderLoop;
};

} // namespace wf
