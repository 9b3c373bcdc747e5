// Routines: code that reads like the sequence it is.
//
//     Task<> Hud::Celebrate(int coins) {
//         co_await Seconds(1);
//         co_await _banner->GetNode().TweenScale(1, 0.3f);
//         if (co_await AskPlayer()) ...
//     }
//
// Calling such a function starts it: it runs up to its first wait inside the caller and goes on by itself, whether or
// not the Task is kept. A routine ends with its owner, which is its first argument if that is an Object (so a method's
// owner is `this`), or is given with OwnedBy. It is never resumed after its owner was destroyed or pooled.
//
// Pass a routine its state as arguments, by value, and never as lambda captures. And within a co_await expression,
// lambdas capture by reference only: GCC 12 destroys by-value captures and braced temporaries there twice.
#pragma once

#include "engine/base/handle.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace wf {

/// What the scheduler knows of a routine. It outlives the coroutine for as long as a Task asks after it.
class Routine : public std::enable_shared_from_this<Routine> {
public:
    void Begin(std::coroutine_handle<> coroutine, const Object* owner);
    void AddOwner(const Object* owner) { _owners.push_back(owner->GetLife()); }
    void SuspendUntil(std::function<bool()> isReady);
    void SuspendFor(const std::shared_ptr<Routine>& other);
    /// Frees the coroutine, which must be suspended, and resumes those who wait for it.
    void Finish();
    void Stop();
    bool IsOver() const { return !_coroutine || _isStopped || !OwnersLive(); }
    static void ReportException();

private:
    friend class Routines;

    bool OwnersLive() const;
    void Poll();
    void Resume();

    std::coroutine_handle<> _coroutine;
    std::vector<Life> _owners;
    std::function<bool()> _isReady;
    std::shared_ptr<Routine> _awaited;
    std::vector<std::weak_ptr<Routine>> _waiters;
    int64_t _suspendedFrame = 0;
    bool _isExecuting = true;
    bool _isStopped = false;
};

/// The scheduler.
class Routines {
public:
    /// Resumes, in the order of their starting, the routines whose wait is over.
    static void Update();
    static void StopOwnedBy(const Object* owner);
    static void StopAll();
};

/// Awaitable: goes on in the first later frame in which the condition holds, or at once if `isOver`.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> condition, bool isOver = false)
        : _condition(std::move(condition)), _isOver(isOver) {}

    bool await_ready() const { return _isOver; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> coroutine) {
        coroutine.promise().routine->SuspendUntil(std::move(_condition));
    }
    void await_resume() const {}

private:
    std::function<bool()> _condition;
    bool _isOver;
};

Wait NextFrame();
Wait Frames(int count);
/// In scaled time. Like RealSeconds, it waits at least for the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Does not wait when the condition holds already.
Wait Until(std::function<bool()> condition);

namespace detail {

template <class T>
struct RoutineWith : Routine {
    T result{};
};
template <>
struct RoutineWith<void> : Routine {};

template <class T>
struct Returns {
    std::shared_ptr<RoutineWith<T>> routine = std::make_shared<RoutineWith<T>>();
    void return_value(T value) { routine->result = std::move(value); }
};
template <>
struct Returns<void> {
    std::shared_ptr<RoutineWith<void>> routine = std::make_shared<RoutineWith<void>>();
    void return_void() {}
};

struct Finisher : std::suspend_always {
    template <class P>
    void await_suspend(std::coroutine_handle<P> coroutine) noexcept {
        const std::shared_ptr<Routine> routine = coroutine.promise().routine;
        routine->Finish();
    }
};

} // namespace detail

/// Refers to a routine; copies refer to the same one, and an empty Task to one that is long over.
///
/// Awaiting a task gives its result, or T{} if it was cut short. When the waiting routine is stopped, the awaited one
/// is stopped with it, unless it has an owner of its own.
template <class T = void>
class Task {
public:
    struct promise_type : detail::Returns<T> {
        promise_type() = default;
        template <class First, class... Rest>
        promise_type(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<decltype(&first), const Object*>)
                owner = &first;
            else if constexpr (std::is_convertible_v<First&, const Object*>)
                owner = first;
        }
        Task get_return_object() {
            this->routine->Begin(std::coroutine_handle<promise_type>::from_promise(*this), owner);
            return Task(this->routine);
        }
        std::suspend_never initial_suspend() const { return {}; }
        detail::Finisher final_suspend() const noexcept { return {}; }
        void unhandled_exception() const { Routine::ReportException(); }

        const Object* owner = nullptr;
    };

    Task() = default;

    bool IsRunning() const { return _routine && !_routine->IsOver(); }
    /// Ends the routine where it waits. One that stops itself runs on to its next wait.
    void Stop() const {
        if (const auto routine = _routine)
            routine->Stop();
    }
    /// Gives the routine one more owner: it ends with the first of them to go.
    Task OwnedBy(const Object* owner) const {
        if (_routine)
            _routine->AddOwner(owner);
        return *this;
    }
    T Result() const {
        if constexpr (!std::is_void_v<T>)
            return _routine ? _routine->result : T{};
    }

    bool await_ready() const { return !IsRunning(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> coroutine) const {
        coroutine.promise().routine->SuspendFor(_routine);
    }
    T await_resume() const { return Result(); }

private:
    explicit Task(std::shared_ptr<detail::RoutineWith<T>> routine) : _routine(std::move(routine)) {}

    std::shared_ptr<detail::RoutineWith<T>> _routine;
};

/// Tasks run side by side from the moment they are called; this waits for the last of them.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Waits for a condition for at most so many real seconds; false when the time ran out.
Task<bool> UntilWithin(float realSeconds, std::function<bool()> condition);

/// Calls a function after so many scaled seconds, unless the owner has gone by then.
Task<> After(const Object* owner, float seconds, std::function<void()> action);

/// An answer that a callback will bring. Copies share it, and the first answer stands.
///
///     Promise<bool> signedIn;
///     service.SignIn(signedIn.Resolver());
///     const std::optional<bool> answer = co_await signedIn.Within(12);
template <class T>
class Promise {
public:
    void Resolve(T answer) const {
        if (!IsResolved())
            *_answer = std::move(answer);
    }
    std::function<void(T)> Resolver() const {
        return [promise = *this](T answer) { promise.Resolve(std::move(answer)); };
    }
    bool IsResolved() const { return _answer->has_value(); }

    Task<T> Answer() const { return AwaitAnswer(_answer); }
    /// Nothing when no answer came in so many real seconds.
    Task<std::optional<T>> Within(float realSeconds) const { return AwaitAnswer(_answer, realSeconds); }

private:
    using Shared = std::shared_ptr<std::optional<T>>;

    static Task<T> AwaitAnswer(Shared answer) {
        co_await Until([&] { return answer->has_value(); });
        co_return answer->value();
    }
    static Task<std::optional<T>> AwaitAnswer(Shared answer, float realSeconds) {
        co_await UntilWithin(realSeconds, [&] { return answer->has_value(); });
        co_return (*answer);
    }

    Shared _answer = std::make_shared<std::optional<T>>();
};

} // namespace wf
