// Where rewards land. Of the receivers of one kind on the screen, the one shown last gets the icons, and pulses.
#pragma once

#include "core/enums/reward_enums.h"
#include "ui/screens/ui_screen.h"

namespace wf {

/// Attributes: receives (one kind of reward or several), pulseSeconds.
class ItemReceiver final : public UI {
public:
    /// Null, and logged, when there is no receiver of that kind.
    static Node* GetTransform(CollectorItemType type);
    /// On the screen.
    static Vec2 GetPosition(CollectorItemType type);

    /// For a counter whose kind only code knows.
    void SetType(CollectorItemType type) { _types = {type}; }
    /// It removes itself after its first pulse.
    void SetTemporary(bool isTemporary) { _isTemporary = isTemporary; }

private:
    static ItemReceiver* Top(CollectorItemType type);

    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnReceived(CollectorItemType type, int amount);
    void RemoveIfTemporary();

    /// In the order in which they were shown.
    static inline std::vector<ItemReceiver*> Receivers;

    std::vector<CollectorItemType> _types;
    float _animationDuration = 0.2f;
    bool _isTemporary = false;
    Vec2 _originScale{1};
    Tween _sequence;
};

/// Holds up a receiver for piggy-bank gold or duplicate cards while neither has a counter on the screen.
class UI_Panel_ItemReceiver final : public UI_Panel {
public:
    void Set(CollectorItemType type);
    void OnRelease() override { ClearReceiver(); }

private:
    void ClearReceiver();

    Handle<ItemReceiver> _createdReceiver;
};

} // namespace wf
