// Announces a booster on the stage that unlocks it, and gives the player two of it. Once the two have flown to the
// booster bar, the guide shows how to use it.
#pragma once

#include "core/enums/reward_enums.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Image;
class UI_Text;

class UI_Panel_RevealItem final : public UI_Panel {
public:
    /// How many of the new booster the player is given.
    static constexpr int kGift = 2;

    /// At the player's stage, if that unlocks a booster that has not been announced yet.
    static bool IsDue(int stage);
    /// Nothing happens at a stage that unlocks no booster.
    void Set();

private:
    void Initialize() override;
    void OnButtonClose();

    bool _buttonActivated = false;
    ItemType _type = ItemType::None;
    UI_Image* _imgIcon = nullptr;
    UI_Text* _txtUnlocked = nullptr;
    UI_Text* _txtDescription = nullptr;
};

} // namespace wf
