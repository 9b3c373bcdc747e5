/*
 * Compares the player's stage with the stage that opens a lobby tab, and shows or hides the lock
 * with its reason to match.
 */
#include "ui/widgets/ui_unlock_box.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "ui/base/ui_text.h"
#include "ui/ui_art.h"
#include "ui/ui_links.h"

namespace wf {

int UI_UnlockBox::PanelOpenInfo(TabType type) {
    switch (type) {
    case TabType::Store:
    case TabType::Home:
        return 0;
    case TabType::Journey:
        return 17;
    case TabType::Leaderboard:
        return 40;
    case TabType::Card:
        return 95;
    default:
        throw std::out_of_range("type");
    }
}

bool UI_UnlockBox::Set(TabType type) {
    std::optional<std::string> reason;
    // A stage equal to the threshold already opens the tab: Journey is locked at 16 and open at
    // 17. The stage comes first, so the card season's notice is asked for only from stage 95 on.
    if (const int stage = PanelOpenInfo(type); Prefs::Get<PlayPrefs>().Stage.Value() < stage)
        reason = Main::Locale().Get("General", UiArt::kUnlockReason, "stage", stage);
    else if (type == TabType::Card)
        reason = UiLinks::CardSeasonNotice();
    SetShown(reason.has_value());
    if (reason)
        Need<UI_Text>("txtDesc")->SetText(*reason);
    return IsShown();
}

} // namespace wf
