/*
 * Registers the icons, the ads handler and the free cash popups by type; two popups come with a
 * callback that runs their Set, while the failure popup, whose Set is empty, needs none.
 */
#include "monetize/monetize_components.h"

#include "engine/scene/templates.h"
#include "monetize/ads/ads_condition.h"
#include "monetize/offerwall/almedia_manager.h"
#include "monetize/offerwall/tapjoy_manager.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterMonetizeComponents() {
    Templates::Register<UI_TapjoyIcon, UI_FreeCashIcon, AdsContditionHandler>();
    Screens::Register<UI_Popup_FreeCash>([](UI_Popup_FreeCash& popup) { popup.Set(); });
    Screens::Register<UI_Popup_FreeCashReward>([](UI_Popup_FreeCashReward& popup) { popup.Set(); });
    Screens::Register<UI_Popup_FreeCashFailed>();
}

} // namespace wf
