/*
 * Plays the queues one step per call of Annoy, which looks through them afresh each time, so
 * something added meanwhile to an earlier queue goes before what waits in a later one. A step
 * leads back to Annoy when the last reward lands, when an interlude calls its callback or when a
 * chained screen closes.
 */
#include "ui/screens/annoy_manager.h"

#include "core/scenes/scene_manager_ex.h"
#include "engine/base/log.h"
#include "engine/widgets/layout/layout.h"
#include "ui/rewards/item_collector.h"
#include "ui/rewards/item_receiver.h"

namespace wf {

bool AnnoyManager::IsEmpty() const {
    return _itemQueue.empty() && _interludeQueue.empty() && _priorityQueue.empty() && _queue.empty() &&
           _deferredQueue.empty();
}

void AnnoyManager::EnqueueInterlude(Interlude interlude) {
    if (interlude)
        _interludeQueue.push_back(std::move(interlude));
}

void AnnoyManager::EnqueuePopupByName(std::string_view typeName) {
    if (typeName.empty())
        return;
    const Screens::Entry* entry = Screens::Find(typeName);
    if (!entry)
        Log::Error("[AnnoyManager] 팝업 타입을 찾지 못함: {}", typeName);
    else if (!entry->set)
        Log::Error("[AnnoyManager] EnqueuePopupByName 실패 ({}): it cannot fill itself", typeName);
    else
        Enqueue(_queue, {entry->name, entry->open, entry->set, true});
}

void AnnoyManager::Enqueue(std::deque<Step>& queue, Step step) {
    // One set of names covers the three screen queues, so a screen that waits in the deferred
    // queue is not added to the priority queue as well.
    if (_pendingUITypes.insert(step.name).second)
        queue.push_back(step);
}

void AnnoyManager::Annoy() {
    if (!_itemQueue.empty()) {
        FlyItems();
    } else if (!_interludeQueue.empty()) {
        // Taken off the queue before it runs, because it may call back at once and start the next
        // step from inside this call.
        const Interlude interlude = std::move(_interludeQueue.front());
        _interludeQueue.pop_front();
        Log::Info("[AnnoyManager] Running interlude (remaining: {})", _interludeQueue.size());
        interlude([this] { Annoy(); });
    } else if (!_priorityQueue.empty()) {
        RunNext(_priorityQueue, "Priority UI");
    } else if (!_queue.empty()) {
        RunNext(_queue, "UI");
    } else if (!_deferredQueue.empty()) {
        RunNext(_deferredQueue, "Deferred UI");
    } else {
        _pendingUITypes.clear();
        OnCompleted();
    }
}

void AnnoyManager::RunNext(std::deque<Step>& queue, std::string_view kind) {
    const Step step = queue.front();
    queue.pop_front();
    Log::Info("[AnnoyManager] Dequeuing & Opening {}: {}", kind, step.name);
    // From here on the same screen can be queued again, even while this one is open.
    _pendingUITypes.erase(step.name);
    Handle<UI_Screen> screen = step.open();
    // A panel of its kind on its way out comes to the front only to vanish, and would take the queue's OnClosed with
    // it.
    if (auto* leaving = dynamic_cast<UI_Panel*>(screen.Get()); leaving && leaving->IsClosing()) {
        // Releases the panel at once without raising OnClosed, so the next open makes a new one.
        Main::UI().ClosePanel(leaving);
        screen = step.open();
    }
    if (screen)
        step.fill(*screen);
    // Checked after filling, which may release the screen. Without a screen no OnClosed would
    // come, so the queue moves on now.
    if (!screen)
        Annoy();
    else if (step.chainNext)
        screen->OnClosed.Add(this, &AnnoyManager::Annoy);
}

void AnnoyManager::FlyItems() {
    // Emptied first, so rewards queued during the flight wait for a later step.
    const std::vector<CollectorItem> items = std::exchange(_itemQueue, {});
    // Shared by the callbacks of all the items: with three, only the third landing brings it to
    // zero and goes on.
    const auto remaining = std::make_shared<size_t>(items.size());
    const Action onLanded = [this, remaining] {
        if (--*remaining == 0)
            Annoy();
    };
    Layout::Update();
    auto* lobby = dynamic_cast<IRewardStage*>(Main::Scene().SceneUI.Get());
    for (const CollectorItem& item : items) {
        Log::Info("[AnnoyManager] Processing item: {}, Amount: {}, HasReceiver: {}", item.Type, item.Amount,
                  ItemReceiver::GetTransform(item.Type) ? "True" : "False");
        const Vec2 start = lobby ? lobby->RewardStartPosition(item.Type) : Vec2(0);
        if (lobby)
            lobby->SetParticle(start);
        ItemCollector::Collect(item, start, {.onCompleted = onLanded});
    }
}

void AnnoyManager::LogQueueStatus() const {
    Log::Info("[AnnoyManager] IsEmpty={}, ItemQueue={}, Queue={}, DeferredQueue={}", IsEmpty() ? "True" : "False",
              _itemQueue.size(), _queue.size(), _deferredQueue.size());
    for (const std::string_view name : _pendingUITypes)
        Log::Info("[AnnoyManager] Pending: {}", name);
    for (const Step& step : _deferredQueue)
        Log::Info("[AnnoyManager] Deferred: {}", step.name);
}

} // namespace wf
