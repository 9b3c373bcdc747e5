/*
 * Runs the flight of a reward as one coroutine. Collect makes sure that a counter can be found and
 * starts CoCollectItem, which cuts the amount into shares, pops an icon for each, sends them off
 * through Fly and calls back after the last landing. An icon that is gone before its time ends the
 * whole run without the callback.
 */
#include "ui/rewards/item_collector.h"

#include "core/audio/audio_manager.h"
#include "core/audio/haptic.h"
#include "core/main.h"
#include "core/objects/object_manager.h"
#include "engine/base/random.h"
#include "engine/render/visual.h"
#include "ui/rewards/item_display.h"
#include "ui/rewards/item_receiver.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

constexpr int kScatterPiece = 10;

bool Clinks(CollectorItemType type) {
    using enum CollectorItemType;
    // The range goes by the order of the enum: a kind declared between LuckyPass and PiggyBankGold
    // clinks as well.
    return type == Currency || (type >= LuckyPass && type <= PiggyBankGold);
}

/// An icon's routines end with it, and then give false.
Task<bool> Fly(ItemDisplayUI* icon, CollectorMoveDirection direction) {
    // The random height gives icons of one reward different curves, so that they don't follow a
    // single line.
    const Tween flight = icon->FlyToReceiver(Random::Effects().Range(1.0f, 2.0f), direction);
    co_await flight;
    Haptic::Weak();
    if (Clinks(icon->Item.Type))
        Main::Audio().PlaySFX(SFX::Coin);
    icon->Destroy();
    co_return true;
}

Task<> CoCollectItem(CollectorItem item, Vec2 startPosition, Flight flight) {
    Random& random = Random::Effects();
    const Vec2 reach = (flight.scatter ? Vec2(0.2f, 0.6f) : Vec2(0, 0.4f)) * kPixelsPerUnit;
    const CollectorItemGroup group{item.Type, item.Amount, flight.scatter};
    std::vector<Handle<ItemDisplayUI>> icons;
    Tween appearing;
    for (const int amount : group.GetGroupAmounts()) {
        ItemDisplayUI* icon = icons.emplace_back(Main::Object().Instantiate<ItemDisplayUI>());
        icon->Set({item.Type, amount, item.Profile}, startPosition);
        const Vec2 heading = DirectionAt(random.Range(0.0f, 360.0f));
        // Only the last tween is kept. The icons pop together and for equally long, so waiting for
        // that one covers the rest.
        appearing = icon->Appear(heading * random.Range(reach.x, reach.y), flight.direction);
    }
    co_await appearing;
    if (flight.scatter)
        co_await Seconds(0.15f);

    std::vector<Task<bool>> flights;
    for (const Handle<ItemDisplayUI>& icon : icons) {
        if (!icon)
            co_return;
        flights.push_back(Fly(icon, flight.direction));
        // From 0.025 to 0.125 seconds, which strings the icons out unevenly.
        if (flight.scatter)
            co_await Seconds(0.075f + random.Range(-0.05f, 0.05f));
    }
    for (const Task<bool>& landing : flights) {
        const bool hasLanded = co_await landing;
        // False means that the icon was cut off in mid-air, and then onCompleted must not run.
        if (!hasLanded)
            co_return;
    }
    if (flight.onCompleted)
        flight.onCompleted();
}

} // namespace

std::vector<int> CollectorItemGroup::GetGroupAmounts() const {
    if (!Scatter)
        return {TotalAmount};
    std::vector<int> amounts;
    // An amount of 25 gives 10, 10 and 5. Zero or less gives an empty list, whereas without
    // scatter there is one icon even for zero.
    for (int left = TotalAmount; left > 0; left -= kScatterPiece)
        amounts.push_back(std::min(left, kScatterPiece));
    return amounts;
}

void ItemCollector::Collect(const CollectorItem& item, Vec2 startPosition, Flight flight) {
    if (!ItemReceiver::GetTransform(item.Type) && flight.createIfMissing)
        Main::UI().OpenPanel<UI_Panel_ItemReceiver>()->Set(item.Type);
    // Looked up afresh, since the panel may just have put up a receiver. If there is still none,
    // the callback runs at once and no icon is made.
    if (IsValidToPlay(item.Type))
        Main::StartRoutine(CoCollectItem(item, startPosition, std::move(flight)));
    else if (flight.onCompleted)
        flight.onCompleted();
}

bool ItemCollector::IsValidToPlay(CollectorItemType type) {
    return type != CollectorItemType::None && ItemReceiver::GetTransform(type);
}

} // namespace wf
