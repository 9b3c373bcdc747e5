// The exclusive packs, each sold only in a recurring window: the weekend pack on weekends, the one-choice pack and the
// travel deal from Friday to Monday, the meow chef's pack once in each of the meow chef's cycles. Each popup offers
// several products; the first one bought closes the window for the pack, and grants that product's rewards, which the
// pack's table (assets/config/Package) lists. The travel deal offers one product at a time, by the player's tier, in
// one of four weekly looks.
//
// Each pack has a lobby icon on the right side bar that shows while its window is open and nothing was bought in it.
#pragma once

#include "core/enums/content_enums.h"
#include "core/enums/reward_enums.h"
#include "engine/routine/task.h"
#include "engine/tween/tween.h"
#include "monetize/iap/product_ids.h"
#include "shop/offers/offer_icons.h"
#include "ui/screens/ui_screen.h"

#include <vector>

namespace wf {

class UI_CollectorItem;
class UI_IAPButton;
class UI_Image;
class UI_OFF;
class UI_RemainTime;
class UI_Text;

/// What the four popups share: every purchase button of the template sells its own product, and a purchase of one of
/// them records the window, grants the product's rewards and closes the popup a frame later.
class UI_Popup_ExclusivePack : public UI_Popup {
public:
    void Set();

protected:
    /// `guide` is marked seen at every opening; the meow chef's pack has none.
    UI_Popup_ExclusivePack(PackageType type, std::string_view guide) : _type(type), _guide(guide) {}

    void Initialize() override;
    void OnOpenComplete() override;
    void OnDisable() override;

    /// Sets up the buttons for this opening: each with its own product.
    virtual void SetButtons();
    /// Writes the time left, once an opening: it does not count down.
    virtual void WriteTime() = 0;
    /// What the member does after the shared steps.
    virtual void OnSet() {}
    /// Whether a completed purchase of this product is the pack's.
    virtual bool Sells(const Sku& sku) const;

    PackageType Type() const { return _type; }
    const std::vector<UI_IAPButton*>& Buttons() const { return _buttons; }

private:
    void OnPurchaseCompleted(const Sku& sku, Vec2 position);

    PackageType _type;
    std::string_view _guide;
    std::vector<UI_IAPButton*> _buttons;
};

/// Children: the text "txtRemainTime", hours:minutes:seconds to Monday 08:00.
class UI_Popup_PurchaseWeekendPack final : public UI_Popup_ExclusivePack {
public:
    UI_Popup_PurchaseWeekendPack() : UI_Popup_ExclusivePack(PackageType::Weekend, "WeekendPack") {}

protected:
    void WriteTime() override;
};

/// Three products and the lot of them. Once it is open, its "Products" drop onto the table one after another, the
/// "Stickers" are stamped on them, and the buy-all button pops up; meanwhile "imgBgDraw" is drawn in.
class UI_Popup_PurchaseOneChoicePack final : public UI_Popup_ExclusivePack {
public:
    UI_Popup_PurchaseOneChoicePack() : UI_Popup_ExclusivePack(PackageType::OneChoice, "OneChoicePack") {}

protected:
    void Initialize() override;
    void OnOpenComplete() override;
    void OnDisable() override;
    void WriteTime() override;
    void OnSet() override;

private:
    void PrepareAnimation();
    void PlayBgDrawAnimation();
    void PlayOpenSequence();

    Node* _buttonsGroup = nullptr;
    std::vector<Node*> _products;
    std::vector<Vec2> _productPositions;
    std::vector<Node*> _stickers;
    Node* _btnBuyAll = nullptr;
    UI_Image* _imgBgDraw = nullptr;
    Tween _draw;
    Tween _sequence;
};

/// One product, the tier's, shown as six rewards in a fixed order, with its discount and this week's look.
class UI_Popup_PurchaseTravelDealPack final : public UI_Popup_ExclusivePack {
public:
    /// The discount shown at each tier. Tier 5 shows more than tier 4.
    static constexpr int DISCOUNT_RATES[] = {90, 75, 75, 50, 35, 45, 30};
    static constexpr CollectorItemType COLLECTOR_ITEM_ORDER[] = {
        CollectorItemType::Currency, CollectorItemType::Clock, CollectorItemType::Balloon,
        CollectorItemType::Rocket,   CollectorItemType::Churu, CollectorItemType::UnlimitedLives};

    UI_Popup_PurchaseTravelDealPack() : UI_Popup_ExclusivePack(PackageType::TravelDeal, "TravelDeal") {}

protected:
    void Initialize() override;
    void SetButtons() override;
    void WriteTime() override;
    void OnSet() override;

private:
    void ApplyWeeklyVariantSprites();
    void ApplyRewardItems();
    void ApplyDiscountRate();

    UI_Image* _background = nullptr;
    UI_Image* _productField = nullptr;
    UI_Image* _imgTitle = nullptr;
    UI_Text* _txtTitle = nullptr;
    UI_RemainTime* _remainTime = nullptr;
    std::vector<UI_CollectorItem*> _rewards;
    UI_OFF* _off = nullptr;
};

/// Plates of food that drop onto the table as it opens, and two bubbles that tell what the first two products hold.
class UI_Popup_PurchaseMeowChefPack final : public UI_Popup_ExclusivePack {
public:
    UI_Popup_PurchaseMeowChefPack() : UI_Popup_ExclusivePack(PackageType::MeowChef, {}) {}

protected:
    void Initialize() override;
    void OnBeforeOpen() override { Set(); }
    void OnOpenComplete() override;
    void OnDisable() override;
    void WriteTime() override;
    void OnSet() override;
    bool Sells(const Sku& sku) const override;

private:
    struct Plate {
        Node* plate;
        Node* food;
        Vec2 base;
    };
    void PrepareAnimation();
    void PlayOpenSequence();
    void StopAnimation();
    Task<> Bounce(Handle<Node> food);
    void ShowContents(Node& button, std::vector<CollectorItem> items);

    std::vector<Plate> _plates;
    Node* _plateStack = nullptr;
    Vec2 _plateStackBase{0};
    Node* _buttonsGroup = nullptr;
    Tween _sequence;
    std::vector<Task<>> _bounces;
};

// ---- Their lobby icons, each opening its popup.

class UI_PurchaseWeekendPackIcon final : public UI_OfferIcon {
public:
    bool ShouldShow() const override;

private:
    void Open() override;
};

class UI_PurchaseOneChoicePackIcon final : public UI_OfferIcon {
public:
    bool ShouldShow() const override;

private:
    void Open() override;
};

/// Shows this week's look.
class UI_PurchaseTravelDealPackIcon final : public UI_OfferIcon {
public:
    void Set() override;
    bool ShouldShow() const override;

private:
    void Open() override;
};

class UI_PurchaseMeowChefPackIcon final : public UI_OfferIcon {
public:
    bool ShouldShow() const override;

private:
    void Open() override;
};

} // namespace wf
