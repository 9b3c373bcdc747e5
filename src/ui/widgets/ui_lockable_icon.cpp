/*
 * Switches a button between a locked and an open look. ShowLock sets the state, the label and the
 * picture; while the icon is open, OnUpdate rewrites the label with TimeLeft.
 */
#include "ui/widgets/ui_lockable_icon.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "ui/base/ui_text.h"
#include "ui/ui_art.h"

namespace wf {

void UI_LockableIcon::Initialize() {
    _imgLock = Need("imgLock");
    _txtRemainTime = Need<UI_Text>("txtRemainTime");
}

void UI_LockableIcon::OnUpdate() {
    // While locked, the label holds the stage to reach, which the time must not overwrite.
    if (!_isLocked)
        ShowRemainTime(TimeLeft());
}

void UI_LockableIcon::ShowLock(bool locked, int unlockLevel, std::string_view remainTime) {
    _isLocked = locked;
    _imgLock->SetActive(locked);
    if (locked)
        _txtRemainTime->SetText(Main::Locale().Get("General", UiArt::kLevelNumber, "level", unlockLevel));
    else
        ShowRemainTime(remainTime);
    ShowSprite();
}

void UI_LockableIcon::ShowRemainTime(std::string_view remainTime) {
    _txtRemainTime->SetText(remainTime);
}

void UI_LockableIcon::ShowSprite() {
    // Taken once only: read again while locked, the name would already end in "_Lock" and gain a
    // second one.
    if (_baseSpriteName.empty() && GetSprite())
        _baseSpriteName = GetSprite()->name;
    if (_baseSpriteName.empty())
        return;
    const std::string name = _isLocked ? _baseSpriteName + "_Lock" : _baseSpriteName;
    // Without a picture of that name, the present one stays.
    if (const Sprite* sprite = Main::Resource().TryGet<Sprite>(name))
        SetSprite(sprite);
}

} // namespace wf
