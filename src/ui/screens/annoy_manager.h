// The queue of everything with which the lobby greets ("annoys") a player: rewards earned elsewhere, interludes, and
// the panels and popups that features want to show. Features fill it at any time, and it outlives scene switches; the
// lobby starts it, and each step starts the next as it ends.
#pragma once

#include "core/enums/reward_enums.h"
#include "ui/screens/screens.h"

#include <deque>
#include <set>

namespace wf {

/// A screen that the queue opens fills itself.
template <class T>
concept IAnnoyingUI = std::derived_from<T, UI_Screen> && requires(T screen) {
    screen.Set();
};

/// The lobby's root, from which queued rewards set off.
class IRewardStage {
public:
    virtual ~IRewardStage() = default;
    /// On the screen.
    virtual Vec2 RewardStartPosition(CollectorItemType type) const = 0;
    virtual void SetParticle(Vec2 position) = 0;
};

class AnnoyManager final : public ContentManager {
public:
    /// Is given what to call when it has finished.
    using Interlude = std::function<void(Action done)>;

    /// Raised by each Annoy that finds nothing left.
    Event<> OnCompleted;

    bool IsEmpty() const;
    /// Plays one step: all the rewards together, or else an interlude, a priority, a normal or a deferred screen.
    void Annoy();
    void LogQueueStatus() const;

    void EnqueueItem(CollectorItemType type, int amount) { _itemQueue.push_back({type, amount}); }
    void EnqueueInterlude(Interlude interlude);

    // A screen that is waiting already is not queued again. Without `chainNext` the queue stops after it.
    template <IAnnoyingUI T>
    void EnqueuePanel(bool chainNext = true) {
        Enqueue(_queue, StepFor<T>(chainNext));
    }
    template <IAnnoyingUI T>
    void EnqueuePanelPriority(bool chainNext = true) {
        Enqueue(_priorityQueue, StepFor<T>(chainNext));
    }
    template <IAnnoyingUI T>
    void EnqueuePanelDeferred() {
        Enqueue(_deferredQueue, StepFor<T>(true));
    }
    template <IAnnoyingUI T>
    void EnqueuePopup() {
        Enqueue(_queue, StepFor<T>(true));
    }
    template <IAnnoyingUI T>
    void EnqueuePopupDeferred() {
        Enqueue(_deferredQueue, StepFor<T>(true));
    }
    void EnqueuePopupByName(std::string_view typeName);

private:
    struct Step {
        std::string_view name;
        UI_Screen* (*open)();
        void (*fill)(UI_Screen&);
        bool chainNext;
    };

    template <class T>
    static Step StepFor(bool chainNext) {
        return {TypeName<T>(), &Screens::Open<T>, &Screens::FillBySet<T>, chainNext};
    }
    void Enqueue(std::deque<Step>& queue, Step step);
    void RunNext(std::deque<Step>& queue, std::string_view kind);
    void FlyItems();

    std::vector<CollectorItem> _itemQueue;
    std::deque<Interlude> _interludeQueue;
    std::deque<Step> _priorityQueue;
    std::deque<Step> _queue;
    std::deque<Step> _deferredQueue;
    std::set<std::string_view> _pendingUITypes;
};

} // namespace wf
