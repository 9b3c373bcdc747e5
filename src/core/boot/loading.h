// What the rest of the game sees of the boot scene: how far start-up has come, and the overlay that covers every wait.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/event.h"

namespace wf {

enum class LoadingType { None, Splash, Transition, ShowAds, IAPProcess };
WF_ENUM_NAMES(LoadingType, None, Splash, Transition, ShowAds, IAPProcess);

/// Reached as Main::Loader().
class LoadingOverlay {
public:
    /// `onCompleted` runs when the overlay has hidden again.
    virtual void Show(LoadingType type, bool autoHide = false, Action onCompleted = nullptr) = 0;
    virtual void Hide(bool immediately = false, Action onCompleted = nullptr) = 0;
    virtual LoadingType CurrentLoadingType() const = 0;

protected:
    ~LoadingOverlay() = default;
};

/// The start-up workflows count their steps here, and the splash shows them on its bar.
class LoadingProgress {
public:
    /// The game starts at this step; the store's step comes after it, in the background.
    static constexpr int LoadingStepMax = 8;

    static int LoadingStep() { return _loadingStep; }
    static void SetLoadingStep(int step) {
        _loadingStep = step;
        _completedWorkflow |= step >= LoadingStepMax;
    }
    static void Advance() { SetLoadingStep(_loadingStep + 1); }
    /// Once true, true for good.
    static bool CompletedWorkflow() { return _completedWorkflow; }

private:
    static inline int _loadingStep = 0;
    static inline bool _completedWorkflow = false;
};

} // namespace wf
