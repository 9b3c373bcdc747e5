// One saved value that others can watch: the coins, the stage, a booster count.
//
// Beside the saved value it keeps a display value, which lets a counter lag behind. A reward is saved at once, while
// the number on screen goes up only as the flying icons arrive.
#pragma once

#include "engine/base/event.h"
#include "save/pref_data.h"

#include <limits>

namespace wf {

template <class T>
class PrefValue {
public:
    /// A change marks `parent` dirty, if there is one.
    PrefValue(T value, PrefData* parent) : _value(value), _displayValue(value), _parent(parent) {}
    PrefValue(const PrefValue&) = delete;
    /// For a record's Clear: takes the other's value, and keeps its own parent and listeners.
    PrefValue& operator=(const PrefValue& other) {
        Load(other._value);
        return *this;
    }

    T Value() const { return _value; }
    /// Leaves the display value where it is.
    void SetValue(T value) {
        const T old = std::exchange(_value, value);
        if (value == old)
            return;
        // First, so that a listener that saves finds the record dirty.
        if (_parent)
            _parent->OnChanged();
        (value < old ? OnValueDecreased : OnValueIncreased).Raise(value);
        OnValueChanged.Raise(value);
    }
    /// Adds, or takes away. A count stops at the end of its range; an unsigned one goes round.
    void Add(std::int64_t amount) {
        T sum;
        if (__builtin_add_overflow(_value, amount, &sum) && std::is_signed_v<T>)
            sum = amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        SetValue(sum);
    }

    T DisplayValue() const { return _displayValue; }
    void SetDisplayValue(T value) {
        if (std::exchange(_displayValue, value) != value)
            OnDisplayValueChanged.Raise(value);
    }
    /// Lets the display catch up, and says so even when it was not behind.
    void DisplayValueSync() {
        _displayValue = _value;
        OnDisplayValueChanged.Raise(_value);
    }

    /// For reading saved data: sets both values and tells nobody.
    void Load(T value) { _value = _displayValue = value; }

    /// The record that a change marks dirty. An entry of a list is read without one, and its record adopts it.
    PrefData* Parent() const { return _parent; }
    void SetParent(PrefData* parent) { _parent = parent; }

    // Each is given the new value. A change raises the decrease or the increase first.
    Event<T> OnValueChanged;
    Event<T> OnValueDecreased;
    Event<T> OnValueIncreased;
    Event<T> OnDisplayValueChanged;

private:
    T _value;
    T _displayValue;
    PrefData* _parent;
};

} // namespace wf
