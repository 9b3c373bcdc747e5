// The one registry. Features never make managers or pass them around; they reach them here:
//
//     Main::Audio().PlaySFX(SFX::Coin);
//
// This header only names the managers: include the header of the one you use. They are made in app/managers.cpp.
#pragma once

#include "core/manager.h"
#include "engine/routine/task.h"

#include <memory>

namespace wf {

class AccountManager;
class AdsManager;
class AlmediaManager;
class AnnoyManager;
class AudioManager;
class BlockManager;
class BoardManager;
class BoxManager;
class CardManager;
class CatManager;
class CompetitionManager;
class CrossPromotionManager;
class DataManager;
class EndlessLeagueManager;
class EventManager;
class FirebaseAuthManager;
class IAPManager;
class ItemManager;
class KittyFishQuestManager;
class LeaderboardManager;
class LivesManager;
class LoadingOverlay;
class LocalizationManager;
class LuckyPassManager;
class MeowChefManager;
class MysteryGemManager;
class Node;
class ObjectManager;
class PackageManager;
class PiggyBankManager;
class PoolManager;
class ProfileManager;
class ResourceManager;
class SceneManagerEx;
class ScreenManager;
class SkyCatsleManager;
class SmeltFestivalManager;
class Sosososo;
class TapjoyManager;
class TimeManager;
class UFORaceManager;
class UIManager;

class Main {
public:
    static PoolManager& Pool() { return Get<PoolManager>(); }
    static ResourceManager& Resource() { return Get<ResourceManager>(); }
    static ScreenManager& Screen() { return Get<ScreenManager>(); }
    static SceneManagerEx& Scene() { return Get<SceneManagerEx>(); }
    static DataManager& Data() { return Get<DataManager>(); }
    static FirebaseAuthManager& Auth() { return Get<FirebaseAuthManager>(); }
    static LocalizationManager& Locale() { return Get<LocalizationManager>(); }
    static AudioManager& Audio() { return Get<AudioManager>(); }
    static UIManager& UI() { return Get<UIManager>(); }
    static ObjectManager& Object() { return Get<ObjectManager>(); }
    static BoardManager& Board() { return Get<BoardManager>(); }
    static CatManager& Cat() { return Get<CatManager>(); }
    static BoxManager& Box() { return Get<BoxManager>(); }
    static BlockManager& Block() { return Get<BlockManager>(); }
    static TimeManager& Time() { return Get<TimeManager>(); }
    static ItemManager& Item() { return Get<ItemManager>(); }
    static LivesManager& Lives() { return Get<LivesManager>(); }
    static IAPManager& IAP() { return Get<IAPManager>(); }
    static AdsManager& Ads() { return Get<AdsManager>(); }
    static EventManager& Event() { return Get<EventManager>(); }
    static ProfileManager& Profile() { return Get<ProfileManager>(); }
    static LuckyPassManager& Lucky() { return Get<LuckyPassManager>(); }
    static CompetitionManager& Competition() { return Get<CompetitionManager>(); }
    static PackageManager& Package() { return Get<PackageManager>(); }
    static AnnoyManager& Annoy() { return Get<AnnoyManager>(); }
    static SkyCatsleManager& SkyCatsle() { return Get<SkyCatsleManager>(); }
    static AccountManager& Account() { return Get<AccountManager>(); }
    static UFORaceManager& UFORace() { return Get<UFORaceManager>(); }
    static CrossPromotionManager& CrossPromotion() { return Get<CrossPromotionManager>(); }
    static LeaderboardManager& Leaderboard() { return Get<LeaderboardManager>(); }
    static CardManager& Card() { return Get<CardManager>(); }
    static MysteryGemManager& MysteryGem() { return Get<MysteryGemManager>(); }
    static AlmediaManager& Almedia() { return Get<AlmediaManager>(); }
    static EndlessLeagueManager& EndlessLeague() { return Get<EndlessLeagueManager>(); }
    static PiggyBankManager& PiggyBank() { return Get<PiggyBankManager>(); }
    static KittyFishQuestManager& KittyFishQuest() { return Get<KittyFishQuestManager>(); }
    static SmeltFestivalManager& SmeltFestival() { return Get<SmeltFestivalManager>(); }
    static MeowChefManager& MeowChef() { return Get<MeowChefManager>(); }
    static TapjoyManager& Tapjoy() { return Get<TapjoyManager>(); }

    /// The boot scene's loading overlay; null where there is no boot scene, as in the level editor.
    static LoadingOverlay* Loader() { return _loader; }
    static void SetLoader(LoadingOverlay* loader) { _loader = loader; }
    /// Holds the conditions under which app-open ads are shown.
    static inline Handle<Sosososo> Soooooooo;
    /// The stage was started from the level editor, as a play test.
    static inline bool IsEditorMode = false;

    /// Every manager forgets the scene or stage that is ending: the core managers first, each kind in its order.
    static void Clear();
    /// Every content manager queues what it has to show in the lobby.
    static void EnqueueAllAnnoying();

    /// "@Main", which outlives every scene.
    static Node& Instance();
    /// Ties a routine to the registry. To outlive its scene it must have no other owner: make it a free function whose
    /// first argument is a value or a Handle.
    template <class T>
    static Task<T> StartRoutine(Task<T> routine) {
        return routine.OwnedBy(RoutineOwner());
    }

    // ---- For the app, and for tests that want only some of the managers.

    template <class T, class... Args>
    static T& Add(Args&&... args) {
        auto manager = std::make_unique<T>(std::forward<Args>(args)...);
        _slot<T> = manager.get();
        Adopt(std::move(manager), [] { _slot<T> = nullptr; });
        return *_slot<T>;
    }
    /// The core managers first, each kind in the order in which they were added.
    static void Initialize();
    /// Destroys the managers, last first.
    static void Shutdown();

private:
    template <class T>
    static T& Get() {
        if (!_slot<T>)
            ThrowMissingManager();
        return *_slot<T>;
    }
    [[noreturn]] static void ThrowMissingManager();
    static void Adopt(std::unique_ptr<Manager> manager, void (*forget)());
    static const wf::Object* RoutineOwner();

    template <class T>
    static inline T* _slot = nullptr;
    static inline LoadingOverlay* _loader = nullptr;
};

} // namespace wf
