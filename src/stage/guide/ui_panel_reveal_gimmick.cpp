/*
 * Fills the panel that introduces a gimmick and reports the introduction to the analytics. Set
 * looks the player's stage up in the config and passes a match on to its overload, which writes
 * the texts, puts up the demo and reports the start. _gimmickKey carries the name over to the
 * close button, so that start and completion go out under the same id.
 */
#include "stage/guide/ui_panel_reveal_gimmick.h"

#include "core/data/config.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/scene/templates.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "stage/flow/stage_analytics.h"
#include "stage/guide/guide_art.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"

namespace wf {
namespace {

std::string TutorialId(std::string_view key) {
    return fmt::format("RevealGimmick_{}", key);
}

} // namespace

const GimmickConfigSO& UI_Panel_RevealGimmick::Config() {
    // Loaded at the first call and kept from then on. If loading fails, a default config stands
    // in, so callers still get a valid reference.
    static const GimmickConfigSO config = Config::Load<GimmickConfigSO>("GimmickConfig").value_or(GimmickConfigSO{});
    return config;
}

void UI_Panel_RevealGimmick::Initialize() {
    _txtUnlocked = Need<UI_Text>("txtUnlocked");
    _txtGimmick = Need<UI_Text>("txtGimmick");
    _rtz = Need("RTZ");
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Panel_RevealGimmick::OnButtonClose);
}

void UI_Panel_RevealGimmick::Set() {
    if (const GimmickConfigSO::GimmickInfo* gimmick = Config().Get(Prefs::Get<PlayPrefs>().Stage.Value()))
        Set(*gimmick);
}

void UI_Panel_RevealGimmick::Set(const GimmickConfigSO::GimmickInfo& gimmick) {
    _gimmickKey = gimmick.Name;
    const LocalizationManager& locale = Main::Locale();
    _txtUnlocked->SetText(
        locale.Get("Guide", GuideArt::kUnlock, {TextArg("unlock", locale.Get("Guide", gimmick.Name))}));
    _txtGimmick->SetText(locale.Get("Guide", gimmick.Name + "Desc"));
    // The panel may be set again while a demo is up; the old one would otherwise stay beside the
    // new.
    DestroyDemo();
    const std::string demo = GuideArt::GimmickDemo(gimmick.Name);
    // A gimmick without a demo template still gets its texts.
    if (Templates::Exists(demo))
        _gimmickObject = Templates::Instantiate(demo, _rtz);
    StageAnalytics::TutorialStarted(TutorialId(_gimmickKey));
}

void UI_Panel_RevealGimmick::OnButtonClose() {
    // An empty key means that no gimmick was set, so there is no start to complete.
    if (!_gimmickKey.empty())
        StageAnalytics::TutorialCompleted(TutorialId(_gimmickKey));
    Close();
}

void UI_Panel_RevealGimmick::DestroyDemo() {
    if (Node* demo = std::exchange(_gimmickObject, nullptr))
        demo->Destroy();
}

void UI_Panel_RevealGimmick::OnDisable() {
    DestroyDemo();
    UI_Panel::OnDisable();
}

} // namespace wf
