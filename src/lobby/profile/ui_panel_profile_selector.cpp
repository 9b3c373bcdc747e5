/*
 * Drives the profile panel, with its name field and three tabs, and the page that announces a
 * newly won set. Typed text is cleaned and stored on each change, while the field itself is
 * corrected only when editing ends. The tab buttons change their own look here and leave the
 * switching of pages to UI_ProfileController. The announcement page unlocks its set in Set and
 * hands out the items once the page is closed.
 */
#include "lobby/profile/ui_panel_profile_selector.h"

#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/widgets/controls/input_field.h"
#include "lobby/lobby_art.h"
#include "lobby/profile/profile_manager.h"
#include "lobby/profile/ui_profile_controller.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/profile_prefs.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_util.h"
#include "ui/system_language.h"
#include "ui/ui_art.h"
#include "ui/widgets/ui_info_page.h"
#include "ui/widgets/ui_profile_avatar.h"

namespace wf {
namespace {

// Spaces, punctuation, accented Latin letters and full-width forms lie outside these ranges and
// are dropped.
bool IsAllowedInName(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x3040 && c <= 0x309F) || (c >= 0x30A0 && c <= 0x30FF) ||
           (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c >= 0x4E00 && c <= 0x9FFF);
}

} // namespace

std::string UI_Panel_ProfileSelector::CleanName(std::string_view name) {
    std::string clean;
    for (size_t i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        // The high bits of the first byte give the length of the UTF-8 sequence: 110 means 2
        // bytes, 1110 means 3, 11110 means 4. A stray continuation byte counts as length 1; its
        // value, 0x80 or more, is in no allowed range, so it is dropped.
        const size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 1;
        // The mask keeps the payload bits of the first byte, and each further byte adds six. For
        // EA B0 80 the length is 3 and the mask 0x0F: 0x0A, then 0x2B0, then 0xAC00, the first
        // Hangul syllable, which is kept.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool isWellFormed = i + length <= name.size();
        for (size_t k = 1; isWellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(name[i + k]);
            isWellFormed = next >> 6 == 2;
            c = c << 6 | (next & 0x3F);
        }
        if (isWellFormed && IsAllowedInName(c))
            clean.append(name.substr(i, length));
        // A broken sequence costs only its first byte, so what follows gets its own chance: in C3
        // 41 the C3 is dropped and the A kept.
        i += isWellFormed ? length : 1;
    }
    return clean;
}

void UI_Panel_ProfileSelector::Initialize() {
    _controller = Need<UI_ProfileController>("UI_ProfileController");
    _nameField = &GetNode().Need<InputField>("InputFieldProfileName");
    Need<UI_Button>("btnEditInputField")->SetEvent(this, [this] { _nameField->Focus(); });
    Need<UI_Button>("btnClose")->SetEvent(this, [this] { Close(); });
    // The handler captures this, not the button, so it reads _btnStatTab at the tap, by which time
    // the assignment is done. The other two tabs work the same way.
    _btnStatTab = &Need<UI_Button>("btnStatTab")->SetEvent(this, [this] {
        SelectTab(_btnStatTab);
        _controller->TabStatButtonSetup();
    });
    _btnAvatarTab = &Need<UI_Button>("btnAvatarTab")->SetEvent(this, [this] {
        SelectTab(_btnAvatarTab);
        _controller->TabAvatarButtonSetup();
    });
    _btnFrameTab = &Need<UI_Button>("btnFrameTab")->SetEvent(this, [this] {
        SelectTab(_btnFrameTab);
        _controller->TabFrameButtonSetup();
    });
    Prefs::Get<GuidePrefs>().SetGuide(Def::GUIDE_NAME_PROFILE, true);
}

void UI_Panel_ProfileSelector::Set() {
    _nameField->SetCharacterLimit(MAX_NAME_LENGTH);
    // Set may run again on the same panel; removing first keeps one subscription per event.
    _nameField->OnValueChanged.Remove(this);
    _nameField->OnEndEdit.Remove(this);
    _nameField->OnValueChanged.Add(this, &UI_Panel_ProfileSelector::OnNameChanged);
    _nameField->OnEndEdit.Add(this, &UI_Panel_ProfileSelector::OnNameEnded);
    _controller->Set();
    Need<UI_Text>("txtLevel")
        ->SetText(
            fmt::format("{}\n{}", Main::Locale().Get("General", UiArt::kLevel), Prefs::Get<PlayPrefs>().Stage.Value()));
    // Matches the statistics page that the controller's Set has just brought up.
    SelectTab(_btnStatTab);
    _nameField->SetTextSilently(Prefs::Get<PlayPrefs>().ProfileName());
}

// The field is left alone while the player types, so it may show characters that are not saved:
// "Bob!" is passed on as "Bob".
void UI_Panel_ProfileSelector::OnNameChanged(const std::string& text) {
    Prefs::Get<PlayPrefs>().SetProfileName(CleanName(text));
}

// Puts the stored name back in the field, so that the player sees what was really kept.
void UI_Panel_ProfileSelector::OnNameEnded(const std::string&) {
    _nameField->SetTextSilently(Prefs::Get<PlayPrefs>().ProfileName());
}

void UI_Panel_ProfileSelector::SelectTab(UI_Button* tab) {
    for (UI_Button* each : {_btnStatTab, _btnAvatarTab, _btnFrameTab})
        each->SetSprite(each == tab ? LobbyArt::kActiveTab : LobbyArt::kInactiveTab);
}

// ---- UI_Panel_GetProfile_InfoPage

void UI_Panel_GetProfile_InfoPage::Initialize() {
    _infoPage = Need<UI_InfoPage>();
    _infoPage->OnClose.Remove(this);
    _infoPage->OnClose.Add(this, &UI_Panel_GetProfile_InfoPage::OnPageClosed);
}

// ItemUtil::CollectProfileItems is not called until the page closes, so the group is remembered
// for OnPageClosed.
void UI_Panel_GetProfile_InfoPage::Set(ProfileGroup group) {
    _infoPage->SetShown(true);
    _group = group;
    const ProfileAvatarType avatar = ProfileExtensions::GetAvatarType(group);
    const ProfileFrameType frame = ProfileExtensions::GetFrameType(group);
    Need<UI_Image>("imgAvatar")->SetSprite(NameOf(avatar));
    UI_Image* imgFrame = Need<UI_Image>("imgFrame");
    if (const Sprite* sprite = Sprite::Get(NameOf(frame)))
        UI_ProfileAvatar::FitFrame(*imgFrame, *sprite);
    Need<UI_Image>("imgCat")->SetSprite(LobbyArt::ProfileCat(group));
    // Saved now: a player who leaves with the page open keeps the set.
    ProfilePrefs& prefs = Prefs::Get<ProfilePrefs>();
    prefs.UnlockPremiumAvatar(avatar);
    prefs.UnlockPremiumFrame(frame);
    Need<UI_Image>("imgTitle")->SetSprite(UiArt::kCongratulationsTitles[SystemLanguageIndex()]);
}

// The items are collected from the page's position, so this has to happen before Close.
void UI_Panel_GetProfile_InfoPage::OnPageClosed() {
    ItemUtil::CollectProfileItems(_group, _infoPage->GetNode().WorldPosition());
    Close();
}

} // namespace wf
