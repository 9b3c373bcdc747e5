// The developers' card simulator: how many rounds of packs fill the second season, for pack counts of their choosing,
// as text and as a table to paste into a spreadsheet.
#pragma once

#include "ui/screens/ui_screen.h"

#include <optional>

namespace wf {

// Declarations are enough here, even for the settings that ReadSettings returns by value. Code
// that calls the static functions needs the engine's header for the full types.
class InputField;
class UI_Button;
class UI_Text;
class UI_Toggle;
struct CardSimulationResult;
struct CardSimulationSettings;

class UI_Popup_CardSimulator final : public UI_Popup {
public:
    // To be called after the popup is opened; it fills in the defaults and drops the previous
    // results.
    void Set();

    // These three are static and work from their arguments alone, so the texts can be made without
    // an open popup.
    static std::string MilestonesText(const CardSimulationSettings& s, const CardSimulationResult& result,
                                      double elapsedMs);
    static std::string IntervalTable(const CardSimulationResult& result, int interval);
    // Empty when the result has no last run.
    static std::optional<std::string> Csv(const CardSimulationResult& result);

private:
    void Initialize() override;
    void OnOpenComplete() override;
    void OnRun();
    void OnCopy();
    void OnClear();
    CardSimulationSettings ReadSettings() const;
    // Static like the two writers below, and all three accept a null widget.
    static int ReadInt(const InputField* field, int fallback);
    static void Write(InputField* field, int value);
    static void Write(UI_Text* text, std::string_view value);

    // Initialize fills these pointers, and one stays null when the layout has no widget of that
    // name.
    UI_Button* _btnClose = nullptr;
    UI_Button* _btnRun = nullptr;
    UI_Button* _btnCopy = nullptr;
    UI_Button* _btnClear = nullptr;
    InputField* _inBrown = nullptr;
    InputField* _inBlue = nullptr;
    InputField* _inGreen = nullptr;
    InputField* _inPink = nullptr;
    InputField* _inNavy = nullptr;
    InputField* _inCycleCount = nullptr;
    InputField* _inIntervalSize = nullptr;
    InputField* _inRunCount = nullptr;
    InputField* _inSeed = nullptr;
    UI_Toggle* _togglePinkPity = nullptr;
    UI_Toggle* _toggleStartPool2 = nullptr;
    UI_Text* _txtMilestones = nullptr;
    UI_Text* _txtIntervalTable = nullptr;
    // Set by OnRun for OnCopy, and emptied by Set and OnClear. It does not follow later edits to
    // the inputs.
    std::optional<std::string> _lastCsv;
};

} // namespace wf
