// An observable property of a preference object. A change marks the object's file for saving.
//
// Beside the saved value it has one for display, and a temporary one that hides the saved value without replacing it.
#pragma once

#include "engine/base/event.h"
#include "save/format/member_list.h"
#include "save/service/preference_object.h"

namespace wf::Preference {

template <class T>
class ObProp {
public:
    /// While one exists, changes raise nothing. When it ends, they are reported as one change.
    /// Suspension is a flag, not a count: the first to end ends them all.
    class [[nodiscard]] NotificationSuspension {
    public:
        explicit NotificationSuspension(ObProp& property) : _property(property) { property._isSuspended = true; }
        NotificationSuspension(const NotificationSuspension&) = delete;
        ~NotificationSuspension() {
            _property._isSuspended = false;
            if (const std::optional<T> before = std::exchange(_property._valueBeforeBatch, std::nullopt))
                _property.NotifyValueChanged(*before, _property.Value());
        }

    private:
        ObProp& _property;
    };

    ObProp(T initialValue, PreferenceObjectBase* parent)
        : _value(initialValue), _visualValue(initialValue), _parent(parent) {}
    ObProp(const ObProp&) = delete;

    T Value() const { return _tempValue != T{} ? _tempValue : _value; }
    void SetValue(T value) {
        const T old = Value();
        _tempValue = _maxValue == T{} ? T{} : value;
        if (_maxValue == T{})
            _value = value;

        if (!_isSuspended)
            NotifyValueChanged(old, Value());
        else if (!_valueBeforeBatch)
            _valueBeforeBatch = old;
    }
    /// Limits nothing, despite its name: while it is not zero, writes go to the temporary value.
    void SetMaxValue(T maxValue) { _maxValue = maxValue; }

    T VisualValue() const { return _visualValue; }
    void SetVisualValue(T value) {
        if (std::exchange(_visualValue, value) != value)
            OnVisualValueChanged.Raise(value);
    }
    /// Lets the display catch up, and says so even when it was not behind.
    void VisualValueSync() {
        _visualValue = Value();
        OnVisualValueChanged.Raise(_visualValue);
    }

    NotificationSuspension SuspendNotifications() { return NotificationSuspension(*this); }
    void BatchUpdate(const std::function<void(ObProp&)>& updateAction) {
        const NotificationSuspension suspension(*this);
        updateAction(*this);
    }

    Event<T> OnValueChanged;
    Event<T> OnValueDecreased;
    Event<T> OnValueIncreased;
    Event<T> OnVisualValueChanged;

private:
    /// JSON holds the saved value, and reading it tells nobody.
    friend ObservableField DescribeField(ObProp& property) {
        return {Property([&] { return property._value; },
                         [&](T value) { property._value = property._visualValue = value; })};
    }

    void NotifyValueChanged(T previousValue, T currentValue) {
        if (previousValue == currentValue)
            return;
        if (currentValue < previousValue)
            OnValueDecreased.Raise(currentValue);
        if (currentValue > previousValue)
            OnValueIncreased.Raise(currentValue);
        OnValueChanged.Raise(currentValue);
        if (_parent)
            _parent->OnChanged();
    }

    T _value;
    T _visualValue;
    T _tempValue{};
    T _maxValue{};
    bool _isSuspended = false;
    std::optional<T> _valueBeforeBatch;
    PreferenceObjectBase* _parent;
};

} // namespace wf::Preference
