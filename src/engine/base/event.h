// A list of listeners, called in the order in which they were added.
//
//     GameEvents::OnGameClear.Add(this, &Hud::Celebrate);
//     button->OnClick.Add(this, [this] { Close(); });
//
// Every listener has an owner and is dropped when that is destroyed, and passed over while it lies in a pool, so
// there is seldom a need to remove one.
// An owner has one listener on an event: adding another replaces it. (Who needs two uses a Scope.)
// A listener may add, remove, raise again, or destroy the event itself; what it adds is first called the next time.
#pragma once

#include "engine/base/handle.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace wf {

using Action = std::function<void()>;

template <class... Args>
class Event {
public:
    Event() = default;
    /// Listeners listen to one event: a copy starts without any, and an assignment leaves them as they are.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() { Clear(); }

    /// The listener is a function or one of the owner's methods, and takes either all the arguments or none.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Remove(owner);
        Append(owner->GetLife(), Adapt(owner, std::move(function)));
    }
    /// A listener without an owner, which stays as long as the event does.
    template <class Function>
    void Add(Function function) {
        Append(Life{}, Adapt(static_cast<Object*>(nullptr), std::move(function)));
    }

    void Remove(const Object* owner) {
        std::erase_if(_listeners, [life = owner->GetLife()](const std::shared_ptr<Listener>& listener) {
            listener->removed |= listener->owner.IsOf(life);
            return listener->IsGone();
        });
    }
    void Clear() {
        for (const std::shared_ptr<Listener>& listener : _listeners)
            listener->removed = true;
        _listeners.clear();
    }
    /// Hands all the listeners over to another event, after its own.
    void MoveTo(Event& other) {
        for (std::shared_ptr<Listener>& listener : std::exchange(_listeners, {}))
            other._listeners.push_back(std::move(listener));
    }
    bool IsEmpty() const {
        for (const std::shared_ptr<Listener>& listener : _listeners) {
            if (listener->IsListening())
                return false;
        }
        return true;
    }

    void Raise(Args... args) const {
        for (const std::shared_ptr<Listener>& listener : std::vector(_listeners)) {
            if (listener->IsListening())
                listener->call(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }
    /// Raises the event for listeners that expect to be called once. Those added meanwhile stay.
    void RaiseAndClear(Args... args) {
        Event once;
        once._listeners.swap(_listeners);
        once.Raise(args...);
    }

private:
    struct Listener {
        Life owner;
        std::function<void(Args...)> call;
        bool removed = false;

        bool IsGone() const { return removed || (owner != Life{} && !owner.Exists()); }
        bool IsListening() const { return !removed && (owner == Life{} || owner.IsAwake()); }
    };

    template <class Owner, class Function>
    static std::function<void(Args...)> Adapt([[maybe_unused]] Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function, Owner*, Args...>)
                return [owner, function](Args... args) { (owner->*function)(args...); };
            else
                return [owner, function](Args...) { (owner->*function)(); };
        } else if constexpr (std::is_invocable_v<Function&, Args...>) {
            return function;
        } else {
            return [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    void Append(Life owner, std::function<void(Args...)> call) {
        if (call)
            _listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(call)}));
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace wf
