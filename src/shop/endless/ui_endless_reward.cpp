/*
 * Shows the endless reward chain as a row of step views and carries a claim from the press to the
 * refilled row. The row keeps its views in a queue whose front stands in the first slot. A claim
 * starts in a step, by its free button or a matching purchase, hands out the goods, pauses, and
 * asks the row to shift. The row finds the arriving step from the chain's index, so that index has
 * to move on before the shift. While the row is shifting, the steps hold back their buttons, and a
 * row cut short by closing is rebuilt on reopening.
 */
#include "shop/endless/ui_endless_reward.h"

#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/base/log.h"
#include "engine/particles/particles.h"
#include "engine/scene/attributes.h"
#include "engine/tween/tween.h"
#include "monetize/iap/iap.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "shop/endless/endless_reward_data.h"
#include "shop/endless/endless_reward_purchase.h"
#include "shop/shop_art.h"
#include "shop/widgets/ui_iap_button.h"
#include "ui/base/ui_image.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

#include <fmt/format.h>

namespace wf {
namespace {

constexpr float kShrinkSeconds = 0.2f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kMoveSeconds = 0.2f;
// As long as the move itself, so a step sets off as the one ahead arrives and begins its 0.1 s
// shake. With four steps moving, the last sets off 0.6 s into the shift and the new one is made at
// about 0.8 s.
constexpr float kMoveStagger = 0.2f;
constexpr float kLandingShakeSeconds = 0.1f;
constexpr float kLandingShake = 5;
/// Long enough for the rewards to be seen setting off before the row moves.
constexpr float kClaimPause = 0.5f;

} // namespace

// ---- The entry button

void UI_EndlessRewardBtn::Initialize() {
    UI_Button::Initialize();
    _endlessData = EndlessRewardDataConfigSO::Loaded();
    _textTimer = Need<UI_Text>("txtTimer");
    SetEvent(this, [] { Main::UI().OpenPanel<UI_Panel_EndlessReward>()->Set(); });
}

void UI_EndlessRewardBtn::Set() {
    SetShown(_endlessData != nullptr);
    if (!_endlessData)
        return;
    _endlessData->CheckAndResetEndlessReward();
    _endlessData->UpdateWeekBounds();
    _textTimer->SetText(_endlessData->GetFormattedRemainingTime("DH"));
}

// ---- The page

void UI_Panel_EndlessReward::Initialize() {
    _content = Need<UI_EndlessReward>();
    _content->Set();
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Panel_EndlessReward::Close);
}

void UI_EndlessReward::Initialize() {
    _contents = Need<UI_EndlessContents>();
    _endlessData = EndlessRewardDataConfigSO::Loaded();
    _textTimer = Need<UI_Text>("txtTimer");
}

void UI_EndlessReward::Set() {
    if (!_endlessData)
        return Log::Error("[EndlessReward] Set(): there is no EndlessRewardDataConfig.");
    _endlessData->CheckAndResetEndlessReward();
    Prefs::Get<GuidePrefs>().SetGuide(Def::GUIDE_NAME_ENDLESS, true);
    _contents->Initialize(*_endlessData);
    SetTimer();
}

void UI_EndlessReward::SetTimer() {
    _endlessData->UpdateWeekBounds();
    _textTimer->SetText(_endlessData->GetFormattedRemainingTime("DHM"));
}

// ---- The row

void UI_EndlessContents::Configure(const Attributes& attributes) {
    if (attributes.Has("endlessInstance"))
        _endlessInstance = attributes.Text("endlessInstance");
}

void UI_EndlessContents::Initialize() {
    for (Node* slot : Need("Slots")->Children())
        _point.push_back(slot);
}

// Slot 0 gets the chain's current step and slot n the one IndexAfter finds for n: an index of 4
// and three slots ask for (4, 0), (4, 1) and (4, 2). It appends, so the queue must be empty;
// Rebuild clears it first.
void UI_EndlessContents::Initialize(EndlessRewardDataConfigSO& data) {
    _endlessData = &data;
    const int index = data.ChainIndex();
    for (int slot = 0; slot < static_cast<int>(_point.size()); ++slot) {
        if (UI_EndlessInstance* view = CreateView(data.IndexAfter(index, slot), slot))
            _queue.push_back(view);
    }
}

// Gives null when the template yields no view. SetItem comes last because it starts the button
// task, which asks this row whether it is shifting.
UI_EndlessInstance* UI_EndlessContents::CreateView(int step, int slot) {
    UI_EndlessInstance* view =
        Main::UI().CreateComponentByName<UI_EndlessInstance>(_endlessInstance, &GetNode(), false);
    if (!view)
        return nullptr;
    Node& node = view->GetNode();
    node.SetScale(1);
    node.SetWorldPosition(_point[static_cast<size_t>(slot)]->WorldPosition());
    view->SetItem(step, slot, *this);
    return view;
}

// A shift cut short can leave a view missing, out of date or stranded between slots. The count is
// compared first, so the loop can index the marks by queue position.
bool UI_EndlessContents::ShowsTheChain() const {
    if (_queue.size() != _point.size())
        return false;
    const int index = _endlessData->ChainIndex();
    for (size_t slot = 0; slot < _queue.size(); ++slot) {
        const UI_EndlessInstance& view = *_queue[slot];
        if (view.StepIndex() != _endlessData->IndexAfter(index, static_cast<int>(slot)) ||
            !view.IsSettledAt(static_cast<int>(slot), _point[slot]->WorldPosition()))
            return false;
    }
    return true;
}

void UI_EndlessContents::Rebuild() {
    // A step that was shrinking away when the page closed is no longer in the queue, but still on the row.
    for (Node* child : GetNode().Children()) {
        if (child->Get<UI_EndlessInstance>())
            child->Destroy();
    }
    _queue.clear();
    Initialize(*_endlessData);
}

void UI_EndlessContents::OnEnable() {
    if (_endlessData && !_isProcessing && !ShowsTheChain())
        Rebuild();
}

void UI_EndlessContents::GetEndlessReward() {
    if (!_isProcessing && !_queue.empty())
        _shift = Shift();
}

Task<> UI_EndlessContents::Shift() {
    // Raised before any step is touched: the moving and arriving steps start button tasks that
    // wait for it to fall, so none can be claimed before the shift ends.
    _isProcessing = true;
    UI_EndlessInstance* leaving = _queue.front();
    // Out of the queue before it shrinks, since its node is destroyed when the animation ends and
    // the queue must not keep the pointer.
    _queue.pop_front();
    leaving->InstanceRemoveAnimation();

    for (size_t p = 0; p < _queue.size(); ++p) {
        _queue[p]->MoveNextPos(_point[p], static_cast<int>(p));
        co_await Seconds(kMoveStagger);
    }

    const int slot = static_cast<int>(_queue.size());
    if (slot < static_cast<int>(_point.size())) {
        // Counts from the chain's index after the claim. With five slots and the index now at 3,
        // four views remain, slot is 4 and the new step is IndexAfter(3, 4).
        const int step = _endlessData->IndexAfter(_endlessData->ChainIndex(), slot);
        if (UI_EndlessInstance* arriving = CreateView(step, slot)) {
            _queue.push_back(arriving);
            co_await arriving->InstanceAppearAnimation();
        }
    }
    _isProcessing = false;
}

void UI_EndlessContents::OnDisable() {
    // A shift cut short leaves its steps where they were: OnEnable builds the row afresh.
    _shift.Stop();
    // A stopped task never reaches its own last line, and with the flag left up OnEnable and
    // GetEndlessReward would both refuse to act.
    _isProcessing = false;
}

// ---- One step

void UI_EndlessInstance::Initialize() {
    _card = Need<UI_Image>("imgCard");
    _firstReward = Need<UI_Image>("imgFirstReward");
    _secondReward = Need<UI_Image>("imgSecondReward");
    _btnDim = Need("btnDim");
    _particle = Find<Particles>("Particle");
    Node* claim = Need("UI_Claim");
    _btnFree = &claim->Need<UI_Button>("btnFree");
    _btnPurchase = &claim->Need<UI_IAPButton>("btnPurchase");
    _btnFree->SetEvent(this, [this] { _claim = GetEndlessReward(); });
}

const EndlessRewardItemsConfig& UI_EndlessInstance::Step() const {
    return _row->Data().Step(_step);
}

void UI_EndlessInstance::SetItem(int step, int slotIndex, UI_EndlessContents& row) {
    _step = step;
    _row = &row;
    _slotIndex = slotIndex;
    // SetReward can show the second picture but never hides it, so it starts hidden.
    _secondReward->SetShown(false);
    if (_particle)
        _particle->GetNode().SetActive(false);
    SetReward();
    _setButton = SetButton();
}

void UI_EndlessInstance::SetReward() {
    _card->SetSprite(Step().IsIAP ? ShopArt::kEndlessPaidCard : ShopArt::kEndlessFreeCard);
    const std::vector<EndlessRewardItems>& items = Step().Items;
    const auto show = [](UI_Image& image, const EndlessRewardItems& reward) {
        image.SetShown(true);
        image.SetSprite(reward.RewardIcon);
        image.GetNode().Need<UI_Text>("txtAmount").SetText(ConvertValueText(reward));
    };
    show(*_firstReward, items[0]);
    if (items.size() >= 2)
        show(*_secondReward, items[1]);
}

std::string UI_EndlessInstance::ConvertValueText(const EndlessRewardItems& reward) {
    // Only the first value is read, and at() throws when a reward has no value or no type. Two or
    // more types take the count form whatever the first one is: unlimited lives plus another type,
    // with a value of 60, give "x60" and not "60m".
    const int amount = reward.RewardValue.at(0);
    if (reward.ItemType.size() >= 2)
        return fmt::format("x{}", amount);
    switch (reward.ItemType.at(0)) {
    case CollectorItemType::UnlimitedLives:
        return fmt::format("{}m", amount);
    case CollectorItemType::Currency:
        return std::to_string(amount);
    default:
        return fmt::format("x{}", amount);
    }
}

// MoveTo writes the slot index only after the landing shake, so a step stopped on its way from
// slot 2 to slot 1 still says 2 and fails here. The scale check catches one stopped while growing.
bool UI_EndlessInstance::IsSettledAt(int slot, Vec2 position) const {
    constexpr float kNear = 1;
    return _slotIndex == slot && _isButtonSet && !_isProcessing && !IsDoingAni && GetNode().Scale() == Vec2(1) &&
           glm::distance(GetNode().WorldPosition(), position) < kNear;
}

Task<> UI_EndlessInstance::SetButton() {
    const EndlessRewardItemsConfig& step = Step();
    // Stays down until the last line, so a task stopped during the wait leaves the step unsettled
    // and the row gets rebuilt.
    _isButtonSet = false;
    Listen(false);
    _btnFree->SetActive(false);
    _btnPurchase->SetActive(false);
    _btnFree->SetShown(!step.IsIAP);
    _btnPurchase->SetShown(step.IsIAP);
    if (step.IsIAP)
        _btnPurchase->Set(step.SkuID);

    // The slot is judged after this wait, when the whole row has come to rest.
    co_await Until([&] { return !_row->IsProcessing(); });

    const bool isFirst = _slotIndex == 0;
    _btnDim->SetActive(!isFirst);
    if (step.IsIAP) {
        _btnPurchase->SetActive(isFirst);
        Listen(isFirst);
    } else {
        _btnFree->SetActive(isFirst);
        if (UI_Text* label = _btnFree->ContextText())
            label->SetText(Main::Locale().Get("General", ShopArt::kFree));
    }
    _isButtonSet = true;
}

void UI_EndlessInstance::Listen(bool listen) {
    if (listen)
        IAPCallback::OnPurchaseCompleted.Add(this, &UI_EndlessInstance::OnPurchaseCompleted);
    else
        IAPCallback::OnPurchaseCompleted.Remove(this);
}

void UI_EndlessInstance::OnPurchaseCompleted(const Sku& sku) {
    if (sku == Step().SkuID)
        _claim = GetEndlessReward();
}

Task<> UI_EndlessInstance::GetEndlessReward() {
    if (_isProcessing || IsDoingAni || !IsClaimable())
        co_return;
    _isProcessing = true;
    const Vec2 from = GetNode().WorldPosition();
    if (Step().IsIAP) {
        EndlessRewardPurchase::Claim(_row->Data(), Step().SkuID, from);
    } else {
        EndlessRewardPurchase::Grant(_row->Data(), _step, from);
        // The goods on the disk before the chain moves on, so that a kill between the two costs no reward.
        Prefs::SaveAll();
        _row->Data().Advance();
    }
    // Closes off both routes to a second claim during the pause.
    Listen(false);
    _btnFree->SetActive(false);
    _btnPurchase->SetActive(false);

    // If the page closes in this pause, OnDisable stops the task and the row does not shift. Once
    // the chain has advanced, the front view no longer matches its index, so the row's OnEnable
    // rebuilds it.
    co_await Seconds(kClaimPause);
    _row->GetEndlessReward();
    _isProcessing = false;
}

void UI_EndlessInstance::MoveNextPos(Node* slot, int slotIndex) {
    if (_particle && slot && GetNode().IsActiveInHierarchy())
        _motion = MoveTo(slot, slotIndex);
}

Task<> UI_EndlessInstance::MoveTo(Node* slot, int slotIndex) {
    IsDoingAni = true;
    _particle->GetNode().SetActive(true);
    _particle->Play();
    co_await GetNode().TweenMove(slot->WorldPosition(), kMoveSeconds, Space::World);
    co_await GetNode().TweenShakePosition(Vec2(kLandingShake), kLandingShakeSeconds);
    _particle->GetNode().SetActive(false);
    // Written before SetButton runs, which decides from it whether this step is now the claimable
    // one.
    _slotIndex = slotIndex;
    _setButton = SetButton();
    IsDoingAni = false;
}

void UI_EndlessInstance::InstanceRemoveAnimation() {
    _motion = Shrink();
}

Task<> UI_EndlessInstance::Shrink() {
    IsDoingAni = true;
    co_await GetNode().TweenScale(0, kShrinkSeconds).SetEase(Ease::OutQuad);
    IsDoingAni = false;
    GetNode().Destroy();
}

Task<> UI_EndlessInstance::InstanceAppearAnimation() {
    IsDoingAni = true;
    GetNode().SetScale(0);
    co_await GetNode().TweenScale(1, kGrowSeconds).SetEase(Ease::OutQuad);
    IsDoingAni = false;
}

void UI_EndlessInstance::OnEnable() {
    // Takes up the listening that OnDisable dropped. If the buttons were never finished, there is
    // nothing to resume.
    if (_row && _isButtonSet && _slotIndex == 0 && Step().IsIAP)
        Listen(true);
}

void UI_EndlessInstance::OnDisable() {
    Listen(false);
    StopAnimations();
}

void UI_EndlessInstance::StopAnimations() {
    // The tasks stop first, then their flags are cleared by hand, since none will reach its own
    // reset. With IsDoingAni down, a half-done move shows only in the slot index, scale or
    // position, which IsSettledAt compares.
    _setButton.Stop();
    _claim.Stop();
    _motion.Stop();
    _isProcessing = false;
    IsDoingAni = false;
    GetNode().KillTweens();
    if (_particle) {
        _particle->GetNode().KillTweens();
        _particle->Stop();
    }
}

} // namespace wf
