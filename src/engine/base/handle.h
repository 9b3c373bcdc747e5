// Handles: references that know when their target is gone.
//
// The game tears the world down from inside callbacks and carries on. So whatever is kept beyond the present call is
// kept as a Handle, and asked "do you still exist?" after every wait. A handle dies when its target is destroyed, and
// also when the target goes back to a pool: the next user of that object is somebody else.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wf {

/// One life of one object. An object that is pooled and taken out again has several, one after the other.
struct Life {
    uint32_t slot = 0;
    uint32_t generation = 0;
    uint32_t tenancy = 0;

    /// The object has not been destroyed.
    bool Exists() const { return generation != 0 && slots[slot].generation == generation; }
    /// Nor has it been pooled since.
    bool IsAlive() const { return Exists() && slots[slot].tenancy == tenancy; }
    /// It exists and is not in a pool at present.
    bool IsAwake() const { return Exists() && !slots[slot].isPooled; }
    bool IsOf(Life other) const { return slot == other.slot && generation == other.generation; }
    bool operator==(const Life&) const = default;

    struct Slot {
        uint32_t generation = 1;
        uint32_t tenancy = 0;
        bool isPooled = false;
    };
    /// The present state of every object.
    static inline Slot* slots = nullptr;
};

/// Base of whatever can be the target of a handle, or own a listener, a routine or a tween. Main thread only.
class Object {
public:
    Object();
    /// A copy is another object, with a life of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Life GetLife() const { return _life; }
    /// False between EndLife and the freeing of the object's memory.
    bool IsAlive() const { return _life.IsAlive(); }

protected:
    /// Kills every handle to this object, and with them its listeners, routines and tweens.
    void EndLife();
    /// The same, but the object lives on as if it were a new one.
    void RenewLife();
    /// Going into a pool kills handles, routines and tweens; listeners only sleep until the object comes out again.
    void SetPooled(bool isPooled);

private:
    Life _life;
};

/// Logs the use of a dead object, which is a fault in the game.
void ReportDeadUse();

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _life(object ? object->GetLife() : Life{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// The target, or null when it is gone.
    T* Get() const { return _life.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!_life.IsAlive())
            ReportDeadUse();
        return _object;
    }
    T& operator*() const { return *operator->(); }

private:
    T* _object = nullptr;
    Life _life;
};

/// An owner with no other purpose. Reset() ends the listeners, routines and tweens that were given to it.
class Scope final : public Object {
public:
    void Reset() { RenewLife(); }
};

} // namespace wf
