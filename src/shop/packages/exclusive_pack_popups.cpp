/*
 * Runs the four exclusive pack popups and their lobby icons. The shared Set listens for purchases
 * and then calls three hooks in order, SetButtons, WriteTime and OnSet, which each pack fills in
 * its own way. A purchase that Sells accepts is recorded and paid out, and the popup then closes.
 * The two animated packs work in stages: Initialize remembers where the pieces rest, OnSet moves
 * them to their starting poses, and OnOpenComplete plays them back to rest. Windows, tiers and
 * weekly variants come from the package manager.
 */
#include "shop/packages/exclusive_pack_popups.h"

#include "engine/base/random.h"
#include "engine/tween/tween.h"

#include "core/data/package_data.h"
#include "core/main.h"
#include "core/resources/tmp_material.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "shop/offers/ui_popup_offer.h"
#include "shop/packages/package_manager.h"
#include "shop/widgets/ui_iap_button.h"
#include "shop/widgets/ui_iap_labels.h"
#include "ui/base/ui_image.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_util.h"
#include "ui/rewards/ui_collector_item.h"
#include "ui/rewards/ui_message_box.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_remain_time.h"

#include <fmt/format.h>

namespace wf {
namespace {

PackageManager& Package() {
    return Main::Package();
}

/// Makes a group of buttons see-through and deaf to the pointer, or brings it back.
void SetGroupLive(Node& group, bool isLive) {
    // Opacity is left alone here; the callers set it to 0 and fade it in themselves.
    group.SetInteractable(isLive);
    group.SetBlocksPointer(isLive);
}

} // namespace

// ---- What the four share

void UI_Popup_ExclusivePack::Initialize() {
    _buttons = GetNode().FindAll<UI_IAPButton>();
}

void UI_Popup_ExclusivePack::Set() {
    if (!_guide.empty()) {
        GuidePrefs& guides = Prefs::Get<GuidePrefs>();
        // Written only the first time, so later openings leave the record untouched.
        if (!guides.GetGuide(_guide))
            guides.SetGuide(_guide, true);
    }
    // Keyed by this popup, so a second opening does not listen twice.
    UI_IAPButton::OnPurchaseComplete.Add(this, &UI_Popup_ExclusivePack::OnPurchaseCompleted);
    // The order is fixed: by the time OnSet runs, the buttons and the time are already in place.
    SetButtons();
    WriteTime();
    OnSet();
}

void UI_Popup_ExclusivePack::SetButtons() {
    for (UI_IAPButton* button : _buttons)
        button->Set();
}

void UI_Popup_ExclusivePack::OnOpenComplete() {
    // The close button gets its handler only now, once the popup has come in. An override that
    // leaves out this base call leaves the button without one.
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_ExclusivePack::Close);
}

void UI_Popup_ExclusivePack::OnDisable() {
    UI_IAPButton::OnPurchaseComplete.Remove(this);
    UI_Popup::OnDisable();
}

bool UI_Popup_ExclusivePack::Sells(const Sku& sku) const {
    // A negative index means that the product is not in this pack's table.
    return Package().GetExclusiveIndexBySku(_type, sku) >= 0;
}

// The first product bought closes the window for the pack: it is granted, and the popup goes a frame later, once the
// lobby has taken the pack's icon away.
void UI_Popup_ExclusivePack::OnPurchaseCompleted(const Sku& sku, Vec2 position) {
    if (!IsShown() || IsClosing() || !Sells(sku))
        return;
    // The purchase is recorded before the closing task is started. That task has the lobby decide
    // its icons afresh, and their ShouldShow asks whether the pack was bought.
    PackageManager& package = Package();
    package.MarkPurchaseHandled(sku);
    package.RecordCyclePurchase(_type);
    const ExclusivePackDataSO* pack = package.GetExclusivePackData(_type);
    // An override of Sells may accept a product by its button instead of the table, so the index
    // is tested again before it is used on Products.
    if (const int index = package.GetExclusiveIndexBySku(_type, sku); pack && index >= 0) {
        for (const CollectorItem& reward : pack->Products[static_cast<size_t>(index)].Rewards)
            ItemUtil::SaveWithItemsData({reward.Type, reward.Amount}, position);
    }
    CloseAfterPurchase(this).OwnedBy(this);
}

// ---- Weekend

void UI_Popup_PurchaseWeekendPack::WriteTime() {
    if (UI_Text* label = Find<UI_Text>("txtRemainTime"))
        label->SetText(Package().GetWeekendRemainingTimeText());
}

// ---- One choice

void UI_Popup_PurchaseOneChoicePack::Initialize() {
    UI_Popup_ExclusivePack::Initialize();
    _buttonsGroup = Need("Buttons");
    // Resting places are read once, before any animation moves the cards. Read at each opening
    // instead, they could include the 80 of offset from the last one. Both vectors share one
    // index.
    for (Node* product : Need("Products")->Children()) {
        _products.push_back(product);
        _productPositions.push_back(product->AnchoredPosition());
    }
    _stickers = Need("Stickers")->Children();
    _btnBuyAll = Need("btnBuyAll");
    _imgBgDraw = Need<UI_Image>("imgBgDraw");
}

void UI_Popup_PurchaseOneChoicePack::WriteTime() {
    if (UI_RemainTime* label = Find<UI_RemainTime>())
        label->Set(Package().GetOneChoiceRemainingTimeText());
}

void UI_Popup_PurchaseOneChoicePack::OnSet() {
    // The poses come first, since they set the fill to 0. The drawing then starts at once, while
    // cards, stickers and buttons wait for OnOpenComplete.
    PrepareAnimation();
    PlayBgDrawAnimation();
}

void UI_Popup_PurchaseOneChoicePack::OnOpenComplete() {
    UI_Popup_ExclusivePack::OnOpenComplete();
    PlayOpenSequence();
}

void UI_Popup_PurchaseOneChoicePack::OnDisable() {
    _draw.Kill();
    _sequence.Kill();
    UI_Popup_ExclusivePack::OnDisable();
}

void UI_Popup_PurchaseOneChoicePack::PrepareAnimation() {
    constexpr float PRODUCT_DROP_OFFSET = 80;
    _imgBgDraw->SetFill(0);
    for (size_t i = 0; i < _products.size(); ++i) {
        // The punches started when a card or sticker lands are tweens of the node itself, not
        // inserted in the sequence, so they are stopped here node by node.
        _products[i]->KillTweens();
        _products[i]->SetScale(0);
        // A card that rests at y -40 starts at y 40.
        _products[i]->SetAnchoredPosition(_productPositions[i] + Vec2(0, PRODUCT_DROP_OFFSET));
    }
    for (Node* sticker : _stickers) {
        sticker->KillTweens();
        sticker->SetScale(0);
    }
    _btnBuyAll->KillTweens();
    _btnBuyAll->SetScale(0);
    _buttonsGroup->SetOpacity(0);
    // The buttons stay deaf until the opening sequence completes, so nothing can be bought through
    // them while they are unseen.
    SetGroupLive(*_buttonsGroup, false);
}

// The table's drawing is sketched in from one side to the other.
void UI_Popup_PurchaseOneChoicePack::PlayBgDrawAnimation() {
    constexpr float DRAW_DURATION = 2.0f;
    // An earlier drawing still running would write the same fill as the new one.
    _draw.Kill();
    _draw = Tween::Value(_imgBgDraw, 0.0f, 1.0f, DRAW_DURATION,
                         [image = Handle<UI_Image>(_imgBgDraw)](float fill) {
                             if (image)
                                 image->SetFill(fill);
                         })
                .SetEase(Ease::InOutSine)
                .SetUnscaled();
}

void UI_Popup_PurchaseOneChoicePack::PlayOpenSequence() {
    constexpr float PRODUCT_DELAY = 0.25f;
    constexpr float PRODUCT_INTERVAL = 0.25f;
    constexpr float PRODUCT_DROP_DURATION = 0.25f;
    constexpr float STICKER_DELAY = 1.2f;
    constexpr float STICKER_INTERVAL = 0.08f;
    constexpr float STICKER_INITIAL_SCALE = 2.5f;
    constexpr float STICKER_STAMP_DURATION = 0.15f;
    constexpr float BUYALL_DELAY = 1.4f;
    constexpr float BUYALL_DURATION = 0.3f;
    // The times below are absolute, not derived from each other. Three cards start at 0.25, 0.5
    // and 0.75 and have landed by 1.0, before the first sticker at 1.2; a fourth would land at
    // 1.25. Buy-all runs from 1.4 to 1.7. A change in the number of cards means checking these
    // delays.
    _sequence.Kill();
    _sequence = Tween::Sequence(this).SetUnscaled();
    for (size_t i = 0; i < _products.size(); ++i) {
        Node* card = _products[i];
        const float at = PRODUCT_DELAY + PRODUCT_INTERVAL * static_cast<float>(i);
        const float punch = Random::Effects().Range(-8.0f, 8.0f);
        _sequence.Insert(at, card->TweenScale(1, PRODUCT_DROP_DURATION).SetEase(Ease::OutBack));
        // Card and punch are captured by value, because the tilt starts on landing, long after
        // this loop has ended.
        _sequence.Insert(at, card->TweenAnchored(_productPositions[i], PRODUCT_DROP_DURATION)
                                 .SetEase(Ease::OutQuad)
                                 .OnComplete([card, punch] { card->TweenPunchRotation(punch, 0.2f, 6, 0.5f); }));
    }
    for (size_t i = 0; i < _stickers.size(); ++i) {
        Node* sticker = _stickers[i];
        const float at = STICKER_DELAY + STICKER_INTERVAL * static_cast<float>(i);
        // Until its turn a sticker stays at scale 0. It then jumps to 2.5, and the tween inserted
        // for the same moment presses it down to 1.
        _sequence.InsertCallback(at, [sticker] { sticker->SetScale(STICKER_INITIAL_SCALE); });
        _sequence.Insert(at,
                         sticker->TweenScale(1, STICKER_STAMP_DURATION).SetEase(Ease::OutExpo).OnComplete([sticker] {
                             sticker->TweenPunchScale(Vec2(0.15f), 0.25f, 8, 0.5f);
                         }));
    }
    _sequence.Insert(BUYALL_DELAY, _btnBuyAll->TweenScale(1, BUYALL_DURATION).SetEase(Ease::OutBack, 1.5f));
    _sequence.Insert(BUYALL_DELAY, _buttonsGroup->TweenOpacity(1, BUYALL_DURATION).SetEase(Ease::OutQuad));
    // Completion waits for the longest part. Seven stickers would start their last stamp at 1.68
    // and end it at 1.83, after the buttons have faded in at 1.7.
    _sequence.OnComplete([group = _buttonsGroup] { SetGroupLive(*group, true); });
}

// ---- Travel deal

void UI_Popup_PurchaseTravelDealPack::Initialize() {
    UI_Popup_ExclusivePack::Initialize();
    // These parts are looked up with Find and may be null, so each use below tests for that.
    _background = Find<UI_Image>("Background");
    _productField = Find<UI_Image>("ProductField");
    _imgTitle = Find<UI_Image>("imgTitle");
    _txtTitle = Find<UI_Text>("txtTitle");
    _remainTime = Find<UI_RemainTime>();
    _rewards = GetNode().FindAll<UI_CollectorItem>();
    _off = Find<UI_OFF>();
}

// Its one button sells the tier's product.
void UI_Popup_PurchaseTravelDealPack::SetButtons() {
    // Replaces the shared setup, because the product depends on the player's tier at this opening.
    // With no current SKU the button is left as it was.
    const Sku sku = Package().GetTravelDealCurrentSku();
    if (!Buttons().empty() && !sku.Value().empty())
        Buttons().front()->Set(sku);
}

void UI_Popup_PurchaseTravelDealPack::WriteTime() {
    if (_remainTime)
        _remainTime->Set(Package().GetTravelDealRemainingTimeText());
}

void UI_Popup_PurchaseTravelDealPack::OnSet() {
    ApplyWeeklyVariantSprites();
    ApplyRewardItems();
    ApplyDiscountRate();
}

void UI_Popup_PurchaseTravelDealPack::ApplyWeeklyVariantSprites() {
    // In order of variant: 1 is Blue and 4 is Brown. It needs an entry for each of the
    // kTravelDealVariants.
    static constexpr TMPMaterialType VARIANT_TMP_MATERIALS[] = {TMPMaterialType::Blue, TMPMaterialType::Purple,
                                                                TMPMaterialType::RedVelvet, TMPMaterialType::Brown};
    const int variant = Package().GetTravelDealVariantIndex();
    const auto show = [variant](UI_Image* image, std::string_view key) {
        // The variant is padded to two digits: 3 gives "TravelDeal_Board03".
        if (image)
            image->SetSprite(fmt::format("{}{:02}", key, variant));
    };
    show(_background, "TravelDeal_Board");
    show(_productField, "TravelDeal_item");
    show(_imgTitle, "TravelDeal_title");
    // Variants count from 1 and the array from 0, so a variant of 0 would read before its start.
    if (variant < 1 || variant > PackageManager::kTravelDealVariants)
        return;
    const TMPMaterialType material = VARIANT_TMP_MATERIALS[variant - 1];
    if (_remainTime)
        _remainTime->SetMaterial(material);
    if (_txtTitle)
        _txtTitle->SetMaterial(material);
}

// Six rewards in a fixed order, each as much as the tier's product holds of it; one it does not hold shows nothing.
void UI_Popup_PurchaseTravelDealPack::ApplyRewardItems() {
    const ExclusivePackDataSO* pack = Package().GetExclusivePackData(PackageType::TravelDeal);
    const int tier = Package().GetTravelDealCurrentTier();
    // With no table, no slots or a tier past the last product, the slots keep what they showed.
    if (_rewards.empty() || !pack || tier >= static_cast<int>(pack->Products.size()))
        return;
    const std::vector<CollectorItem>& contents = pack->Products[static_cast<size_t>(tier)].Rewards;
    // The shorter of the two lists ends the loop: a template with four slots shows Currency,
    // Clock, Balloon and Rocket.
    for (size_t i = 0; i < _rewards.size() && i < std::size(COLLECTOR_ITEM_ORDER); ++i) {
        const CollectorItemType type = COLLECTOR_ITEM_ORDER[i];
        // The first entry of the type counts. Contents of 500 Currency and 2 Rocket fill the six
        // slots with 500, 0, 0, 2, 0, 0.
        const auto found = std::ranges::find(contents, type, &CollectorItem::Type);
        _rewards[i]->Set({type, found == contents.end() ? 0 : found->Amount});
    }
}

void UI_Popup_PurchaseTravelDealPack::ApplyDiscountRate() {
    const int tier = Package().GetTravelDealCurrentTier();
    // Seven rates cover tiers 0 to 6: tier 3 shows "50", and a tier outside the range leaves the
    // label alone.
    if (_off && 0 <= tier && tier < static_cast<int>(std::size(DISCOUNT_RATES)))
        _off->Set(std::to_string(DISCOUNT_RATES[tier]));
}

// ---- Meow chef

void UI_Popup_PurchaseMeowChefPack::Initialize() {
    UI_Popup_ExclusivePack::Initialize();
    _buttonsGroup = Need("Buttons");
    for (Node* child : Need("DecoField")->Children()) {
        // A decoration without "imgFood" is not a plate and stays out of the animation.
        if (Node* food = child->Find("imgFood"))
            _plates.push_back({child, food, child->AnchoredPosition()});
    }
    _plateStack = Need("imgPlates");
    _plateStackBase = _plateStack->AnchoredPosition();
}

bool UI_Popup_PurchaseMeowChefPack::Sells(const Sku& sku) const {
    // Matches what the buttons sell at this moment instead of asking the table. The empty SKU is
    // ruled out first, so that it cannot match a button that has none.
    return !sku.Value().empty() &&
           std::ranges::any_of(Buttons(), [&](const UI_IAPButton* button) { return button->SkuId() == sku; });
}

void UI_Popup_PurchaseMeowChefPack::WriteTime() {
    if (UI_RemainTime* label = Find<UI_RemainTime>())
        label->Set(Package().GetMeowChefPackRemainingTimeText());
}

void UI_Popup_PurchaseMeowChefPack::OnSet() {
    // The header calls Set from OnBeforeOpen, so the pieces are in their starting poses before the
    // popup comes in.
    PrepareAnimation();
}

void UI_Popup_PurchaseMeowChefPack::OnOpenComplete() {
    UI_Popup_ExclusivePack::OnOpenComplete();
    // The bubble contents are written out here and not read from the pack's table, so a change to
    // the first two products has to be made here too.
    Need<UI_Button>("btnInfo01")->SetEvent(this, [this] {
        ShowContents(
            *Need("btnInfo01"),
            {{CollectorItemType::Clock, 1}, {CollectorItemType::Churu, 1}, {CollectorItemType::CardPackBlue, 1}});
    });
    Need<UI_Button>("btnInfo02")->SetEvent(this, [this] {
        ShowContents(*Need("btnInfo02"), {{CollectorItemType::Clock, 1},
                                          {CollectorItemType::Balloon, 1},
                                          {CollectorItemType::Rocket, 1},
                                          {CollectorItemType::Churu, 1},
                                          {CollectorItemType::CardPackGreen, 1}});
    });
    PlayOpenSequence();
}

void UI_Popup_PurchaseMeowChefPack::ShowContents(Node& button, std::vector<CollectorItem> items) {
    Main::UI().CreateComponent<UI_Message_Box>(&GetNode())->Set(items, button, MessageBoxDirection::Top);
}

void UI_Popup_PurchaseMeowChefPack::OnDisable() {
    StopAnimation();
    UI_Popup_ExclusivePack::OnDisable();
}

void UI_Popup_PurchaseMeowChefPack::StopAnimation() {
    // The sequence has to go as well as the loops, since its completion is what starts them.
    _sequence.Kill();
    for (const Task<>& bounce : _bounces)
        bounce.Stop();
    _bounces.clear();
}

void UI_Popup_PurchaseMeowChefPack::PrepareAnimation() {
    constexpr float PLATE_DROP_OFFSET = 800;
    constexpr float PLATES_SLIDE_OFFSET = 1200;
    // A food still hopping from an earlier opening would go on moving after its position is reset
    // below.
    StopAnimation();
    for (const Plate& each : _plates) {
        each.plate->KillTweens();
        each.food->KillTweens();
        each.plate->SetAnchoredPosition(each.base + Vec2(0, PLATE_DROP_OFFSET));
        each.plate->SetOpacity(0);
        // The food's position is relative to its parent, so at zero it travels with the plate.
        each.food->SetAnchoredPosition({0, 0});
    }
    _plateStack->KillTweens();
    _plateStack->SetAnchoredPosition(_plateStackBase - Vec2(PLATES_SLIDE_OFFSET, 0));
    _plateStack->SetOpacity(0);
    _buttonsGroup->SetOpacity(0);
    SetGroupLive(*_buttonsGroup, false);
}

// The plates drop in one after another, their food tossed up and landing with a bounce; the stack of plates slides in
// from the left; then the buttons come, and the food goes on hopping now and then.
void UI_Popup_PurchaseMeowChefPack::PlayOpenSequence() {
    constexpr float PLATE_DROP_STAGGER = 0.12f;
    constexpr float PLATE_DROP_DURATION = 0.45f;
    constexpr float PLATE_FADE_IN_DURATION = 0.15f;
    constexpr Vec2 PLATE_SHAKE_STRENGTH{8, 0};
    constexpr float PLATE_SHAKE_DURATION = 0.4f;
    constexpr float FOOD_DROP_DURATION = 0.7f;
    constexpr float FOOD_TOSS_HEIGHT = 800;
    constexpr float PLATES_SLIDE_DELAY = 0.4f;
    constexpr float PLATES_SLIDE_DURATION = 0.6f;
    constexpr float BUTTONS_FADE_DURATION = 0.3f;
    StopAnimation();
    _sequence = Tween::Sequence(this).SetUnscaled();
    // Five plates start 0.12 apart, the last at 0.48. It lands at 0.93 and its food at 1.63, which
    // is when the buttons begin to fade in. With no plates this stays 0 and the buttons fade in
    // from the start.
    float lastEnd = 0;
    for (size_t i = 0; i < _plates.size(); ++i) {
        const Plate& each = _plates[i];
        const float at = PLATE_DROP_STAGGER * static_cast<float>(i);
        _sequence.Insert(at, each.plate->TweenAnchored(each.base, PLATE_DROP_DURATION).SetEase(Ease::OutQuad));
        _sequence.Insert(at, each.plate->TweenOpacity(1, PLATE_FADE_IN_DURATION));
        // The food rises 800 within its plate while the plate falls 800, with the same duration
        // and ease. Unscaled, the two cancel out: the food hangs at its starting height and the
        // plate drops away beneath it. Changing one distance, duration or ease without the other
        // breaks this.
        _sequence.Insert(at, each.food->TweenAnchoredY(FOOD_TOSS_HEIGHT, PLATE_DROP_DURATION).SetEase(Ease::OutQuad));
        const float landed = at + PLATE_DROP_DURATION;
        // Starts when the drop has ended, so the two tweens do not write the plate's position at
        // the same time.
        _sequence.Insert(landed, each.plate->TweenPunchPosition(PLATE_SHAKE_STRENGTH, PLATE_SHAKE_DURATION, 8, 1));
        _sequence.Insert(landed, each.food->TweenAnchoredY(0, FOOD_DROP_DURATION).SetEase(Ease::OutBounce));
        // Each plate starts later than the one before, so the last value written is also the
        // latest.
        lastEnd = landed + FOOD_DROP_DURATION;
    }
    _sequence.Insert(PLATES_SLIDE_DELAY,
                     _plateStack->TweenAnchored(_plateStackBase, PLATES_SLIDE_DURATION).SetEase(Ease::OutQuad));
    _sequence.Insert(PLATES_SLIDE_DELAY, _plateStack->TweenOpacity(1, PLATE_FADE_IN_DURATION));
    _sequence.Insert(lastEnd, _buttonsGroup->TweenOpacity(1, BUTTONS_FADE_DURATION).SetEase(Ease::OutQuad));
    _sequence.OnComplete([this] {
        SetGroupLive(*_buttonsGroup, true);
        // The hops start only now because they move the same y as the sequence's food tweens.
        for (const Plate& each : _plates)
            _bounces.push_back(Bounce(each.food).OwnedBy(this));
    });
}

Task<> UI_Popup_PurchaseMeowChefPack::Bounce(Handle<Node> food) {
    constexpr float FOOD_BOUNCE_HEIGHT = 30;
    constexpr float FOOD_BOUNCE_UP_DURATION = 0.18f;
    constexpr float FOOD_BOUNCE_DOWN_DURATION = 0.22f;
    constexpr float FOOD_BOUNCE_MIN_INTERVAL = 1.5f;
    constexpr float FOOD_BOUNCE_MAX_INTERVAL = 4;
    // A random first wait for each food keeps the plates from hopping in step.
    co_await RealSeconds(Random::Effects().Range(0.0f, 4.0f));
    while (food) {
        co_await food->TweenAnchoredY(FOOD_BOUNCE_HEIGHT, FOOD_BOUNCE_UP_DURATION).SetEase(Ease::OutQuad).SetUnscaled();
        // The node may have gone during any wait, so the handle is tested again before it is used.
        if (!food)
            break;
        co_await food->TweenAnchoredY(0, FOOD_BOUNCE_DOWN_DURATION).SetEase(Ease::InQuad).SetUnscaled();
        // A hop takes 0.18 + 0.22 = 0.4 seconds, so the next one starts 1.9 to 4.4 seconds after
        // this one did.
        co_await RealSeconds(Random::Effects().Range(FOOD_BOUNCE_MIN_INTERVAL, FOOD_BOUNCE_MAX_INTERVAL));
    }
}

// ---- Icons

bool UI_PurchaseWeekendPackIcon::ShouldShow() const {
    // Both answers are asked for afresh at each call, so the icon goes after a purchase as soon as
    // the lobby decides its icons again.
    return Package().IsWeekendSaleActive() && !Package().IsWeekendPurchased();
}

void UI_PurchaseWeekendPackIcon::Open() {
    OpenPopupAndSet<UI_Popup_PurchaseWeekendPack>();
}

bool UI_PurchaseOneChoicePackIcon::ShouldShow() const {
    return Package().IsOneChoiceSaleActive() && !Package().IsOneChoicePurchased();
}

void UI_PurchaseOneChoicePackIcon::Open() {
    OpenPopupAndSet<UI_Popup_PurchaseOneChoicePack>();
}

void UI_PurchaseTravelDealPackIcon::Set() {
    // Uses the same variant index as the popup, so icon and popup share a look: variant 2 gives
    // "icon_Traveldeal_02".
    if (UI_Image* image = GetNode().Get<UI_Image>())
        image->SetSprite(fmt::format("icon_Traveldeal_{:02}", Package().GetTravelDealVariantIndex()));
}

bool UI_PurchaseTravelDealPackIcon::ShouldShow() const {
    return Package().IsTravelDealActive() && !Package().IsTravelDealPurchased();
}

void UI_PurchaseTravelDealPackIcon::Open() {
    OpenPopupAndSet<UI_Popup_PurchaseTravelDealPack>();
}

bool UI_PurchaseMeowChefPackIcon::ShouldShow() const {
    return Package().IsMeowChefPackSaleActive() && !Package().IsMeowChefPackPurchased();
}

void UI_PurchaseMeowChefPackIcon::Open() {
    OpenPopupAndSet<UI_Popup_PurchaseMeowChefPack>();
}

} // namespace wf
