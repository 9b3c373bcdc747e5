/*
 * Builds a column of plates for the player's next stages and shows it in a popup that closes as a
 * label falls. UI_LobbyStageList::Set throws away the old plates and makes one for each stage
 * found from the saved one upwards. On closing, the popup hands a callback to the list, which
 * passes it on to the current stage's plate; the popup closes when that callback runs.
 */
#include "lobby/home/ui_lobby_stage_list.h"

#include "core/data/data_manager.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/resources/resource_util.h"
#include "core/stage/stage_data.h"
#include "lobby/lobby_art.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

constexpr std::array kMaterials{TMPMaterialType::Green, TMPMaterialType::Purple, TMPMaterialType::RedVelvet};
constexpr Vec2 kLabelHome{0, 37.5f};

} // namespace

// ---- UI_LobbyStageInfo

void UI_LobbyStageInfo::Initialize() {
    _imgButton = Need<UI_Image>("imgButton");
    _txtStage = Need<UI_Text>("txtStage");
}

void UI_LobbyStageInfo::Set(const StageData& stageData) {
    GetNode().SetScale(1);
    const int playerStage = Prefs::Get<PlayPrefs>().Stage.Value();
    IsCurrentStage = stageData.Index == playerStage;
    // One index picks both the difficulty's word and its material, so both tables must follow the
    // order of Difficulty.
    const auto difficulty = static_cast<size_t>(stageData.Difficulty);
    _imgButton->SetSprite(ResourceUtil::GetSpriteKeyFromStageDifficulty(stageData.Difficulty));
    // Each stage further on loses a fifth: for a player at 10, stage 12 gets 1 - 2/5 = 0.6 and
    // stage 15 gets 0. The cast comes before the division, which in integers would give 0 for
    // stages 11 to 14.
    const float opacity = IsCurrentStage ? 1 : 1 - static_cast<float>(stageData.Index - playerStage) / 5;
    _imgButton->GetNode().SetOpacity(opacity);
    _txtStage->GetNode().SetOpacity(opacity);
    _txtStage->SetShown(true);
    _txtStage->SetText(fmt::format("{}\n{}", Main::Locale().Get("General", LobbyArt::kDifficultyWords.at(difficulty)),
                                   stageData.Index));
    _txtStage->SetMaterial(kMaterials.at(difficulty));
    // Position and rotation are put back because PlayTextAnimation leaves the label fallen and
    // tilted.
    _txtStage->GetNode().SetAnchoredPosition(kLabelHome);
    _txtStage->GetNode().SetRotation(0);
}

void UI_LobbyStageInfo::PlayTextAnimation(Action onCompleted) {
    // A fall already under way is stopped first, so that two tweens never pull at the same label.
    _sequence.Kill();
    Node& label = _txtStage->GetNode();
    // Both tweens take half a second. InBack draws the label slightly upwards before it drops.
    _sequence = Tween::Sequence(this)
                    .Append(label.TweenAnchoredY(-300, 0.5f).SetEase(Ease::InBack))
                    .Join(label.TweenRotation(15, 0.5f))
                    .OnComplete(std::move(onCompleted));
}

// ---- UI_LobbyStageList

void UI_LobbyStageList::Initialize() {
    _stageInfoParent = Need("StageInfoParent");
}

void UI_LobbyStageList::Set() {
    // A plate may be gone before its handle is, hence the check.
    for (const Handle<UI_LobbyStageInfo>& info : _infoes) {
        if (info)
            Main::UI().Destroy(info.Get());
    }
    _infoes.clear();
    for (Node* child : _stageInfoParent->Children())
        child->Destroy();
    const int stage = Prefs::Get<PlayPrefs>().Stage.Value();
    for (int i = 0; i < ShowCount; ++i) {
        const StageData* data = Main::Data().GetStageData(stage + i);
        if (!data)
            continue;
        auto* info = Main::UI().CreateComponent<UI_LobbyStageInfo>(_stageInfoParent);
        info->Set(*data);
        // The place follows i, not the number of plates made: i = 0 stands at -250, i = 1 at 175
        // and i = 5 at 1875.
        info->GetNode().SetAnchoredPosition({0, static_cast<float>(i) * VerticalSpacing - 250});
        _infoes.emplace_back(info);
    }
}

void UI_LobbyStageList::PlayTextAnimation(Action onCompleted) {
    for (const Handle<UI_LobbyStageInfo>& info : _infoes) {
        if (info && info->IsCurrentStage)
            return info->PlayTextAnimation(std::move(onCompleted));
    }
    // With no current plate, as in an empty list, the callback runs at once; otherwise the popup
    // waiting for it would never close.
    if (onCompleted)
        onCompleted();
}

// ---- UI_Popup_StageList

void UI_Popup_StageList::Initialize() {
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_StageList::OnButtonClose);
}

void UI_Popup_StageList::Set() {
    _isClosing = false;
    Need<UI_LobbyStageList>()->Set();
}

// The next stage's label tumbles off its plate as the list is put away; while it is read, every plate keeps its label.
void UI_Popup_StageList::OnButtonClose() {
    // Further taps during the fall are ignored; each would start the fall over and put off the
    // closing.
    if (std::exchange(_isClosing, true))
        return;
    // The callback holds a handle rather than the bare pointer, as the popup may be destroyed
    // before the label has landed.
    Need<UI_LobbyStageList>()->PlayTextAnimation([self = Handle(this)] {
        if (self)
            self->Close();
    });
}

} // namespace wf
