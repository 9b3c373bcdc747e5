/*
 * Animates one reward icon from its pop to its landing, and announces its amount when it is
 * disabled. Set has to come first: it fills Item, by which the flight finds its counter and
 * OnDisable makes the announcement, and it looks up the text that FlyToReceiver leaves behind.
 * Appear and FlyToReceiver each return a tween for the caller to wait on, and the flight starts
 * from wherever the icon then is.
 */
#include "ui/rewards/item_display.h"

#include "core/main.h"
#include "core/objects/object_manager.h"
#include "core/resources/resource_util.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "ui/base/ui_image.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_receiver.h"
#include "ui/ui_art.h"

namespace wf {
namespace {

using enum CollectorMoveDirection;

constexpr float kFlightSeconds = 0.5f;
constexpr float kPopDistance = 0.5f * kPixelsPerUnit;

/// The canvas above every screen on which rewards fly.
Node& Overlay() {
    // Looked up before it is made, so that the icons share the overlay that is already there.
    Node* overlay = World::Persistent().FindDirect(UiArt::kOverlay);
    return overlay ? *overlay : *Templates::Instantiate(UiArt::kOverlay, &World::Persistent());
}

std::string AmountLabel(const CollectorItem& item) {
    // Thirty minutes of unlimited lives read "30m" and three clocks "x3". Coins and single items
    // get no label, and FadeOutText then has nothing to do.
    if (item.Type == CollectorItemType::UnlimitedLives)
        return item.Amount > 0 ? fmt::format("{}m", item.Amount) : "";
    return item.Type != CollectorItemType::Currency && item.Amount >= 2 ? fmt::format("x{}", item.Amount) : "";
}

/// How far the middle of the path is lifted, as a share of its length.
float Bow(CollectorMoveDirection direction) {
    return direction == Top ? -0.2f : direction == Bottom ? 0.2f : direction == Left ? -0.5f : 0.5f;
}

} // namespace

void ItemDisplay::Destroy() {
    Main::Object().Destroy(this);
}

void ItemDisplay::OnDisable() {
    // An icon that was never given a reward still has the kind None, and reports nothing.
    if (Item.Type != CollectorItemType::None)
        OnItemReceived(Item.Type, Item.Amount);
}

void ItemDisplayUI::Set(const CollectorItem& item, Vec2 position) {
    Item = item;
    Node& node = GetNode();
    node.SetParent(&Overlay());
    node.SetWorldPosition(position);

    const std::string key = ResourceUtil::GetSpriteKeyFromItemType(item);
    if (const Sprite* sprite = Sprite::Find(key))
        node.Need<UI_Image>().SetSprite(sprite);
    else
        Log::Warning("[ItemDisplayUI] Sprite not found: {}", key);
    _txtAmount = &node.Need<UI_Text>();
    _txtAmount->SetText(AmountLabel(item));
}

Tween ItemDisplayUI::Appear(Vec2 offset, CollectorMoveDirection direction) {
    Node& node = GetNode();
    // For a counter at the bottom the icon pops upwards, for one at the top downwards. Left and
    // Right add nothing to the offset given.
    offset.y += direction == Bottom ? kPopDistance : direction == Top ? -kPopDistance : 0;
    node.SetScale(0);
    // The three scalings take 0.35 seconds in all. The move runs beside them from the start and is
    // over after 0.3, so the icon settles in place.
    return Tween::Sequence(this)
        .Append(node.TweenScale(0.6f, 0.1f))
        .Append(node.TweenScale(1.3f, 0.15f).SetEase(Ease::OutBack))
        .Append(node.TweenScale(1, 0.1f).SetEase(Ease::InOutSine))
        .Insert(0, node.TweenMove(node.WorldPosition() + offset, 0.3f, Space::World));
}

Tween ItemDisplayUI::FlyToReceiver(float curveHeight, CollectorMoveDirection direction) {
    // Done before the icon moves, so that the amount floats up from where it was last read.
    FadeOutText();
    Node& node = GetNode();
    const Vec2 from = node.WorldPosition();
    // Read once, at take-off: a counter that moves later is not followed.
    const Vec2 to = ItemReceiver::GetPosition(Item.Type);
    // With a path 1000 long, a curve height of 1.5 and the direction Bottom, the middle is lifted
    // by 0.2 * 1.5 * 1000 = 300.
    const Vec2 bend = Lerp(from, to, 0.5f) + Vec2(0, Bow(direction) * curveHeight * glm::distance(from, to));
    // The squash and stretch take 0.18 seconds, then path and growth run together for
    // kFlightSeconds: 0.68 in all.
    return Tween::Sequence(this)
        .Append(node.TweenScale({1.2f, 0.8f}, 0.08f).SetEase(Ease::InQuad))
        .Append(node.TweenScale({0.85f, 1.2f}, 0.1f).SetEase(Ease::OutBack))
        .Append(
            node.TweenPath({from, bend, to}, kFlightSeconds, PathType::CatmullRom, Space::World).SetEase(Ease::InQuad))
        .Join(node.TweenScale(1.2f, kFlightSeconds).SetEase(Ease::InQuad));
}

void ItemDisplayUI::FadeOutText() {
    if (_txtAmount->Text().empty())
        return;
    // The copy hangs from the overlay and not from the icon, which flies off and goes back to its
    // pool while the copy is still fading.
    Node& copy = _txtAmount->GetNode().Clone(&Overlay());
    copy.SetWorldPosition(_txtAmount->GetNode().WorldPosition());
    copy.Need<UI_Text>().SetText(_txtAmount->Text());
    _txtAmount->SetText("");
    // It rises for one second, fades over the last 0.4 of it, and then removes itself.
    Tween::Sequence(&copy)
        .Append(copy.TweenAnchoredY(copy.AnchoredPosition().y + 80, 1))
        .Insert(0.6f, copy.TweenOpacity(0, 0.4f).SetEase(Ease::InQuad))
        .OnComplete([&copy] { copy.Destroy(); });
}

} // namespace wf
