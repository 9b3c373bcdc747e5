// What the lobby asks of the icons of events, packs and offer walls. An icon only says what its feature would like;
// UI_LobbyScene::IconViewValidate decides which are shown.
#pragma once

namespace wf {

/// For a component anywhere in the lobby's template, most often on one of the two side bars.
class ILobbyIcon {
public:
    virtual ~ILobbyIcon() = default;

    /// Refreshes its texts, timers and theme. It is called on hidden icons too.
    virtual void Set() = 0;
    virtual bool ShouldShow() const = 0;
    /// Above 0, it gives way when its side bar is crowded, the lowest first.
    virtual int Priority() const { return 0; }
};

/// The icon of a feature that opens at a stage. The next two to open are shown ahead of time, locked.
class ILockableLobbyIcon : public ILobbyIcon {
public:
    virtual int GetUnlockLevel() const = 0;
    virtual void SetLocked(bool locked) = 0;
};

} // namespace wf
