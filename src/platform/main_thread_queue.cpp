/*
 * Keeps actions in one queue for the process, behind one mutex. Post adds to the ready list,
 * PostAfter to the timed one, Advance moves across what has come due, and Take hands out the
 * oldest ready action.
 */
#include "platform/main_thread_queue.h"

#include <deque>
#include <map>
#include <mutex>

namespace wf {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<MainThreadQueue::Action> ready;
    std::multimap<double, MainThreadQueue::Action> delayed; // by due time; equal times keep their order
    double now = 0;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

} // namespace

void MainThreadQueue::Post(Action action) {
    Queue& queue = TheQueue();
    const std::scoped_lock lock(queue.mutex);
    queue.ready.push_back(std::move(action));
}

void MainThreadQueue::PostAfter(float seconds, Action action) {
    Queue& queue = TheQueue();
    const std::scoped_lock lock(queue.mutex);
    // `now` moves only in Advance, so the delay counts from the latest one.
    queue.delayed.emplace(queue.now + seconds, std::move(action));
}

void MainThreadQueue::Advance(float seconds) {
    Queue& queue = TheQueue();
    const std::scoped_lock lock(queue.mutex);
    queue.now += seconds;
    // At `now` 10.5, actions due at 10.25 and 10.5 move over in that order.
    while (!queue.delayed.empty() && queue.delayed.begin()->first <= queue.now) {
        queue.ready.push_back(std::move(queue.delayed.extract(queue.delayed.begin()).mapped()));
    }
}

std::optional<MainThreadQueue::Action> MainThreadQueue::Take() {
    Queue& queue = TheQueue();
    const std::scoped_lock lock(queue.mutex);
    if (queue.ready.empty())
        return std::nullopt;
    // The caller runs the action after the lock is gone, so the action may itself post more.
    Action action = std::move(queue.ready.front());
    queue.ready.pop_front();
    return action;
}

} // namespace wf
