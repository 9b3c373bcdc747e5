// Keeps a player from dodging a live event's penalty by killing the app in the middle of a stage. Going to the
// background applies the penalty, so that it is what gets saved; coming back undoes it.
#pragma once

#include <string>

namespace wf {

class ContentPauseHandler {
public:
    /// The name is for the log.
    explicit ContentPauseHandler(std::string name) : _name(std::move(name)) {}
    virtual ~ContentPauseHandler() = default;

    /// Each acts once, however often it is called, until the other has been.
    void HandleToBackground();
    void HandleToForeground();

protected:
    /// Whether the event has anything to lose just now.
    virtual bool CanPause() const = 0;
    virtual void SaveSnapshot() = 0;
    virtual void ApplyPenalty() = 0;
    virtual void RestoreSnapshot() = 0;
    virtual void ClearSnapshot() = 0;

private:
    std::string _name;
    bool _isTempFailed = false;
};

} // namespace wf
