#include "collection/cards/card_manager.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "ui/ui_art.h"

namespace wf {

std::string CardManager::GetSeasonRemainTimeText() const {
    return Main::Locale().Get("General", UiArt::kComingSoon);
}

} // namespace wf
