// The endless reward chain on screen: the entry button with the time left in the cycle, and the page with a row of
// steps. Only the step in the first slot can be claimed, a free one with its button and a paid one by buying it; once
// claimed it shrinks away, the others move up a slot each, and the next step of the chain grows in at the end.
#pragma once

#include "engine/routine/task.h"
#include "monetize/iap/product_ids.h"
#include "shop/shop_art.h"
#include "ui/base/ui.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_screen.h"

#include <deque>
#include <string>
#include <vector>

namespace wf {

class EndlessRewardDataConfigSO;
class Particles;
class UI_EndlessContents;
class UI_EndlessReward;
class UI_IAPButton;
class UI_Image;
class UI_Text;
struct EndlessRewardItems;
struct EndlessRewardItemsConfig;

/// Children: the text "txtTimer". Hidden when the chain's data is not there.
class UI_EndlessRewardBtn final : public UI_Button {
public:
    /// By the screen that shows it: starts a new cycle's chain afresh, and writes the time left.
    void Set();

protected:
    void Initialize() override;

private:
    EndlessRewardDataConfigSO* _endlessData = nullptr;
    UI_Text* _textTimer = nullptr;
};

/// The page. Its row is built once per page object; one that its pool keeps shows the row as it was left.
class UI_Panel_EndlessReward final : public UI_Panel {
public:
    void Set() {}

protected:
    void Initialize() override;

private:
    UI_EndlessReward* _content = nullptr;
};

/// Children: the row (a UI_EndlessContents) and the text "txtTimer".
class UI_EndlessReward final : public UI {
public:
    void Set();
    /// The time left in the cycle, written once.
    void SetTimer();

protected:
    void Initialize() override;

private:
    UI_EndlessContents* _contents = nullptr;
    EndlessRewardDataConfigSO* _endlessData = nullptr;
    UI_Text* _textTimer = nullptr;
};

class UI_EndlessInstance;

/// The row of steps. Attributes: endlessInstance, the template of a step. Children: "Slots", whose children mark
/// where the steps stand, the first one the claimable slot.
class UI_EndlessContents final : public UI {
public:
    void Initialize(EndlessRewardDataConfigSO& data);
    /// After a claim: the first step goes, the others move up, and a new one comes in at the end. Ignored while
    /// they are moving.
    void GetEndlessReward();
    bool IsProcessing() const { return _isProcessing; }
    const EndlessRewardDataConfigSO& Data() const { return *_endlessData; }
    /// The steps in slot order.
    const std::deque<UI_EndlessInstance*>& Views() const { return _queue; }

protected:
    void Configure(const Attributes& attributes) override;
    void Initialize() override;
    /// A page that its pool kept, or that closed in the middle of a shift, shows the chain where it stands.
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> Shift();
    UI_EndlessInstance* CreateView(int step, int slot);
    bool ShowsTheChain() const;
    void Rebuild();

    std::string _endlessInstance{ShopArt::kEndlessStepTemplate};
    std::vector<Node*> _point;
    std::deque<UI_EndlessInstance*> _queue;
    EndlessRewardDataConfigSO* _endlessData = nullptr;
    bool _isProcessing = false;
    Task<> _shift;
};

/// One step. Children: the card "imgCard"; "imgFirstReward" and "imgSecondReward", each with a text "txtAmount";
/// "btnDim", over a step that cannot be claimed yet; "Particle", while it moves; and "UI_Claim" with the free step's
/// "btnFree" and the paid step's purchase button "btnPurchase".
class UI_EndlessInstance final : public UI {
public:
    void SetItem(int step, int slotIndex, UI_EndlessContents& row);
    void SetReward();
    Task<> SetButton();
    /// The claim, from the free button or the step's completed purchase.
    Task<> GetEndlessReward();
    /// Moves to the slot, with a shake as it lands, and takes its place there.
    void MoveNextPos(Node* slot, int slotIndex);
    /// Shrinks away, and is gone.
    void InstanceRemoveAnimation();
    Task<> InstanceAppearAnimation();
    /// "x3" for a count, "500" for coins, "60m" for the minutes of endless lives.
    static std::string ConvertValueText(const EndlessRewardItems& reward);

    int StepIndex() const { return _step; }
    int SlotIndex() const { return _slotIndex; }
    /// Resting in that slot, at that place, ready to be claimed there: nothing cut it short on the way.
    bool IsSettledAt(int slot, Vec2 position) const;
    bool IsDoingAni = false;

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const EndlessRewardItemsConfig& Step() const;
    bool IsClaimable() const { return _slotIndex == 0 && _row && !_row->IsProcessing(); }
    void Listen(bool listen);
    void OnPurchaseCompleted(const Sku& sku);
    void StopAnimations();
    Task<> MoveTo(Node* slot, int slotIndex);
    Task<> Shrink();

    UI_Image* _card = nullptr;
    UI_Image* _firstReward = nullptr;
    UI_Image* _secondReward = nullptr;
    Node* _btnDim = nullptr;
    Particles* _particle = nullptr;
    UI_Button* _btnFree = nullptr;
    UI_IAPButton* _btnPurchase = nullptr;
    UI_EndlessContents* _row = nullptr;
    int _step = -1;
    int _slotIndex = -1;
    bool _isProcessing = false;
    /// Its buttons are ready for its slot.
    bool _isButtonSet = false;
    Task<> _setButton;
    Task<> _claim;
    Task<> _motion;
};

} // namespace wf
