/*
 * Fills a speech bubble with rewards or a text and fits it on the screen beside its target. Both
 * forms of Set keep one order: Show clears the old items and picks the part to be seen, then the
 * content goes in, and the placing comes last because it measures the finished bubble. From then
 * on OnUpdate closes it at the first press outside.
 */
#include "ui/rewards/ui_message_box.h"

#include "core/main.h"
#include "core/resources/resource_util.h"
#include "engine/render/screen.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/pointer/pointer.h"
#include "ui/base/ui_image.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

constexpr float kTextShareOfScreen = 0.7f;
constexpr int kMaxColumns = 4;
/// The tail keeps this far from the bubble's sides, clear of its round corners.
constexpr float kTailMargin = 60;

/// What moves a rectangle into another. Where it is too large, the left and bottom edges win.
Vec2 ShiftInto(const Rect& rect, const Rect& room) {
    // With room from 20 to 500, a rectangle from -30 to 170 moves by 50, and one from 450 to 550
    // by -50. The outer max is what lets the lower edge win.
    return glm::max(glm::min(Vec2(0), room.max - rect.max), room.min - rect.min);
}

} // namespace

void UI_Message_Box::Initialize() {
    _imgMessageBox = Need("imgMessageBox");
    _imgPoint = Need("imgPoint");
    _itemGrid = Need("ItemGrid");
    _messageText = Need<UI_Text>("txtMessage");
}

void UI_Message_Box::Set(const std::vector<CollectorItem>& items, const Node& target, MessageBoxDirection direction) {
    Show(false);
    // Two rewards stand in two columns; seven take four columns and a second row.
    _itemGrid->Need<GridLayout>().columns = std::min(static_cast<int>(items.size()), kMaxColumns);
    for (const CollectorItem& item : items)
        Main::UI().CreateComponent<UI_Message_Box_Item>(_itemGrid)->Set(item);
    UpdatePositionImmediate(target, direction);
}

void UI_Message_Box::Set(std::string_view text, const Node& target, MessageBoxDirection direction) {
    Show(true);
    _messageText->SetText(text);
    // Limits the width, so that a long text wraps. On a screen 1000 wide that is 700 less the
    // padding on both sides.
    _messageText->GetNode().GetOrAdd<LayoutElement>().maxSize.x =
        Screen::Size().x * kTextShareOfScreen - 2 * SCREEN_PADDING;
    UpdatePositionImmediate(target, direction);
}

void UI_Message_Box::Show(bool asText) {
    Main::UI().DestroyChildren(*_itemGrid);
    _itemGrid->SetActive(!asText);
    _messageText->SetShown(asText);
}

void UI_Message_Box::Close() {
    Main::UI().DestroyChildren(*_itemGrid);
    Main::UI().Destroy(this);
}

void UI_Message_Box::OnUpdate() {
    if (Input::WasPressed() && !ScreenRectOf(*_imgMessageBox).Contains(Input::PointerPosition()))
        Close();
}

void UI_Message_Box::UpdatePositionImmediate(const Node& target, MessageBoxDirection direction) {
    Node& node = GetNode();
    const Canvas* canvas = Canvas::RootOf(target);
    // A target outside any canvas gives no place to go to, so the bubble stays invisible until a
    // later call finds one.
    node.SetOpacity(canvas ? 1 : 0);
    if (!canvas)
        return;
    // Moved up to the root canvas, where it can be measured against the whole screen.
    node.SetParent(&canvas->GetNode());

    // The bubble's node is the point that it speaks from. The template has the bubble above that.
    const bool isAbove = direction == MessageBoxDirection::Top;
    const float side = isAbove ? 1 : -1;
    const Rect aim = target.WorldRect();
    _imgMessageBox->SetPivot({0.5f, isAbove ? 0 : 1});
    // The absolute value makes repeated calls agree: a distance of 40 gives 40 above or -40 below,
    // whatever sign the last call left.
    _imgMessageBox->SetPosition({0, side * std::abs(_imgMessageBox->Position().y)});
    node.SetWorldPosition(aim.At({0.5f, isAbove ? 1 : 0}));
    // Has to happen now: the shift and the tail below both need the bubble's final size.
    Layout::Rebuild(node);

    const Rect screen = canvas->GetNode().WorldRect();
    const Rect room{screen.min + SCREEN_PADDING, screen.max - SCREEN_PADDING};
    // This moves the whole node, so the tail moves off its target too and is set right below.
    node.SetWorldPosition(node.WorldPosition() + ShiftInto(_imgMessageBox->WorldRect(), room));

    // A bubble 400 wide lets the tail go 140 to either side. One narrower than 120 gives 0, which
    // keeps the limits of the clamp in order and the tail in the middle.
    const float reach = std::max(_imgMessageBox->Size().x / 2 - kTailMargin, 0.0f);
    // Aims a little right of the target's middle, at 60% of its width, as far as the reach allows.
    const float tailX = std::clamp(node.WorldToLocal(aim.At({0.6f, 0})).x, -reach, reach);
    _imgPoint->SetPosition({tailX, side * std::abs(_imgPoint->Position().y)});
    // Below the target the tail is turned upside down, to point up at it.
    _imgPoint->SetScale({1, side});
}

void UI_Message_Box_Item::Set(const CollectorItem& item) {
    using enum CollectorItemType;
    // One extra life reads "+1", 100 coins "100", 30 minutes of unlimited lives "30m" and three
    // clocks "x3".
    const char* before = item.Type == MaxLives ? "+" : item.Type == Currency || item.Type == UnlimitedLives ? "" : "x";
    Need<UI_Text>("txtValue")
        ->SetText(fmt::format("{}{}{}", before, item.Amount, item.Type == UnlimitedLives ? "m" : ""));
    Need<UI_Image>("imgIcon")->SetSprite(ResourceUtil::GetSpriteKeyFromItemType(item));
}

} // namespace wf
