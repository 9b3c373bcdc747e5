/*
 * Fills Main with the game's managers, from pools and resources by way of the board to shops and
 * live events. App calls this after the components are registered and before
 * SaveBootstrap::Connect, which already reaches for the data and scene managers.
 * Main::Initialize() follows once the save hooks and the project modules are in place.
 */
#include "app/managers.h"

#include "board/block/block_manager.h"
#include "board/board_manager.h"
#include "board/box/box_manager.h"
#include "collection/cards/card_manager.h"
#include "collection/lucky_pass/lucky_pass_manager.h"
#include "collection/mystery_gem/mystery_gem_manager.h"
#include "collection/piggy_bank/piggy_bank_manager.h"
#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/objects/object_manager.h"
#include "core/objects/pool_manager.h"
#include "core/resources/resource_manager.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/scenes/screen_manager.h"
#include "core/time/time_manager.h"
#include "events/competitive/competition/competition_manager.h"
#include "events/competitive/endless_league/endless_league_manager.h"
#include "events/competitive/leaderboard/leaderboard_manager.h"
#include "events/competitive/ufo_race/ufo_race_manager.h"
#include "events/progression/kitty_fish_quest/kitty_fish_quest_manager.h"
#include "events/progression/meow_chef/meow_chef_manager.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "events/progression/smelt_festival/smelt_festival_manager.h"
#include "gimmicks/cat/cat_manager.h"
#include "lobby/cross_promotion/cross_promotion_manager.h"
#include "lobby/profile/profile_manager.h"
#include "monetize/ads/ads_manager.h"
#include "monetize/analytics/event_manager.h"
#include "monetize/iap/iap_manager.h"
#include "monetize/offerwall/almedia_manager.h"
#include "monetize/offerwall/tapjoy_manager.h"
#include "save/account/account_manager.h"
#include "save/account/firebase_auth_manager.h"
#include "shop/packages/package_manager.h"
#include "stage/boosters/item_manager.h"
#include "stage/lives/lives_manager.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"

namespace wf {

// The order is the order of initialising, of clearing, and of greeting the player in the lobby.
void CreateManagers() {
    Main::Add<PoolManager>();
    Main::Add<ResourceManager>();
    Main::Add<ScreenManager>();
    Main::Add<SceneManagerEx>();
    // SaveBootstrap hangs the loading of the save records on this manager's events, so moving it
    // can matter to managers that read those records while they initialise.
    Main::Add<DataManager>();
    // RemoteConfig::FireBaseInit waits for this manager's sign-in, though for 12 seconds at most.
    Main::Add<FirebaseAuthManager>();

    Main::Add<LocalizationManager>();
    Main::Add<AudioManager>();
    Main::Add<UIManager>();
    Main::Add<ObjectManager>();
    Main::Add<BoardManager>();
    Main::Add<CatManager>();
    Main::Add<BoxManager>();
    Main::Add<BlockManager>();
    // The boot scene sets this manager's offline flag together with the input controller's.
    Main::Add<TimeManager>();
    Main::Add<ItemManager>();
    Main::Add<LivesManager>();
    Main::Add<IAPManager>();
    Main::Add<AdsManager>();
    Main::Add<EventManager>();
    Main::Add<ProfileManager>();
    // GlobalGameDispatcher::HandleAppStatus has a list of its own, in its own order, with this
    // manager and four others. A new manager that must hear of the background has to be named
    // there too.
    Main::Add<LuckyPassManager>();
    // GlobalGameDispatcher calls SyncOnLaunch on this one when it is created, which is why App
    // creates the dispatcher after Main::Initialize().
    Main::Add<CompetitionManager>();
    Main::Add<PackageManager>();
    Main::Add<AnnoyManager>();
    Main::Add<SkyCatsleManager>();
    Main::Add<AccountManager>();
    // The steps of its simulated race are driven from GlobalGameDispatcher::OnUpdate.
    Main::Add<UFORaceManager>();
    Main::Add<CrossPromotionManager>();
    Main::Add<LeaderboardManager>();
    Main::Add<CardManager>();
    Main::Add<MysteryGemManager>();
    Main::Add<AlmediaManager>();
    // The repair in the boot scene changes the league's records directly, without going through
    // this manager.
    Main::Add<EndlessLeagueManager>();
    Main::Add<PiggyBankManager>();
    Main::Add<KittyFishQuestManager>();
    Main::Add<SmeltFestivalManager>();
    Main::Add<MeowChefManager>();
    Main::Add<TapjoyManager>();
}

} // namespace wf
