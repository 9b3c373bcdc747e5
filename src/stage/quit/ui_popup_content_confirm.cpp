/*
 * Asks the player to confirm a loss and runs the action that belongs to the answer. The base
 * question stores both actions and shows the level, and the confirm popup adds a button whose
 * caption depends on the mode. The popups for single events differ in what they fill in just
 * before opening: text, icon and, for the smelt festival, a moving slider.
 */
#include "stage/quit/ui_popup_content_confirm.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/widgets/controls/slider.h"
#include "events/competitive/competition/competition_manager.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "events/progression/smelt_festival/smelt_festival_manager.h"
#include "save/prefs.h"
#include "save/records/events/competition_prefs.h"
#include "save/records/play_prefs.h"
#include "stage/stage_art.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/concept/concept_widgets.h"
#include "ui/ui_art.h"

namespace wf {

void ShowLevelLine(UI_Text& text) {
    text.SetText(Main::Locale().Get("General", UiArt::kLevelNumber, "level", Prefs::Get<PlayPrefs>().Stage.Value()));
}

void UI_Popup_Question::Initialize() {
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_Question::Close);
}

void UI_Popup_Question::Ask(Action onConfirm, Action onCancel) {
    _onConfirm = std::move(onConfirm);
    _onCancel = std::move(onCancel);
    ShowLevelLine(*Need<UI_Text>("txtLevel"));
}

// The action comes by value, so it survives the clearing of the two members. They are cleared
// first, so that nothing the action sets off can find the old answers still stored. The action
// runs before the popup closes, and may open the next question while this one is still up.
void UI_Popup_Question::Answer(Action action) {
    _onConfirm = _onCancel = nullptr;
    if (action)
        action();
    // Naming the base class calls exactly that version, even if a derived class overrides Close.
    UI_Popup::Close();
}

void UI_Popup_ContentConfirm::Initialize() {
    UI_Popup_Question::Initialize();
    Need<UI_Button>("btnConfirm")->SetEvent(this, [this] { OnButtonConfirm(); });
}

void UI_Popup_ContentConfirm::Set(Action onConfirm, Action onCancel, ContentFailMode mode) {
    Ask(std::move(onConfirm), std::move(onCancel));
    Need<UI_Text>("txtButton")->SetKey(mode == ContentFailMode::Quit ? StageArt::kQuit : StageArt::kTryAgain);
}

// The concept's name is looked up first and then placed into the translated sentence. The sprite
// and the text widgets under this node are given the concept afterwards.
void UI_Popup_CompetitionQuit::OnBeforeOpen() {
    const std::string conceptKey = Main::Competition().CurrentConcept();
    const LocalizationManager& locale = Main::Locale();
    Need<UI_Text>("txtDesc")->SetText(
        locale.Get("General", StageArt::kCompetitionRetry, "Concept", locale.Get("General", conceptKey)));
    const bool isDouble = Prefs::Get<CompetitionPrefs>().IsDoubleReward();
    Need<UI_Image>("imgIcon")->SetSprite(isDouble ? StageArt::kCompetitionFailDouble : StageArt::kCompetitionFail);
    UI_ConceptSprite::ApplyAll(GetNode());
    UI_ConceptText::ApplyAll(GetNode(), conceptKey);
}

void UI_Popup_SkyCatsleQuit::OnBeforeOpen() {
    std::string conceptKey = Main::SkyCatsle().CurrentConcept();
    // Without a current concept the event's own name fills the sentence, so the lookup does not
    // get an empty key.
    if (conceptKey.empty())
        conceptKey = StageArt::kSkyCatsleName;
    const LocalizationManager& locale = Main::Locale();
    Need<UI_Text>("txtDesc")->SetText(
        locale.Get("Stage", StageArt::kSkyCatsleWarning, "Concept", locale.Get("General", conceptKey)));
    UI_ConceptSprite::ApplyAll(GetNode());
}

void UI_Popup_SmeltFestivalQuit::OnBeforeOpen() {
    // Rounded once and used for both the sentence and the slider, so the two show the same number.
    const int multiplier = RoundToInt(Main::SmeltFestival().XPMultiplier());
    Need<UI_Text>("txtFailed")
        ->SetText(Main::Locale().Get("General", StageArt::kSmeltFestivalLoss, "amount", multiplier));
    _sliderLoop.Play(this, *Need<Slider>("Slider"), *Need<UI_Text>("txtHandle"), multiplier, SLIDER_ANIM_DELAY);
}

void UI_Popup_SmeltFestivalQuit::OnDisable() {
    // The loop works on this popup's slider and handle text, so it is stopped before the base
    // class disables the popup.
    _sliderLoop.Stop();
    UI_Popup_ContentConfirm::OnDisable();
}

} // namespace wf
