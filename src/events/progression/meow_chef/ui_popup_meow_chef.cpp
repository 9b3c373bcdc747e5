/*
 * Fills and wires the dialogs and the lobby icon around the chef's kitchen, reading the manager
 * when they are set or shown. A tap on the icon leads straight to the panel while the player takes
 * part, and otherwise to the popup, whose continue button either starts the event or dismisses one
 * that is over. Initialize finds the template's nodes and wires the buttons, so it has to run
 * before Set, which uses those nodes.
 */
#include "events/progression/meow_chef/ui_popup_meow_chef.h"

#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "engine/scene/attributes.h"
#include "engine/widgets/controls/scroll_view.h"
#include "events/progression/meow_chef/meow_chef_manager.h"
#include "events/progression/meow_chef/ui_panel_meow_chef.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "ui/base/ui_text.h"
#include "ui/concept/concept_widgets.h"
#include "ui/rewards/ui_collector_item.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_remain_time.h"

namespace wf {
namespace {

MeowChefManager& Chef() {
    return Main::MeowChef();
}

std::string General(std::string_view key) {
    return Main::Locale().Get("General", key);
}

} // namespace

// ---- UI_Popup_MeowChef

void UI_Popup_MeowChef::Configure(const Attributes& attributes) {
    UI_Popup::Configure(attributes);
    for (const std::string_view name : SplitWords(attributes.Text("backgrounds")))
        _backgroundSprites.emplace_back(name);
}

void UI_Popup_MeowChef::Initialize() {
    _imgBackground = Need<UI_Image>("imgBackground");
    _txtTitle = Need<UI_Text>("txtTitle");
    _txtDesc = Need<UI_Text>("txtDesc");
    _remainTime = Find<UI_RemainTime>();
    Need<UI_Button>("btnContinue")->SetEvent(this, &UI_Popup_MeowChef::OnContinue);
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_MeowChef::Close);
}

void UI_Popup_MeowChef::Set() {
    if (_remainTime)
        _remainTime->Set(Chef().GetRemainTimeText());
    // Mode 0 is the start and mode 1 the end. With fewer than two names in the template, or a
    // sprite that is not found, the image keeps the one it has; the size test also keeps the index
    // within the list.
    if (const size_t mode = _isEndMode ? 1 : 0; _backgroundSprites.size() >= 2) {
        if (const Sprite* background = Main::Resource().TryGet<Sprite>(_backgroundSprites[mode]))
            _imgBackground->SetSprite(background);
    }
    _txtTitle->SetText(General("MeowChef"));
    _txtDesc->SetText(General(_isEndMode ? "MeowChefDesc02" : "MeowChefDesc01"));
}

void UI_Popup_MeowChef::OnRelease() {
    _isEndMode = false;
    UI_Popup::OnRelease();
}

void UI_Popup_MeowChef::OnContinue() {
    // At the end nothing is started and no panel opens: the event is dismissed and the popup
    // closes.
    if (_isEndMode) {
        Chef().DismissEnd();
        Close();
        return;
    }
    Chef().StartEvent();
    Prefs::Get<GuidePrefs>().SetGuide(Def::GUIDE_NAME_MEOWCHEF, true);
    // The panel is opened before this popup goes, because CloseSilently is handed the panel. It
    // may be null, and then only Set is skipped.
    UI_Panel_MeowChef* panel = Main::UI().OpenPanel<UI_Panel_MeowChef>();
    if (panel)
        panel->Set();
    CloseSilently(panel);
}

// ---- UI_MeowChef_Item

void UI_MeowChef_Item::Initialize() {
    UI_RewardStep::Initialize();
    _rewardField = Need("RewardField");
}

void UI_MeowChef_Item::Set(int stage, int current, int total,
                           const std::optional<std::vector<CollectorItem>>& rewards) {
    SetStep(stage, current, total, {.row = "Reward_Pink_BG", .level = "Reward_Level_Pink"});
    // A row can be set more than once, so the icons of an earlier call go first; otherwise the
    // rewards would pile up.
    for (UI_CollectorItem* icon : _rewardField->FindAll<UI_CollectorItem>())
        Main::UI().Destroy(icon);
    // A stage without rewards counts as an empty list and leaves the field bare. Entries with an
    // amount of 0 get no icon.
    for (const CollectorItem& item : rewards.value_or(std::vector<CollectorItem>{})) {
        if (item.Amount == 0)
            continue;
        if (UI_CollectorItem* icon = Main::UI().CreateComponent<UI_CollectorItem>(_rewardField)) {
            icon->Set(item);
            icon->SetAspectRatio(AspectFitter::Mode::WidthFromHeight);
        }
    }
}

// ---- UI_Popup_MeowChef_Reward

void UI_Popup_MeowChef_Reward::Initialize() {
    // The dialog's frame has a "Content" of its own, around the list.
    _scrollView = GetNode().Find<ScrollView>();
    _content = _scrollView ? &_scrollView->GetNode().Need("Content") : Need("Content");
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_MeowChef_Reward::OnClose);
}

// Rebuilds the list from the last stage down, so with 5 stages, stage 4 is child 0 and stage 0 is
// child 4; CentreLastCleared relies on that order. The total is at least 1, and the current stage
// never exceeds it: a completed chef passes the total itself, one past the last index.
void UI_Popup_MeowChef_Reward::Set() {
    const MeowChefConfigSO* config = Chef().Config();
    if (!config)
        return;
    Main::UI().DestroyChildren(*_content);
    const int total = std::max<int>(config->TotalStages, 1);
    const int current = Chef().IsCompleted() ? total : std::min<int>(Chef().CurrentStageIndex(), total);
    for (int stage = total - 1; stage >= 0; --stage) {
        if (UI_MeowChef_Item* row = Main::UI().CreateComponent<UI_MeowChef_Item>(_content))
            row->Set(stage, current, total, Chef().GetStageReward(static_cast<uint8_t>(stage)));
    }
    // A centring still waiting from an earlier call is stopped first, so that two of them never
    // move the same list.
    _centre.Stop();
    _centre = CentreLastCleared();
}

// Moves the content so that the row of the stage cleared last stands in the middle of the
// viewport. It waits a frame and rebuilds the layout before measuring, since rows just created do
// not have their final places yet.
Task<> UI_Popup_MeowChef_Reward::CentreLastCleared() {
    co_await NextFrame();
    const MeowChefConfigSO* config = Chef().Config();
    Node* viewport = _content->Parent();
    if (!_scrollView || !viewport || !config)
        co_return;
    Layout::Rebuild(_scrollView->GetNode());
    const int total = std::max<int>(config->TotalStages, 1);
    // Turns a stage into its child index, counted from the top: with 5 stages and stage 1 cleared
    // last, 4 - 1 gives child 3. An index of -1 would give 5, past the last child, and the list
    // then stays where it is.
    const int index = (total - 1) - std::min<int>(Chef().LastClearedStageIndex(), total - 1);
    if (index < 0 || index >= _content->ChildCount())
        co_return;
    Node& row = _content->Child(index);
    // Both centres are taken in the viewport's space, so their difference is the distance to move.
    // With the row at y -300 and the viewport's centre at -100, the content goes up by 200; x is
    // left alone.
    const Vec2 rowCentre = viewport->WorldToLocal(row.LocalToWorld(row.LocalRect().Center()));
    const Vec2 viewportCentre = viewport->LocalRect().Center();
    const Vec2 position = _content->AnchoredPosition();
    _content->SetAnchoredPosition({position.x, position.y + (viewportCentre.y - rowCentre.y)});
}

void UI_Popup_MeowChef_Reward::OnClose() {
    // The callback is optional and runs before the dialog closes.
    if (OnClaimed)
        OnClaimed();
    Close();
}

// ---- UI_Popup_MeowChef_ExitConfirm

void UI_Popup_MeowChef_ExitConfirm::Initialize() {
    _remainTime = Need<UI_RemainTime>("UI_RemainTime");
    _txtRemainElixir = Need<UI_Text>("txtRemainElixir");
    Need<UI_Button>("btnStay")->SetEvent(this, &UI_Popup_MeowChef_ExitConfirm::Close);
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_MeowChef_ExitConfirm::Close);
    Need<UI_Button>("btnQuit")->SetEvent(this, &UI_Popup_MeowChef_ExitConfirm::OnQuit);
}

// Clears the leave callback, so the caller has to assign OnConfirmLeave after Set, not before.
// That way a callback from an earlier opening cannot run for this one.
void UI_Popup_MeowChef_ExitConfirm::Set() {
    OnConfirmLeave = nullptr;
    _remainTime->Set(Chef().GetRemainTimeText());
    _txtRemainElixir->SetText(Chef().Elixir());
}

void UI_Popup_MeowChef_ExitConfirm::OnQuit() {
    Chef().DiscardRemainingElixir();
    Chef().DismissEnd();
    // The callback is moved out before it is called, so it runs at most once and the member is
    // already null while it runs. The elixir is discarded and the end dismissed by then, so the
    // callback finds the event put away.
    if (const Action leave = std::exchange(OnConfirmLeave, nullptr))
        leave();
    Close();
}

// ---- UI_Popup_MeowChef_NoElixir

void UI_Popup_MeowChef_NoElixir::Initialize() {
    Need<UI_Button>("btnOk")->SetEvent(this, &UI_Popup_MeowChef_NoElixir::Close);
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_MeowChef_NoElixir::Close);
}

void UI_Popup_MeowChef_NoElixir::Set() {
    Need<UI_Text>("txtTitle")->SetText(General("MeowChefNoElixirTitle"));
    Need<UI_Text>("txtDesc")->SetText(General("MeowChefNoElixirDesc"));
}

// ---- UI_MeowChefIcon

void UI_MeowChefIcon::Initialize() {
    UI_Button::Initialize();
    _txtRemainTime = Need<UI_Text>("txtRemainTime");
    SetEvent(this, &UI_MeowChefIcon::OnTap);
}

int UI_MeowChefIcon::GetUnlockLevel() const {
    return Def::LEVEL_MEOWCHEF_REVEAL;
}

bool UI_MeowChefIcon::ShouldShow() const {
    return Chef().ShouldShowInLobby();
}

void UI_MeowChefIcon::Set() {
    UI_ConceptSprite::ApplyAll(GetNode());
    ShowRemainTime();
}

void UI_MeowChefIcon::OnUpdate() {
    ShowRemainTime();
}

void UI_MeowChefIcon::ShowRemainTime() {
    // A completed chef shows the finished text even if time is left. This runs from Set and again
    // from OnUpdate, so the text also changes when the chef is completed while the icon is shown.
    if (!_isLocked)
        _txtRemainTime->SetText(Chef().IsCompleted() ? General("Finished") : Chef().GetRemainTimeText());
}

void UI_MeowChefIcon::SetLocked(bool) {
    SetShown(false);
}

void UI_MeowChefIcon::OnTap() {
    if (!_isLocked)
        OpenChef();
}

// An event that is over without elixir goes to the popup even if the player took part, and so does
// one not yet joined; the two differ only in the mode. SetEndMode comes first because Set picks
// the text and background by it.
void UI_MeowChefIcon::OpenChef() {
    if (Chef().HasParticipated() && !Chef().IsEndedNoElixir()) {
        if (UI_Panel_MeowChef* panel = Main::UI().OpenPanel<UI_Panel_MeowChef>())
            panel->Set();
        return;
    }
    if (UI_Popup_MeowChef* popup = Main::UI().OpenPopup<UI_Popup_MeowChef>()) {
        popup->SetEndMode(Chef().IsEndedNoElixir());
        popup->Set();
    }
}

} // namespace wf
