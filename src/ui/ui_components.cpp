/*
 * Registers the shared widgets and behaviours with Templates, and two reward screens with Screens.
 * Each screen is registered along with a function that fills it with fixed contents through its
 * own Set. Nothing is kept here: the one function only hands the types over.
 */
#include "ui/ui_components.h"

#include "ui/base/ui_button.h"
#include "ui/base/ui_canvas.h"
#include "ui/base/ui_image.h"
#include "ui/base/ui_text.h"
#include "ui/base/ui_toggle.h"
#include "ui/characters/lobby_cat.h"
#include "ui/characters/spine_controller.h"
#include "ui/concept/concept_widgets.h"
#include "ui/effects/go_back.h"
#include "ui/effects/idle_motions.h"
#include "ui/effects/layout_widgets.h"
#include "ui/effects/material_widgets.h"
#include "ui/effects/tween_tmp_wave.h"
#include "ui/effects/ui_item_collect_fx.h"
#include "ui/effects/ui_red_dot_animation.h"
#include "ui/loader/ui_loader.h"
#include "ui/rewards/item_display.h"
#include "ui/rewards/item_receiver.h"
#include "ui/rewards/ui_button_message.h"
#include "ui/rewards/ui_collector_item.h"
#include "ui/rewards/ui_message_box.h"
#include "ui/rewards/ui_panel_reward_page.h"
#include "ui/rewards/ui_sprite_spawner.h"
#include "ui/screens/screens.h"
#include "ui/screens/ui_tween_component.h"
#include "ui/widgets/ui_angry_cat.h"
#include "ui/widgets/ui_currency_info.h"
#include "ui/widgets/ui_dim.h"
#include "ui/widgets/ui_info_page.h"
#include "ui/widgets/ui_lives_info.h"
#include "ui/widgets/ui_price.h"
#include "ui/widgets/ui_profile_avatar.h"
#include "ui/widgets/ui_remain_time.h"
#include "ui/widgets/ui_unlock_box.h"

namespace wf {

// Each type listed needs its header among the includes above, so a new shared widget takes both an
// include and a place in one of these lists. UI_LockableIcon cannot stand here itself: its
// TimeLeft is pure virtual, so only a class that derives from it can be created.
void RegisterUiComponents() {
    Templates::Register<UI, UI_Image, UI_Text, UI_Button, UI_Toggle, UI_Canvas, UITweenComponent, UI_Loader>();
    Templates::Register<UI_LivesInfo, UI_CurrencyInfo, UI_ProfileAvatar, UI_RemainTime, UI_UnlockBox, UI_AngryCat,
                        UI_Dim, UI_InfoPage, UI_Price>();
    Templates::Register<ItemReceiver, ItemDisplayUI, UI_CollectorItem, UI_SeasonBox, UI_Button_Message, UI_Message_Box,
                        UI_Message_Box_Item, UI_SpriteSpawner>();
    Templates::Register<UI_HeartBeat, UI_ShakeImage, UI_Spin, UI_Bob, UI_RedDotAnimation, TweenTMPWave, GoBack,
                        UI_ItemCollect_Fx>();
    Templates::Register<SkyPanner, Overflow, MeawPatternScaler, RectTransformScroller>();
    Templates::Register<AutoGridSize, Ratio, AspectRatioLayoutElement, UI_DynamicAspectRatio>();
    Templates::Register<UI_ConceptSprite, UI_ConceptText, UI_ConceptVisibility, UI_ConceptAnimator>();
    Templates::Register<SpineController, UI_SpineController, LobbyCatSpineController, SpineCatTouchHandler>();

    using enum CollectorItemType;
    // The using-declaration above lets the item types stand without their enum's name. This panel
    // is set up for one item type alone.
    Screens::Register<UI_Panel_ItemReceiver>([](auto& panel) { panel.Set(PiggyBankGold); });
    // The page gets five rewards, each a pair of item type and number, such as Rocket with 3; the
    // first argument is null.
    Screens::Register<UI_Panel_RewardPage>([](auto& page) {
        page.Set(nullptr, {{Currency, 1500}, {UnlimitedLives, 60}, {Clock, 2}, {Balloon, 1}, {Rocket, 3}});
    });
}

} // namespace wf
