// The developer card panel: packs of any colour for nothing, bonus points, every card at once, the season by hand and
// the simulator of the second season. Like the cheat panel it opens from a hidden button, behind the access pad.
#pragma once

#include "lobby/develop/ui_develop.h"

namespace wf {

class UI_DevCard;

/// Over the card tab's header, where it works while the tab is still locked.
class UI_OpenDevCardButton final : public UI_HiddenDevButton {
public:
    /// Opens the card panel unless one that this button opened is showing.
    void ShowDevelop(bool noPassword);

private:
    void Open(bool noPassword) override { ShowDevelop(noPassword); }

    Handle<UI_DevCard> _developUI;
};

class UI_DevCard final : public UI_DevPadPanel {
public:
    void Set(bool noPassword);
    void Close();

private:
    void Initialize() override;
    void Bind(std::string_view button, Action action);
    void GetAll();
    void StepSeason();
    /// The tools that work with the second season only.
    bool IsV2();
};

} // namespace wf
