/*
 * Shows one reward as an icon with its amount, or several as a gift box that opens a bubble. Which
 * form is used depends on the length of the list. The content kept by the base button decides what
 * a tap does: the single form empties it, the box form fills it. Both forms set the pointer and
 * the label anew, so one widget can change between them.
 */
#include "ui/rewards/ui_collector_item.h"

#include "core/resources/resource_util.h"
#include "ui/base/ui_text.h"
#include "ui/ui_art.h"

namespace wf {
namespace {

std::string AmountLabel(const CollectorItem& item) {
    switch (item.Type) {
    case CollectorItemType::Currency:
        return std::to_string(item.Amount);
    case CollectorItemType::MaxLives:
        return "";
    case CollectorItemType::UnlimitedLives:
        // Whole hours are shown as such: 120 minutes read "2h", but 90 read "90m".
        return item.Amount > 0 && item.Amount % 60 == 0 ? fmt::format("{}h", item.Amount / 60)
                                                        : fmt::format("{}m", item.Amount);
    default:
        return fmt::format("x{}", item.Amount);
    }
}

/// In the wrapping of the present pass, or else of the one before it, or else the plain one.
void ShowGiftBox(UI_Image& image, int boxIndex) {
    const auto key = [boxIndex](int pass) { return UiArt::GiftBox(boxIndex, static_cast<LuckyPassType>(pass)); };
    const int pass = static_cast<int>(ResourceUtil::CurrentPassType());
    const Sprite* sprite = Sprite::Find(key(pass));
    // In pass 3 it tries 3, then 2, then 0; pass 1 is not looked at. Pass 0 has none before it.
    if (!sprite && pass > 0)
        sprite = Sprite::Find(key(pass - 1));
    if (!sprite)
        sprite = Sprite::Get(key(0));
    // When no sprite is found, the image keeps the one it had.
    if (sprite)
        image.SetSprite(sprite);
}

} // namespace

void UI_CollectorItem::Initialize() {
    _txtAmount = Need<UI_Text>("txtItemAmount");
}

void UI_CollectorItem::Set(const CollectorItem& item) {
    SetShown(item.Amount != 0);
    if (!IsShown())
        return;
    // Clears what a former gift box may have left, so that a click opens no bubble.
    UI_Button_Message::Set(std::vector<CollectorItem>(), std::nullopt);
    // A single reward has nothing to tell, so it lets the pointer through to what lies beneath.
    GetImage().SetCatchesPointer(false);
    SetSprite(ResourceUtil::GetSpriteKeyFromItemType(item));
    _txtAmount->SetShown(true);
    _txtAmount->SetText(AmountLabel(item));
}

void UI_CollectorItem::Set(const std::vector<CollectorItem>& items, int boxIndex) {
    if (items.size() < 2)
        return Set(items.empty() ? CollectorItem{} : items.front());
    SetShown(true);
    UI_Button_Message::Set(items, MessageBoxDirection::Top);
    GetImage().SetCatchesPointer(true);
    _txtAmount->SetShown(false);
    ShowGiftBox(*this, boxIndex);
}

UI_CollectorItem& UI_CollectorItem::SetAspectRatio(AspectFitter::Mode mode, std::optional<float> width,
                                                   std::optional<float> height) {
    AspectFitter& fitter = GetNode().GetOrAdd<AspectFitter>();
    // Reads the sprite shown now, so the reward has to be set first. A sprite of 200 by 100 gives
    // 2; without a sprite, or with one of no height, the ratio stays as it was.
    if (const Sprite* sprite = GetSprite(); sprite && sprite->size.y > 0)
        fitter.ratio = sprite->size.x / sprite->size.y;
    fitter.mode = mode;
    // A side that isn't given keeps its present length.
    const Vec2 size = GetNode().SizeDelta();
    SetSize({width.value_or(size.x), height.value_or(size.y)});
    return *this;
}

void UI_SeasonBox::Set(std::vector<CollectorItem> items, std::optional<MessageBoxDirection> direction, int boxIndex) {
    // The box shows for a single reward too, and even for none, when a tap opens nothing.
    UI_Button_Message::Set(std::move(items), direction);
    ShowGiftBox(*this, boxIndex);
}

} // namespace wf
