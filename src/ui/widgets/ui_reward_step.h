// One step of an event's list of rewards: its number, a tick once it is done, and the crown ("imgLavel") of the last
// step, on a row that is gold for the last step, green once done and the event's own colour before.
#pragma once

#include "ui/base/ui_image.h"

#include <string_view>

namespace wf {

class UI_Text;

/// Children: "imgLevel" behind the number "txtLevel", "imgLock" and "imgLavel". What the step pays is the event's.
class UI_RewardStep : public UI_Image {
public:
    /// The pictures of a step not reached yet.
    struct AheadArt {
        std::string_view row;
        std::string_view level;
    };

protected:
    void Initialize() override;
    /// Steps count from 0; those before `current` are done.
    void SetStep(int step, int current, int total, const AheadArt& ahead);

private:
    UI_Image* _imgLevel = nullptr;
    UI_Image* _imgLock = nullptr;
    Node* _imgLavel = nullptr;
    UI_Text* _txtLevel = nullptr;
};

} // namespace wf
