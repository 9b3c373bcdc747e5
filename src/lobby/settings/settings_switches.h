// The music, sound and vibration switches, and the two links, that both settings screens have.
#pragma once

namespace wf {

class UI;
class UI_Toggle;

class SettingsSwitches {
public:
    /// Binds the children "tgBGM", "tgSFX", "tgHaptic", "btnPrivacyPolicy" and "btnSupport" of a screen.
    void Bind(UI& screen);
    /// Shows what the audio manager holds, without changing it.
    void Show() const;

    /// The privacy page in the player's language.
    static std::string PrivacyPolicyUrl();
    static void OnButtonPrivacyPolicy();

private:
    UI_Toggle* _tgBGM = nullptr;
    UI_Toggle* _tgSFX = nullptr;
    UI_Toggle* _tgHaptic = nullptr;
};

} // namespace wf
