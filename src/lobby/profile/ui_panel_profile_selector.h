// The player's profile: their name, which they may edit, their level, and the picker of avatars and frames.
#pragma once

#include "core/enums/reward_enums.h"
#include "ui/screens/ui_screen.h"

#include <string>
#include <string_view>

namespace wf {

class InputField;
class UI_Button;
class UI_InfoPage;
class UI_ProfileController;

class UI_Panel_ProfileSelector final : public UI_Panel {
public:
    static constexpr int MAX_NAME_LENGTH = 24;

    void Set();
    /// Keeps Hangul syllables, kana, CJK ideographs and ASCII letters and digits.
    static std::string CleanName(std::string_view name);

private:
    void Initialize() override;
    void OnNameChanged(const std::string& text);
    void OnNameEnded(const std::string& text);
    void SelectTab(UI_Button* tab);

    UI_ProfileController* _controller = nullptr;
    InputField* _nameField = nullptr;
    UI_Button* _btnStatTab = nullptr;
    UI_Button* _btnAvatarTab = nullptr;
    UI_Button* _btnFrameTab = nullptr;
};

/// Announces a set that has just been won, and unlocks it as it opens.
class UI_Panel_GetProfile_InfoPage final : public UI_Panel {
public:
    void Set(ProfileGroup group);

private:
    void Initialize() override;
    void OnPageClosed();

    ProfileGroup _group = ProfileGroup::None;
    UI_InfoPage* _infoPage = nullptr;
};

} // namespace wf
