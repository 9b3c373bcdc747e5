/*
 * Keeps the list of the counters on the screen and decides which of them answers for a kind of
 * reward. Receivers join the list and the arrival event when enabled, and leave both when
 * disabled. Top serves the aim of a flight as well as the pulse, so both settle on the same
 * receiver as long as the list stays the same.
 */
#include "ui/rewards/item_receiver.h"

#include "core/main.h"
#include "engine/base/log.h"
#include "engine/scene/attributes.h"
#include "ui/rewards/item_display.h"
#include "ui/screens/ui_manager.h"
#include "ui/ui_art.h"

namespace wf {

ItemReceiver* ItemReceiver::Top(CollectorItemType type) {
    const auto takesIt = [type](const ItemReceiver* receiver) {
        return std::ranges::count(receiver->_types, type) > 0;
    };
    // Searched from the back. If A and then B were shown for one kind, B is found; once B is
    // disabled, A takes over again.
    const auto found = std::find_if(Receivers.rbegin(), Receivers.rend(), takesIt);
    return found != Receivers.rend() ? *found : nullptr;
}

Node* ItemReceiver::GetTransform(CollectorItemType type) {
    if (const ItemReceiver* receiver = Top(type))
        return &receiver->GetNode();
    Log::Info("[ItemReceiver] GetPosition({}): Not found receiver.", type);
    return nullptr;
}

Vec2 ItemReceiver::GetPosition(CollectorItemType type) {
    const Node* node = GetTransform(type);
    return node ? Canvas::ViewOf(*node).Point(node->WorldPosition()) : Vec2(0);
}

void ItemReceiver::Configure(const Attributes& attributes) {
    attributes.Read("receives", _types);
    attributes.Read("pulseSeconds", _animationDuration);
}

void ItemReceiver::OnEnable() {
    Receivers.push_back(this);
    ItemDisplay::OnItemReceived.Add(this, &ItemReceiver::OnReceived);
}

void ItemReceiver::OnDisable() {
    std::erase(Receivers, this);
    ItemDisplay::OnItemReceived.Remove(this);
    // A pulse cut short would leave the node enlarged, and the next pulse would take that size for
    // the original one.
    if (_sequence.IsActive()) {
        _sequence.Kill();
        GetNode().SetScale(_originScale);
    }
}

void ItemReceiver::OnReceived(CollectorItemType type, int) {
    // Each enabled receiver hears of each arrival, but only the top one pulses. Arrivals during a
    // pulse are passed over, or _originScale would be read from a node half grown.
    if (Top(type) != this || _sequence.IsActive())
        return;
    Node& node = GetNode();
    _originScale = node.Scale();
    _sequence = Tween::Sequence(this)
                    .Append(node.TweenScale(_originScale * 1.1f, _animationDuration / 2))
                    .Append(node.TweenScale(_originScale, _animationDuration / 2))
                    .OnComplete([this] { RemoveIfTemporary(); });
}

void ItemReceiver::RemoveIfTemporary() {
    if (!_isTemporary)
        return;
    // Inside the panel the whole panel is closed; elsewhere the receiver removes only itself.
    if (auto* panel = GetNode().FindInParents<UI_Panel_ItemReceiver>())
        Main::UI().ClosePanel(panel);
    else
        Main::UI().Destroy(this);
}

void UI_Panel_ItemReceiver::Set(CollectorItemType type) {
    // The earlier receiver goes first, so the panel holds one at most, however often it is set.
    ClearReceiver();
    const bool isGold = type == CollectorItemType::PiggyBankGold;
    if (!isGold && type != CollectorItemType::CardDuplicate)
        return;
    const std::string_view name = isGold ? UiArt::kPiggyBankReceiver : UiArt::kBonusChestReceiver;
    // The receiver is not told its kind here, so the template's "receives" has to name it, or Top
    // will not find it.
    _createdReceiver = Main::UI().CreateComponentByName<ItemReceiver>(name, &GetRect());
    _createdReceiver->SetTemporary(true);
    _createdReceiver->SetRectAnchoredPosition(Vec2(0));
}

void UI_Panel_ItemReceiver::ClearReceiver() {
    Main::UI().Destroy(std::exchange(_createdReceiver, nullptr));
}

} // namespace wf
