// A side-bar button of an event that opens at a given stage. While it is locked it shows its padlock ("imgLock"), the
// stage that it waits for in "txtRemainTime", and the locked form of its picture (the name + "_Lock"); once open,
// its own picture, which a theme may have laid over the plain one, and the time left.
#pragma once

#include "ui/base/ui_button.h"

namespace wf {

class UI_LockableIcon : public UI_Button {
protected:
    void Initialize() override;
    /// Keeps the time left running: a run may end while the lobby is in view.
    void OnUpdate() override;
    /// The event's time left, shown while the icon is open.
    virtual std::string TimeLeft() = 0;

    bool IsLocked() const { return _isLocked; }
    /// The padlock, and the stage waited for or the time left.
    void ShowLock(bool locked, int unlockLevel, std::string_view remainTime);
    void ShowRemainTime(std::string_view remainTime);
    /// The picture that fits the lock: the first one the button showed, or its "_Lock" form where there is one.
    void ShowSprite();

private:
    Node* _imgLock = nullptr;
    UI_Text* _txtRemainTime = nullptr;
    std::string _baseSpriteName;
    bool _isLocked = true;
};

} // namespace wf
