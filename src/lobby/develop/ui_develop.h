// The developer panels. They ship with the game, behind a hidden button that takes twenty quick taps and a pad that
// asks for the access code; their cheats write the save records directly.
#pragma once

#include "engine/routine/task.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_canvas.h"

namespace wf {

class InputField;
class UI_StageLoader;
class UI_Toggle;

/// A button that shows nothing and answers no tap with a sound: after RequiredCount taps, none of them more than
/// ResetTime after the last, it opens its panel with the pad; once the code has been given, at the first tap without.
class UI_HiddenDevButton : public UI_Button {
public:
    static constexpr int RequiredCount = 20;
    static constexpr float ResetTime = 10.0f;

protected:
    virtual void Open(bool noPassword) = 0;
    void OnDisable() override;

private:
    void Initialize() override;
    void OnTap();
    Task<> ResetLater();

    int _clickCount = 0;
    Task<> _coReset;
};

/// Opens the cheat panel.
class UI_OpenDevButton final : public UI_HiddenDevButton {
private:
    void Open(bool noPassword) override;
};

/// A developer panel: its content "Panel" stays behind the pad "PassPassPassFass" until the access code is typed.
class UI_DevPadPanel : public UI_Canvas {
protected:
    /// Finds the content, the pad and its field, and lets the pad's close button release the panel.
    void InitializePad();
    void ShowPad(bool noPassword);
    /// After the right code.
    virtual void OnUnlocked() {}

    Node* _panel = nullptr;
    Node* _passPad = nullptr;
    InputField* _fieldPassword = nullptr;

private:
    void OnPasswordChanged(const std::string& text);
};

/// Loads a stage by its number; a part of the cheat panel, so it works only behind the pad.
class UI_StageLoader final : public UI {
public:
    void Set();

private:
    void Initialize() override;
    void Load(int stage);

    UI_Toggle* _toggle = nullptr;
    InputField* _inputField = nullptr;
    Node* _loader = nullptr;
};

class UI_Develop final : public UI_DevPadPanel {
public:
    void Set(bool noPassword);

    /// The stage that the panel works from: the one on the board, else the saved one.
    static int CurrentStageIndex();
    /// Sets the saved stage and plays it, if it has a file; any other number is ignored.
    static bool JumpTo(int stage);

private:
    void Initialize() override;
    void OnDisable() override;
    void Bind(std::string_view button, Action action);
    void ShowStage();
    void Jump(int step);
    void ToggleAutoScroll(int step);
    Task<> AutoScroll(int step);
    void OnStageChanged(const std::string& text);
    void OnUnlocked() override { ShowStage(); }

    InputField* _fieldStage = nullptr;
    UI_StageLoader* _stageLoader = nullptr;
    Task<> _autoScrollCoroutine;
};

} // namespace wf
