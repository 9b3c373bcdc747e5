// The lobby's settings: the switches, the two links, and saving to the cloud and taking the progress back from there.
// Opened as a step of the lobby's "Save" guide, it points at its save button.
#pragma once

#include "engine/routine/task.h"
#include "lobby/settings/settings_switches.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Button;

class UI_Popup_Settings final : public UI_Popup {
public:
    void Set(bool showGuide);
    void Close() override;

private:
    /// One of the two cloud buttons, with its spinner and whether it is busy.
    struct CloudButton {
        UI_Button* button = nullptr;
        Node* loading = nullptr;
        /// Its word in the "Settings" table, which it shows again after a failure.
        std::string_view key;
        bool isBusy = false;

        void ShowBusy(bool busy);
    };

    void Initialize() override;
    void OnOpenComplete() override;
    Task<> OnButtonSave();
    Task<> OnButtonRestore();
    Task<bool> RunCloud(CloudButton& cloud, Task<bool> operation, std::string_view doneKey);

    SettingsSwitches _switches;
    CloudButton _save;
    CloudButton _restore;
    bool _showGuide = false;
};

} // namespace wf
