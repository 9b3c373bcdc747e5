/*
 * Announces a booster, hands over the gift and leads on to its guide. The table ties each booster
 * to its settings key and its reward, and the row is found by comparing unlock levels with a
 * stage. IsDue asks whether that row is still unmarked, and Set fills the panel from it. The close
 * button grants, saves and marks, then lets the gift fly; the end of the flight closes the panel,
 * and that starts the guide.
 */
#include "stage/guide/ui_panel_reveal_item.h"

#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "platform/settings.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "stage/boosters/item_manager.h"
#include "stage/flow/stage_analytics.h"
#include "stage/guide/guide_art.h"
#include "stage/hud/ui_game_scene.h"
#include "stage/stage_art.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_collector.h"

namespace wf {
namespace {

struct Reveal {
    ItemType type;
    const char* settingsKey;
    CollectorItemType reward;
};

// If two boosters unlocked at the same stage, the earlier row would win.
constexpr std::array kReveals{
    Reveal{ItemType::Clock, Def::PREFSKEY_ITEMGUIDE_CLOCK, CollectorItemType::Clock},
    Reveal{ItemType::Balloon, Def::PREFSKEY_ITEMGUIDE_BALLOON, CollectorItemType::Balloon},
    Reveal{ItemType::Churu, Def::PREFSKEY_ITEMGUIDE_CHURU, CollectorItemType::Churu},
    Reveal{ItemType::Rocket, Def::PREFSKEY_ITEMGUIDE_ROCKET, CollectorItemType::Rocket},
};
/// What the settings store holds for a booster that has been announced; any value but 0 means so.
constexpr int kShown = 6262;

// The stages come from ItemManager, so the table need not repeat them. The pointer leads into the
// constant table and stays valid; it is null when no booster unlocks at that stage.
const Reveal* RevealAt(int stage) {
    const auto found = std::ranges::find_if(
        kReveals, [stage](const Reveal& reveal) { return ItemManager::GetUnlockLevel(reveal.type) == stage; });
    return found == kReveals.end() ? nullptr : &*found;
}

std::string TutorialId(ItemType type) {
    return fmt::format("RevealItem_{}", type);
}

} // namespace

void UI_Panel_RevealItem::Initialize() {
    _imgIcon = Need<UI_Image>("imgIcon");
    _txtUnlocked = Need<UI_Text>("txtUnlocked");
    _txtDescription = Need<UI_Text>("txtDescription");
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Panel_RevealItem::OnButtonClose);
}

// Only looks. The mark is written by the close button, so asking again before that gives the same
// answer.
bool UI_Panel_RevealItem::IsDue(int stage) {
    const Reveal* reveal = RevealAt(stage);
    return reveal && Settings::GetInt(reveal->settingsKey) == 0;
}

void UI_Panel_RevealItem::Set() {
    // Arms the close button for a single press.
    _buttonActivated = true;
    const Reveal* reveal = RevealAt(Prefs::Get<PlayPrefs>().Stage.Value());
    if (!reveal)
        return;
    _type = reveal->type;
    const LocalizationManager& locale = Main::Locale();
    const std::string name = locale.Get("Guide", StageArt::BoosterName(_type));
    _txtUnlocked->SetText(locale.Get("Guide", GuideArt::kUnlock, {TextArg("unlock", name)}));
    _txtDescription->SetText(locale.Get("Guide", StageArt::BoosterRevealDescription(_type)));
    _imgIcon->SetSprite(ItemManager::GetSprite(_type));
    StageAnalytics::TutorialStarted(TutorialId(_type));
}

void UI_Panel_RevealItem::OnButtonClose() {
    // The first press disarms the button, so a second one while the gift is still flying cannot
    // grant it twice. A type of None means that Set has found no booster.
    if (!std::exchange(_buttonActivated, false) || _type == ItemType::None)
        return;
    const ItemType type = _type;
    // Read without a test for null: _type came out of this table, so its own unlock level leads
    // back to a row.
    const Reveal& reveal = *RevealAt(ItemManager::GetUnlockLevel(type));
    // Marked as shown only after the gift is saved, which the settings file follows onto the disk: a game closed over
    // the panel, or killed before the mark is written, shows it again.
    Main::Item().SetCount(type, Main::Item().Count(type) + kGift);
    Prefs::SaveAll();
    Settings::SetInt(reveal.settingsKey, kShown);
    Settings::Save();
    // The clock gets no guide. For the others the guide waits for the panel to close, and the
    // scene is looked up only then, as it may have gone by that time.
    if (type != ItemType::Clock) {
        OnClosed.Add(this, [type] {
            if (UI_GameScene* sceneUI = UI_GameScene::Current())
                sceneUI->ShowGuide(type);
        });
    }
    // The panel closes when the flight ends and not at the press, so the guide begins after the
    // gift has arrived.
    ItemCollector::Collect({reveal.reward, kGift}, _imgIcon->GetNode().WorldPosition(),
                           {.direction = CollectorMoveDirection::Bottom, .onCompleted = [this] { Close(); }});
    // Reported at the press, without waiting for the flight.
    StageAnalytics::TutorialCompleted(TutorialId(type));
}

} // namespace wf
