/*
 * Cards from both seasons' packs are rolled here and end in AddOwned, which rewrites the saved
 * list of owned cards. The completion checks, the pool unlock and the set rewards read that list
 * back through keys that carry the season, so both seasons share one list. Initialize has to run
 * first, because it fetches _cardPrefs, on which nearly all the rest depends. A database that
 * fails to load stays null, and its readers then answer with zero, false, null or an empty list.
 * Changing season clears points, claims and the pity count, but not the owned cards.
 */
#include "collection/cards/card_manager.h"

#include "collection/cards/card_rolls.h"
#include "collection/cards/card_sprite.h"
#include "collection/cards/screens/ui_panel_card_info_page.h"
#include "collection/cards/screens/ui_popup_card_pack_open.h"
#include "collection/lucky_pass/lucky_pass_manager.h"
#include "collection/mystery_gem/mystery_gem_manager.h"
#include "core/data/config.h"
#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "monetize/analytics/event_manager.h"
#include "save/prefs.h"
#include "save/records/card_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "ui/rewards/item_util.h"
#include "ui/rewards/ui_panel_reward_page.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"

#include <algorithm>

namespace wf {
namespace {

constexpr std::string_view kCardFolder = "Card";

// Null for an empty list, which the pack code takes as a sign to fall back to an ordinary roll.
template <class T>
const T* PickUniform(const std::vector<const T*>& items) {
    return items.empty() ? nullptr : Random::Game().Pick(items);
}

// The season's name in analytics events: the first season reports "default", a later one its enum
// name in lower case.
std::string SeasonId(CardSeasonVersion version) {
    if (version == CardSeasonVersion::V1)
        return "default";
    std::string name(NameOf(version));
    // The character goes in as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// The path is taken below the card folder, so "V1/CardDatabase" loads "Card/V1/CardDatabase". Null
// when nothing could be loaded.
template <class T>
std::unique_ptr<T> LoadDatabase(std::string_view path) {
    std::optional<T> loaded = Config::Load<T>(fmt::format("{}/{}", kCardFolder, path));
    return loaded ? std::make_unique<T>(std::move(*loaded)) : nullptr;
}

} // namespace

CardManager::CardManager() {
    // GetHandler falls back to this entry for a version it does not know, so the first season's
    // handler must be registered.
    _handlers[CardSeasonVersion::V1] = std::make_unique<CardVersionHandlerV1>();
    _handlers[CardSeasonVersion::V2] = std::make_unique<CardVersionHandlerV2>();
}

CardManager::~CardManager() = default;

bool CardManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    // The wf:: is needed: inside this class the plain name CardPrefs means the accessor, not the
    // type.
    _cardPrefs = &Prefs::Get<wf::CardPrefs>();
    _cardDatabase = LoadDatabase<CardDatabase>("V1/CardDatabase");
    _cardSetDatabase = LoadDatabase<CardSetDatabase>("V1/CardSetDatabase");

    std::vector<std::string_view> spriteNames;
    for (const Sprite* sprite : Main::Resource().GetAll<Sprite>())
        spriteNames.push_back(sprite->name);
    CardSprite::Initialize(spriteNames);

    // All databases are loaded before the transition, which may ask the old season for its
    // unclaimed rewards. V1PendingRewards finds none while the set database is null, and the
    // season would then be left without paying.
    InitializeV2();
    HandleVersionTransition();
    return true;
}

void CardManager::InitializeV2() {
    // Once loaded it stays: the screens hold its cards and sets, which a second load would pull from under them.
    if (!_cardDatabaseV2)
        _cardDatabaseV2 = LoadDatabase<CardDatabaseV2>("V2/CardDatabaseV2");
}

void CardManager::EnqueueAnnoying() {
    if (!Prefs::Get<GuidePrefs>().GetGuide(Def::GUIDE_NAME_CARD) &&
        Prefs::Get<PlayPrefs>().Stage.Value() >= Def::LEVEL_CARD_REVEAL &&
        GetSeasonStatus() == CardSeasonStatus::Active)
        Main::Annoy().EnqueuePanel<UI_Panel_Card_InfoPage>(true);
}

// ---- Seasons

CardSeasonVersion CardManager::NaturalVersion() const {
    return CardSeasonSchedule::GetVersionAt(DateTime::UtcNow());
}

CardSeasonVersion CardManager::CurrentVersion() const {
    // A waiting change keeps the old season even against the developer's override, while a clock
    // set back gives way to the override.
    const bool keepsStored = _pendingTransitionTarget || (_isClockBehind && !CardSeasonSchedule::Override);
    // Before Initialize there are no saves to read, and a negative value means that no season was
    // ever stored; both cases go by the schedule.
    if (keepsStored && _cardPrefs && _cardPrefs->LastActiveVersion.Value() >= 0)
        return static_cast<CardSeasonVersion>(_cardPrefs->LastActiveVersion.Value());
    return CardSeasonSchedule::CurrentVersion();
}

const ICardVersionHandler& CardManager::GetHandler(CardSeasonVersion version) const {
    const auto found = _handlers.find(version);
    return *(found != _handlers.end() ? found : _handlers.find(CardSeasonVersion::V1))->second;
}

bool CardManager::HasPendingExternalRewards() const {
    return Main::Lucky().HasUnclaimedRewards();
}

void CardManager::HandleVersionTransition() {
    const int last = _cardPrefs->LastActiveVersion.Value();
    // The calendar alone decides here, so a season picked by hand in the developer panel never
    // moves the player's saves.
    const CardSeasonVersion target = NaturalVersion();
    if (last == static_cast<int>(target))
        return;
    // Seasons only go forward. A clock set back before the season that the player has reached would otherwise wipe
    // its points and claims, and let the sets of the old season pay a second time.
    if (last > static_cast<int>(target)) {
        // LastActiveVersion stays as it is; the flag makes CurrentVersion return it instead of the
        // earlier season that the clock suggests.
        _isClockBehind = true;
        return;
    }
    // On a first start (last below 0) no old season can owe anything, so the lucky pass is not
    // asked.
    if (last < 0 || !HasPendingExternalRewards())
        CommitTransition(last, target, true);
    else
        _pendingTransitionTarget = target;
}

void CardManager::TryCommitVersionTransition() {
    // The target is cleared as it is read, so a second call finds nothing to do and CurrentVersion
    // no longer holds the old season on its account.
    if (const std::optional<CardSeasonVersion> target = std::exchange(_pendingTransitionTarget, std::nullopt))
        CommitTransition(_cardPrefs->LastActiveVersion.Value(), *target, false);
}

void CardManager::CommitTransition(int last, CardSeasonVersion target, bool atStartUp) {
    if (last < 0) {
        // There is no earlier season to close, so the version is stored and the session values are
        // left alone.
        FinishTransition(target, false);
        return;
    }
    // Shown before the reset, which sets the pending gain to zero and would drop the effect.
    FlushPendingBonusEffects();
    // Read while the old season's claims are still stored. After ResetSessionState, sets that had
    // already paid would look unclaimed and be offered again.
    std::vector<CollectorItem> leftovers = GetHandler(static_cast<CardSeasonVersion>(last)).PendingRewards();
    if (leftovers.empty()) {
        FinishTransition(target, true);
        return;
    }
    // The old season is left only once its leftovers have been taken: until then a kill offers them again at the
    // next start. At start-up there is no screen yet, so the lobby shows them.
    const auto show = [this, target, leftovers](Action done) {
        UI_Panel_RewardPage* page = Main::UI().OpenPanel<UI_Panel_RewardPage>();
        if (!page) {
            // Without a page nothing is committed: LastActiveVersion still names the old season,
            // so the next start tries again. Calling done lets whatever waits behind this step go
            // on.
            done();
            return;
        }
        // FinishTransition is handed to the page as its claim action, so opening the page alone
        // changes nothing in the saves.
        page->Set([this, target] { FinishTransition(target, true); }, leftovers);
        // Above the pass's page and its offer, which the season's end opens next: what the old season owes comes first.
        page->SetOrder(300);
        page->OnClosed.Add(this, std::move(done));
    };
    // The queued step runs after this method has returned, which is why the lambda holds its own
    // copy of the leftovers. In the direct case nothing waits for the page to close, so done is
    // empty.
    if (atStartUp)
        Main::Annoy().EnqueueInterlude(show);
    else
        show([] {});
}

void CardManager::FinishTransition(CardSeasonVersion target, bool resetSession) {
    // The reset comes before the new version is stored. Stopped between the two, the next start
    // still sees the old season and repeats the change, rather than carrying old points and claims
    // into the new one.
    if (resetSession)
        ResetSessionState();
    _cardPrefs->LastActiveVersion.SetValue(static_cast<int>(target));
    // Raised last, so that listeners already read the new version and the cleared values.
    OnVersionTransitionCommitted();
}

// Clears what belongs to one season only. Owned cards and the unlocked pool stay: the keys of the
// cards tell the seasons apart ("v1:3-12", "v2:5-2-07").
void CardManager::ResetSessionState() {
    _cardPrefs->BonusChestPoints.SetValue(0);
    _cardPrefs->PinkPackFailStack.SetValue(0);
    _cardPrefs->IsGrandRewardClaimed.SetValue(false);
    _cardPrefs->SetClaimedSetRewards({});
    _pendingBonusPoints = 0;
}

CardSeasonStatus CardManager::GetSeasonStatus() const {
    if (CardSeasonSchedule::IsCurrentActive())
        return CardSeasonStatus::Active;
    // Before means before the very first season. A gap between two seasons counts as After, so the
    // tab then says that the next one is coming soon.
    return DateTime::UtcNow() < CardSeasonSchedule::GetStartUtc(CardSeasonVersion::V1) ? CardSeasonStatus::Before
                                                                                       : CardSeasonStatus::After;
}

std::string CardManager::GetSeasonRemainTimeText() const {
    switch (GetSeasonStatus()) {
    case CardSeasonStatus::After:
        return Main::Locale().Get("General", "ComingSoon");
    case CardSeasonStatus::Before:
        return Main::Locale().Get("General", "StartsIn") + " : " +
               FormatTimeSpan(CardSeasonSchedule::GetStartUtc(CardSeasonVersion::V1) - DateTime::UtcNow());
    default:
        return {};
    }
}

std::string CardManager::GetRemainTime() const {
    if (!CardSeasonSchedule::IsCurrentActive())
        return {};
    const DateTime end = CardSeasonSchedule::GetEndUtc(CurrentVersion());
    const DateTime now = DateTime::UtcNow();
    // A season without an end has no countdown. The end can also lie in the past while another
    // season is active, when CurrentVersion holds the old one for the lucky pass; that gives an
    // empty text too.
    if (end == CardSeasonSchedule::kLatestUtc || end <= now)
        return {};
    return FormatTimeSpan(end - now);
}

std::string CardManager::FormatTimeSpan(TimeSpan span) {
    // Exactly one day gives "1d 0h", and a minute less "23h 59m". From a day upward the minutes
    // are dropped.
    if (span >= TimeSpan::FromDays(1))
        return fmt::format("{}d {}h", span.Days(), span.Hours());
    return fmt::format("{}h {}m", span.Hours(), span.Minutes());
}

// ---- Packs

void CardManager::GetCardPack(CardPackType type) {
    // The cards are rolled and saved before the popup opens, so a popup that fails to open costs
    // the player only the show.
    std::vector<const ICardData*> cards = CurrentHandler().OpenPack(type);
    if (UI_Popup_CardPackOpen* popup = Main::UI().OpenPopup<UI_Popup_CardPackOpen>())
        popup->Set(type, std::move(cards));
}

CardRarity CardManager::RollRarity(CardPackType pack) const {
    // The percentages are added up until they reach the roll. With odds of 60, 30 and 10, a roll
    // of 75 passes 60 and stops at 90, which is the second rarity.
    const float r = CardRolls::Percent();
    float sum = 0;
    for (const auto& [rarity, percent] : CardConfig::V1_PackProbability(pack)) {
        sum += percent;
        if (sum >= r)
            return rarity;
    }
    // Reached when the odds add up to less than the roll, as float rounding or an empty table can
    // cause.
    return CardRarity::Star1;
}

const CardStaticData* CardManager::GetRandomCardWithDynamicWeight(CardRarity rarity) const {
    if (!_cardDatabase)
        return nullptr;
    // A card that the player lacks is five times as likely as one already owned.
    std::vector<const CardStaticData*> candidates;
    std::vector<float> weights;
    for (const CardStaticData& card : _cardDatabase->cardList) {
        if (card.Rarity == rarity) {
            candidates.push_back(&card);
            // With one missing card and two owned ones the weights are 5, 1 and 1, so the missing
            // card comes up 5 times in 7.
            weights.push_back(HasCard(card) ? 1.0f : 5.0f);
        }
    }
    // Null when no card has this rarity; callers must expect it. The pick is an index into
    // candidates, which the two lists share by being filled in step.
    return candidates.empty() ? nullptr : candidates[CardRolls::PickWeighted(weights)];
}

const CardStaticData* CardManager::GetGuaranteedUnownedCard(bool prioritizeGold) const {
    if (!_cardDatabase)
        return nullptr;
    std::vector<const CardStaticData*> unowned;
    for (const CardStaticData& card : _cardDatabase->cardList) {
        if (!HasCard(card))
            unowned.push_back(&card);
    }
    // With every card owned there is nothing to guarantee, and OpenPack rolls an ordinary card
    // instead.
    if (unowned.empty())
        return nullptr;
    const auto ofRarity = [&unowned](CardRarity rarity) {
        std::vector<const CardStaticData*> kept;
        std::ranges::copy_if(unowned, std::back_inserter(kept),
                             [rarity](auto* card) { return card->Rarity == rarity; });
        return kept;
    };
    if (prioritizeGold) {
        if (std::vector<const CardStaticData*> gold = ofRarity(CardRarity::Gold); !gold.empty())
            return PickUniform(gold);
    }
    // Highest by the order of the CardRarity values. If the player lacks two four-star cards and
    // one five-star card, it is the five-star one.
    const CardRarity highest = (*std::ranges::max_element(unowned, {}, &CardStaticData::Rarity))->Rarity;
    return PickUniform(ofRarity(highest));
}

bool CardManager::PityGoesOn() const {
    // The count is that of pink packs in a row without a new card. Both seasons use the same one.
    return CardRolls::PityGoesOn(_cardPrefs->PinkPackFailStack.Value());
}

const CardStaticData* CardManager::GetPinkPityCard() const {
    if (!_cardDatabase || !PityGoesOn())
        return nullptr;
    std::vector<const CardStaticData*> unowned;
    for (const CardStaticData& card : _cardDatabase->cardList) {
        if (!HasCard(card))
            unowned.push_back(&card);
    }
    // Each missing card is equally likely whatever its rarity; the pack's odds play no part here.
    return PickUniform(unowned);
}

std::vector<const CardStaticData*> CardManager::OpenPack(CardPackType type) {
    std::vector<const CardStaticData*> result;
    const int count = CardConfig::V1_GetCardCountPerPack(type);
    bool anyNew = false;
    for (int i = 0; i < count; ++i) {
        const CardStaticData* card = nullptr;
        if (i == 0 && type == CardPackType::Pink) {
            // The first card of a pink pack is tried in three steps: the pity card, then a roll
            // raised to at least three stars (a Star1 becomes Star3, a Star5 stays), then a plain
            // roll in case no card has the raised rarity.
            card = GetPinkPityCard();
            if (!card)
                card = GetRandomCardWithDynamicWeight(std::max(RollRarity(type), CardRarity::Star3));
            if (!card)
                card = GetRandomCardWithDynamicWeight(RollRarity(type));
        } else if (i == 0 && type == CardPackType::Navy) {
            // The first card of a navy pack is one the player lacks, gold before all others. Once
            // everything is owned it is a roll of at least four stars.
            card = GetGuaranteedUnownedCard(true);
            if (!card)
                card = GetRandomCardWithDynamicWeight(std::max(RollRarity(type), CardRarity::Star4));
        } else {
            card = GetRandomCardWithDynamicWeight(RollRarity(type));
        }
        // A slot without a card is left out, so the result can be shorter than the pack's count.
        if (!card)
            continue;
        // Asked before AddCard, after which every card counts as owned. As each card is saved at
        // once, later slots already weigh it as owned, and a second copy in the same pack earns
        // duplicate points.
        anyNew |= !HasCard(*card);
        AddCard(*card);
        result.push_back(card);
    }
    UpdatePinkPityStack(type, anyNew);
    return result;
}

// Needs a loaded second-season database, which OpenPackV2 checks before it gets here.
std::vector<const CardStaticDataV2*> CardManager::UnownedV2(int currentPool) const {
    return CardRolls::UnownedV2(*_cardDatabaseV2, currentPool,
                                [this](const CardStaticDataV2& card) { return HasCardV2(card.CardId); });
}

const CardStaticDataV2* CardManager::GetGuaranteedUnownedCardV2(int currentPool) const {
    return CardRolls::GuaranteedUnownedV2(UnownedV2(currentPool));
}

const CardStaticDataV2* CardManager::GetPinkPityCardV2(int currentPool) const {
    return PityGoesOn() ? PickUniform(UnownedV2(currentPool)) : nullptr;
}

std::vector<const CardStaticDataV2*> CardManager::OpenPackV2(CardPackType type) {
    const std::vector<std::vector<int>>& slots = CardConfig::V2_PackSlotStars(type);
    if (!_cardDatabaseV2 || slots.empty())
        return {};
    // A pack that completes the first pool opens the second for the next pack, not for its own remaining slots.
    const int currentPool = _cardPrefs->UnlockedPool.Value();
    std::vector<const CardStaticDataV2*> result;
    bool anyNew = false;
    for (size_t i = 0; i < slots.size(); ++i) {
        const CardStaticDataV2* card = nullptr;
        // Only the first slot is special. When its pick returns null, the slot is rolled by its
        // own odds like the others.
        if (i == 0 && type == CardPackType::Pink)
            card = GetPinkPityCardV2(currentPool);
        else if (i == 0 && type == CardPackType::Navy)
            card = GetGuaranteedUnownedCardV2(currentPool);
        // A slot of {3, 70, 4, 30} gives a three-star card 70 times in 100 and a four-star card 30
        // times.
        if (!card)
            card = CardRolls::RollCardV2(*_cardDatabaseV2, CardRolls::RollStar(slots[i]), currentPool);
        if (!card)
            continue;
        // Must come before the card is added, or no card would ever count as new and the pity
        // count would grow with each pink pack.
        anyNew |= !HasCardV2(card->CardId);
        ProcessAcquiredCardV2(*card);
        result.push_back(card);
    }
    UpdatePinkPityStack(type, anyNew);
    // Runs after the last slot, when all the pack's cards are in the saved list that
    // IsPool1Complete reads.
    CheckPoolUnlock();
    return result;
}

void CardManager::AddCard(const CardStaticData& card) {
    AddOwned(card.GetUniqueKey(), card.Rarity);
}

void CardManager::ProcessAcquiredCardV2(const CardStaticDataV2& card) {
    AddOwned(card.GetUniqueKey(), card.GetRarity());
}

void CardManager::AddOwned(const std::string& key, CardRarity rarity) {
    // Works on a copy of the whole list and stores it back in one go below.
    std::vector<CardOwnedEntry> owned = _cardPrefs->OwnedCards();
    if (const auto entry = std::ranges::find(owned, key, &CardOwnedEntry::Key); entry != owned.end()) {
        // Only a copy beyond the first earns points. The new mark is left alone, so a duplicate
        // does not make a card that was looked at new again.
        AddBonusPoints(CardConfig::DuplicatePoints(rarity));
        ++entry->Count;
    } else {
        // The first copy: count 1, marked as new until MarkAsConfirmed clears it.
        owned.push_back({key, 1, true});
    }
    _cardPrefs->SetOwnedCards(std::move(owned));
    // Duplicates count towards the mission as well: one for each card, not for each new card.
    Main::MysteryGem().AddMissionCount(MysteryGemMissionType::CardCollect, 1);
}

void CardManager::UpdatePinkPityStack(CardPackType type, bool isNewAcquired) {
    if (type != CardPackType::Pink)
        return;
    // Two pink packs without a new card take the count from 0 to 2, and one with a new card back
    // to 0. Other packs neither raise nor clear it.
    _cardPrefs->PinkPackFailStack.SetValue(isNewAcquired ? 0 : _cardPrefs->PinkPackFailStack.Value() + 1);
}

void CardManager::CheckPoolUnlock() {
    // Any stored value up to 1 means that only the first pool is open. Once it is 2 the check
    // stops here, so the pool never closes again.
    if (_cardPrefs->UnlockedPool.Value() <= 1 && _cardDatabaseV2 && IsPool1Complete()) {
        _cardPrefs->UnlockedPool.SetValue(2);
        Log::Info("[Card V2] Pool 2 unlocked!");
    }
}

// ---- Owned cards

bool CardManager::HasCard(const CardStaticData& card) const {
    return _cardPrefs->IsOwned(card.GetUniqueKey());
}

int CardManager::GetCardCount(const CardStaticData& card) const {
    const CardOwnedEntry* entry = _cardPrefs->GetOwned(card.GetUniqueKey());
    return entry ? entry->Count : 0;
}

bool CardManager::IsNewCard(const CardStaticData& card) const {
    return card.IsNew();
}

bool CardManager::HasCardV2(std::string_view cardId) const {
    return _cardPrefs->IsOwned(CardKey::V2(cardId));
}

bool CardManager::IsNewCardV2(std::string_view cardId) const {
    const CardOwnedEntry* entry = _cardPrefs->GetOwned(CardKey::V2(cardId));
    return entry && entry->IsNew;
}

void CardManager::MarkAsConfirmed(std::string_view key) {
    std::vector<CardOwnedEntry> owned = _cardPrefs->OwnedCards();
    const auto entry = std::ranges::find(owned, key, &CardOwnedEntry::Key);
    // A card that is not owned or already confirmed causes no write to the saves.
    if (entry == owned.end() || !entry->IsNew)
        return;
    entry->IsNew = false;
    _cardPrefs->SetOwnedCards(std::move(owned));
}

// ---- Bonus points

void CardManager::AddBonusPoints(int points) {
    _cardPrefs->BonusChestPoints.Add(points);
    // Spending lowers the gain too: 10 points earned and 30 spent leave -20, and
    // FlushPendingBonusEffects stays silent until later duplicates bring it above zero.
    _pendingBonusPoints += points;
}

PrefValue<int>& CardManager::GetBonusPoints() const {
    return _cardPrefs->BonusChestPoints;
}

void CardManager::FlushPendingBonusEffects() {
    if (_pendingBonusPoints <= 0)
        return;
    ItemUtil::SaveWithItemsData({CollectorItemType::CardDuplicate, _pendingBonusPoints}, Screen::Bounds().Center());
    // Cleared after showing, so the same gain does not fly twice.
    _pendingBonusPoints = 0;
}

// ---- The first season

std::vector<const CardStaticData*> CardManager::GetCardsBySetId(int setId) const {
    // The pointers lead into the loaded database and are valid as long as it is. An unknown set
    // gives an empty list.
    std::vector<const CardStaticData*> cards;
    if (!_cardDatabase) {
        Log::Error("[CardManager] CardDatabase가 로드되지 않았습니다.");
        return cards;
    }
    for (const CardStaticData& card : _cardDatabase->cardList) {
        if (card.SetId == setId)
            cards.push_back(&card);
    }
    return cards;
}

const CardSetData* CardManager::GetCardSetData(int setId) const {
    if (!_cardSetDatabase) {
        Log::Error("[CardManager] CardSetDatabase가 로드되지 않았습니다.");
        return nullptr;
    }
    const auto found = std::ranges::find(_cardSetDatabase->cardSetList, setId, &CardSetData::SetId);
    return found != _cardSetDatabase->cardSetList.end() ? &*found : nullptr;
}

int CardManager::GetSetCardCount(int setId) const {
    return _cardDatabase ? static_cast<int>(std::ranges::count(_cardDatabase->cardList, setId, &CardStaticData::SetId))
                         : 0;
}

int CardManager::GetOwnedCardCount(int setId) const {
    if (!_cardDatabase)
        return 0;
    return static_cast<int>(std::ranges::count_if(_cardDatabase->cardList, [this, setId](const CardStaticData& card) {
        return card.SetId == setId && HasCard(card);
    }));
}

int CardManager::GetNewCardCountBySet(int setId) const {
    if (!_cardDatabase)
        return 0;
    return static_cast<int>(std::ranges::count_if(
        _cardDatabase->cardList, [setId](const CardStaticData& card) { return card.SetId == setId && card.IsNew(); }));
}

int CardManager::GetAllUniqueOwnedCardCount() const {
    if (!_cardDatabase)
        return 0;
    return static_cast<int>(
        std::ranges::count_if(_cardDatabase->cardList, [this](const CardStaticData& card) { return HasCard(card); }));
}

bool CardManager::IsAllV1SetsComplete() const {
    // An empty list has to be ruled out first: all_of is true for no elements, and the grand
    // reward would count as earned.
    if (!_cardSetDatabase || _cardSetDatabase->cardSetList.empty())
        return false;
    return std::ranges::all_of(_cardSetDatabase->cardSetList, [this](const CardSetData& set) {
        return IsSetComplete(set.SetId, GetSetCardCount(set.SetId));
    });
}

// ---- The second season

int CardManager::GetCurrentPool() const {
    return _cardPrefs->UnlockedPool.Value();
}

int CardManager::GetOwnedCardCountV2(int setId) const {
    if (!_cardDatabaseV2)
        return 0;
    return static_cast<int>(std::ranges::count_if(_cardDatabaseV2->GetCardsBySet(setId),
                                                  [this](auto* card) { return HasCardV2(card->CardId); }));
}

int CardManager::GetNewCardCountBySetV2(int setId) const {
    if (!_cardDatabaseV2)
        return 0;
    return static_cast<int>(std::ranges::count_if(_cardDatabaseV2->GetCardsBySet(setId),
                                                  [this](auto* card) { return IsNewCardV2(card->CardId); }));
}

int CardManager::GetAllUniqueOwnedCardCountV2() const {
    if (!_cardDatabaseV2)
        return 0;
    return static_cast<int>(std::ranges::count_if(
        _cardDatabaseV2->CardList, [this](const CardStaticDataV2& card) { return HasCardV2(card.CardId); }));
}

bool CardManager::IsSetCompleteV2(int setId) const {
    // Goes by the cards themselves instead of comparing counts, so a set id without cards counts
    // as complete.
    return _cardDatabaseV2 && std::ranges::all_of(_cardDatabaseV2->GetCardsBySet(setId),
                                                  [this](auto* card) { return HasCardV2(card->CardId); });
}

bool CardManager::IsAllV2SetsComplete() const {
    if (!_cardDatabaseV2 || _cardDatabaseV2->SetList.empty())
        return false;
    return std::ranges::all_of(_cardDatabaseV2->SetList,
                               [this](const CardSetData& set) { return IsSetCompleteV2(set.SetId); });
}

bool CardManager::IsPool1Complete() const {
    return _cardDatabaseV2 && std::ranges::all_of(_cardDatabaseV2->GetCardsByPool(1),
                                                  [this](auto* card) { return HasCardV2(card->CardId); });
}

void CardManager::FillPool1V2() {
    if (!_cardDatabaseV2) {
        Log::Error("[Card V2] DB null");
        return;
    }
    std::vector<CardOwnedEntry> owned = _cardPrefs->OwnedCards();
    int added = 0;
    for (const CardStaticDataV2* card : _cardDatabaseV2->GetCardsByPool(1)) {
        if (!HasCardV2(card->CardId)) {
            // Added directly rather than through AddOwned, so these cards carry no new mark and
            // bring neither bonus points nor mission progress.
            owned.push_back({card->GetUniqueKey(), 1, false});
            ++added;
        }
    }
    // Stored before the unlock check, which reads the saved list and not this copy.
    _cardPrefs->SetOwnedCards(std::move(owned));
    CheckPoolUnlock();
    Log::Info("[Card V2] FillPool1: {}장 추가. Pool={}, Pool1Complete={}", added, GetCurrentPool(), IsPool1Complete());
}

// ---- Set rewards

bool CardManager::IsSetRewardClaimed(int setId) const {
    // Claims hold the bare set id without its season. That works because a season change empties
    // them; otherwise set 3 of the new season would look claimed after set 3 of the old.
    return std::ranges::find(_cardPrefs->ClaimedSetRewards(), setId) != _cardPrefs->ClaimedSetRewards().end();
}

void CardManager::ClaimSetReward(const ICardSet* set, Vec2) {
    if (!set || IsSetRewardClaimed(set->SetId()) || set->GetOwnedCardCount() < set->GetTotalCardCount())
        return;
    // The id and version are copied because claim runs later, from the reward page, when the set
    // object may no longer exist.
    const int setId = set->SetId();
    const CardSeasonVersion version = set->Version();
    // The claim is stored once the player has taken the reward, so that a kill before that offers it again.
    const auto claim = [this, setId, version] {
        // Asked again because a second page for the same set may have been opened before the first
        // was taken; only the first one records the claim and sends the events.
        if (IsSetRewardClaimed(setId))
            return;
        MarkClaimed(setId);
        Main::Event().SendToBoth("bpw_card_set_complete", {{"set_id", std::to_string(setId)}});
        if (IsAllSetsComplete(version))
            Main::Event().SendToBoth("bpw_card_collection_complete", {{"season_id", SeasonId(version)}});
        OnCardStatusUpdated();
    };
    // A set without items needs no page and is claimed on the spot.
    if (set->CollectorItems().empty()) {
        claim();
        return;
    }
    // If the page does not open, nothing is marked and the player can claim again later.
    if (UI_Panel_RewardPage* page = Main::UI().OpenPanel<UI_Panel_RewardPage>()) {
        page->Set(claim, set->CollectorItems());
        page->SetOrder(300);
    }
}

void CardManager::MarkClaimed(int setId) {
    std::vector<int> claimed = _cardPrefs->ClaimedSetRewards();
    // Does not look for an earlier entry; its caller has already ruled that out.
    claimed.push_back(setId);
    _cardPrefs->SetClaimedSetRewards(std::move(claimed));
}

// Only collects and marks nothing as claimed. It depends on the stored claims, so it has to be
// read before a season change clears them.
std::vector<CollectorItem> CardManager::V1PendingRewards() const {
    std::vector<CollectorItem> rewards;
    if (!_cardSetDatabase)
        return rewards;
    for (const CardSetData& set : _cardSetDatabase->cardSetList) {
        // Items are appended set by set without merging, so two sets that pay the same item give
        // two entries.
        if (IsSetComplete(set.SetId, GetSetCardCount(set.SetId)) && !IsSetRewardClaimed(set.SetId))
            rewards.insert(rewards.end(), set.CollectorItems.begin(), set.CollectorItems.end());
    }
    // The grand reward has its own flag and asks only for complete sets, whether or not their own
    // rewards were claimed.
    if (!_cardPrefs->IsGrandRewardClaimed.Value() && IsAllV1SetsComplete())
        rewards.insert(rewards.end(), _cardSetDatabase->AllClearRewards.begin(),
                       _cardSetDatabase->AllClearRewards.end());
    return rewards;
}

} // namespace wf
