/*
 * Drives the developer card panel, whose buttons act on the player's real cards and points through
 * the card manager. The opening button keeps a handle to the panel it created and passes on
 * whether the password can be skipped. Initialize then binds one lambda to each tool, and the last
 * tools check for the second season when pressed. GetAll edits the ownership records itself and
 * raises the status event afterwards, while StepSeason changes the season override shared by the
 * whole program.
 */
#include "collection/cards/develop/ui_dev_card.h"

#include "collection/cards/card_manager.h"
#include "collection/cards/develop/ui_popup_card_simulator.h"
#include "core/main.h"
#include "engine/base/log.h"
#include "engine/widgets/controls/input_field.h"
#include "lobby/root/ui_lobby_scene.h"
#include "save/records/card_prefs.h"
#include "ui/screens/ui_manager.h"

namespace wf {

// ---- UI_OpenDevCardButton

void UI_OpenDevCardButton::ShowDevelop(bool noPassword) {
    if (_developUI && _developUI->IsShown())
        return;
    // The handle lets go of a panel that Close has destroyed, so the next press builds a new one.
    _developUI = Main::UI().CreateComponent<UI_DevCard>();
    if (_developUI)
        _developUI->Set(noPassword);
}

// ---- UI_DevCard

void UI_DevCard::Initialize() {
    InitializePad();

    const std::pair<std::string_view, CardPackType> packs[] = {{"btnGetBrown", CardPackType::Brown},
                                                               {"btnGetBlue", CardPackType::Blue},
                                                               {"btnGetGreen", CardPackType::Green},
                                                               {"btnGetPink", CardPackType::Pink},
                                                               {"btnGetNavy", CardPackType::Navy}};
    // The init-capture gives each lambda its own copy of the type, because the buttons keep the
    // lambdas after this local array is gone.
    for (const auto& [button, type] : packs)
        Bind(button, [type = type] { Main::Card().GetCardPack(type); });
    Bind("btnAddBonus", [] { Main::Card().AddBonusPoints(500); });
    Bind("btnGetAll", [this] { GetAll(); });
    Bind("btnClose", [this] { Close(); });
    // Bind reaches its button through Need, so the three tools from here on are looked up first
    // and a layout may leave them out.
    if (_panel->Find("btnForceV2"))
        Bind("btnForceV2", [this] { StepSeason(); });
    if (_panel->Find("btnSimulate"))
        Bind("btnSimulate", [this] {
            if (IsV2())
                Main::UI().OpenPopup<UI_Popup_CardSimulator>()->Set();
        });
    if (_panel->Find("btnFillPool1"))
        Bind("btnFillPool1", [this] {
            if (IsV2())
                Main::Card().FillPool1V2();
        });
}

void UI_DevCard::Bind(std::string_view button, Action action) {
    _panel->Need<UI_Button>(button).SetEvent(this, std::move(action));
}

void UI_DevCard::Set(bool noPassword) {
    ShowPad(noPassword);
    if (!noPassword)
        _fieldPassword->SetTextSilently("");
}

void UI_DevCard::Close() {
    Main::UI().Destroy(this);
}

// A refusal is also logged, so this is asked at the moment a tool is pressed. GetAll compares the
// version itself, since it serves both seasons.
bool UI_DevCard::IsV2() {
    if (Main::Card().CurrentVersion() == CardSeasonVersion::V2)
        return true;
    Log::Info("[DevCard] This tool works with the second card season (V2) only.");
    return false;
}

void UI_DevCard::GetAll() {
    CardManager& cards = Main::Card();
    CardPrefs& prefs = cards.CardPrefs();
    const bool isV2 = cards.CurrentVersion() == CardSeasonVersion::V2;
    std::vector<std::string> keys;
    if (isV2 && cards.GetCardDatabaseV2()) {
        for (const CardStaticDataV2& card : cards.GetCardDatabaseV2()->CardList)
            keys.push_back(card.GetUniqueKey());
    } else if (!isV2 && cards.GetCardDatabase()) {
        for (const CardStaticData& card : cards.GetCardDatabase()->cardList)
            keys.push_back(card.GetUniqueKey());
    } else {
        // Without the database of the current season there are no keys to add, and the records
        // stay as they are.
        return;
    }
    std::vector<CardOwnedEntry> owned = prefs.OwnedCards();
    // Ownership is tested against the stored records, which do not change until SetOwnedCards.
    // Cards already owned keep their entries: with 3 of 5 keys owned, two entries are appended.
    for (const std::string& key : keys) {
        if (!prefs.IsOwned(key))
            owned.push_back({key, 1, false});
    }
    prefs.SetOwnedCards(std::move(owned));
    // Asked after the new list is stored, so that the cards just added can count towards the first
    // pool.
    if (isV2 && cards.IsPool1Complete())
        prefs.UnlockedPool.SetValue(2);
    // Raised last, so that listeners find both the cards and the unlocked pool in place.
    cards.OnCardStatusUpdated();
}

void UI_DevCard::StepSeason() {
    // Auto, then each season in turn, then Auto again.
    const std::vector<CardSeasonVersion> versions = CardSeasonSchedule::AllVersions();
    // A reference, so the assignments below change the shared override itself.
    std::optional<CardSeasonVersion>& override = CardSeasonSchedule::Override;
    if (!override) {
        override = versions.front();
    } else {
        // With a list of A and B, no override gives A, A gives B, and B gives none again. An
        // override that is not in the list also falls back to none, and that test must come first
        // because `at + 1` is invalid at the end.
        const auto at = std::ranges::find(versions, *override);
        override = at == versions.end() || at + 1 == versions.end() ? std::nullopt : std::optional(*(at + 1));
    }
    Log::Info("[DevCard] Card Version: {}", override ? NameOf(*override) : "Auto");
    // An empty override never equals V2, so stepping back to Auto does not initialize the season
    // here.
    if (override == CardSeasonVersion::V2)
        Main::Card().InitializeV2();
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
        lobby->RefreshCardPanel();
}

} // namespace wf
