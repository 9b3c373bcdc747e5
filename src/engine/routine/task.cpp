/*
 * Runs coroutines from one shared list, which Begin appends to and Update polls and then prunes. A
 * routine suspends either on a condition, which Poll tests from a later frame on, or on another
 * routine, whose Finish resumes it directly. Being stopped, losing an owner and reaching the end
 * all lead to Finish, which destroys the coroutine and wakes its waiters.
 */
#include "engine/routine/task.h"

#include "engine/base/frame_clock.h"
#include "engine/base/log.h"

#include <algorithm>
#include <utility>

namespace wf {
namespace {

/// Sixty frames of 1/60 s must make a second, whichever way their sum is rounded.
constexpr double kTimeSlack = 1e-5;

/// Never destroyed: a routine's locals may refer to statics that are gone by then.
std::vector<std::shared_ptr<Routine>>& Scheduled() {
    static auto& routines = *new std::vector<std::shared_ptr<Routine>>;
    return routines;
}

/// Routines may be started meanwhile, which moves the list.
template <class Visit>
void ForEachScheduled(Visit visit) {
    // The count is taken beforehand, so routines started during the pass are first visited in the
    // next one.
    for (size_t i = 0, count = Scheduled().size(); i < count; ++i)
        visit(*Scheduled()[i]);
}

} // namespace

void Routine::Begin(std::coroutine_handle<> coroutine, const Object* owner) {
    _coroutine = coroutine;
    if (owner)
        AddOwner(owner);
    Scheduled().push_back(shared_from_this());
}

void Routine::SuspendUntil(std::function<bool()> isReady) {
    _isExecuting = false;
    _isReady = std::move(isReady);
    _suspendedFrame = FrameClock::Frame();
}

void Routine::SuspendFor(const std::shared_ptr<Routine>& other) {
    _isExecuting = false;
    _awaited = other;
    // Weak, because the waiter already holds the awaited routine strongly and the two would keep
    // each other alive.
    other->_waiters.push_back(weak_from_this());
}

void Routine::Finish() {
    _isReady = nullptr;
    // Cleared before destroying, so that a local's destructor that stops this routine finds it
    // over and does not destroy it twice.
    std::exchange(_coroutine, nullptr).destroy();
    for (const std::weak_ptr<Routine>& waiter : std::exchange(_waiters, {})) {
        if (const std::shared_ptr<Routine> routine = waiter.lock())
            routine->Resume();
    }
}

void Routine::Stop() {
    _isStopped = true;
    // A running coroutine cannot be destroyed; the mark ends it at a later poll or resume, once it
    // has suspended.
    if (_isExecuting)
        return;
    if (const std::shared_ptr<Routine> awaited = std::exchange(_awaited, nullptr)) {
        const auto isOurs = [&](Life owner) { return std::ranges::count(_owners, owner) > 0; };
        // True also for a routine without owners. One owned by A and B survives when a waiter
        // owned by A alone stops.
        if (std::ranges::all_of(awaited->_owners, isOurs))
            awaited->Stop();
    }
    // Stopping the awaited routine may have resumed this one, which then finished itself.
    if (_coroutine)
        Finish();
}

void Routine::ReportException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("[Routine] Ended by an exception: {}", error.what());
    }
}

bool Routine::OwnersLive() const {
    return std::ranges::all_of(_owners, &Life::IsAlive);
}

void Routine::Poll() {
    if (IsOver()) {
        Stop();
    } else if (_isReady && _suspendedFrame != FrameClock::Frame()) {
        _isExecuting = true; // The condition may stop the routine, whose locals it is looking at.
        const bool isReady = _isReady();
        _isExecuting = false;
        if (isReady)
            Resume();
    }
}

void Routine::Resume() {
    if (IsOver())
        return Stop();
    _isReady = nullptr;
    _awaited = nullptr;
    // Set before resuming, since the coroutine may suspend again inside the call and clear it.
    _isExecuting = true;
    _coroutine.resume();
}

void Routines::Update() {
    ForEachScheduled([](Routine& routine) { routine.Poll(); });
    // Erased only after the pass, which goes by index.
    std::erase_if(Scheduled(), [](const std::shared_ptr<Routine>& routine) { return !routine->_coroutine; });
}

void Routines::StopOwnedBy(const Object* owner) {
    // All are marked before any is unwound, or the end of one would resume another that waits for it.
    std::vector<Routine*> owned;
    ForEachScheduled([&](Routine& routine) {
        if (std::ranges::count(routine._owners, owner->GetLife()) > 0) {
            routine._isStopped = true;
            owned.push_back(&routine);
        }
    });
    for (Routine* routine : owned)
        routine->Stop();
}

void Routines::StopAll() {
    ForEachScheduled([](Routine& routine) { routine._isStopped = true; });
    ForEachScheduled([](Routine& routine) { routine.Stop(); });
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    // Called in frame 10, Frames(1) holds from frame 11; a count of 0 or less does not wait.
    return Wait([end = FrameClock::Frame() + count] { return FrameClock::Frame() >= end; }, count <= 0);
}

Wait Seconds(float seconds) {
    return Wait([end = FrameClock::Now() + seconds - kTimeSlack] { return FrameClock::Now() >= end; });
}

Wait RealSeconds(float seconds) {
    return Wait([end = FrameClock::RealNow() + seconds - kTimeSlack] { return FrameClock::RealNow() >= end; });
}

Wait Until(std::function<bool()> condition) {
    // Evaluated on its own line, as the next one moves the condition away.
    const bool holds = condition();
    return Wait(std::move(condition), holds);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // Tasks of 3, 1 and 2 seconds take 3 in all: the later two are over when their turn comes.
    for (const Task<>& task : tasks)
        co_await task;
}

Task<bool> UntilWithin(float realSeconds, std::function<bool()> condition) {
    const double end = FrameClock::RealNow() + realSeconds - kTimeSlack;
    while (!condition()) {
        if (FrameClock::RealNow() >= end)
            co_return false;
        co_await NextFrame();
    }
    co_return true;
}

// The unnamed argument matters: promise_type takes it as the routine's owner.
Task<> After(const Object*, float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace wf
