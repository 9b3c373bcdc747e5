// The one overlay that covers the splash, every scene switch, the wait for an ad and a purchase under way. It stops
// every tap, and keeps each page up long enough to be seen.
#pragma once

#include "core/boot/loading.h"
#include "ui/base/ui_canvas.h"

namespace wf {

class Slider;

/// Attribute: logos (English, Japanese, Korean).
class UI_Loader final : public UI_Canvas, public LoadingOverlay {
public:
    /// Far longer than any start-up: the first scene takes the splash away.
    static constexpr float SplashTime = 6262;
    static constexpr float TransitionTime = 1;
    static constexpr float ShowAdsTime = 3;
    static constexpr float IAPProcessTime = 0.1f;

    void Show(LoadingType type, bool autoHide, Action onCompleted) override;
    void Hide(bool immediately, Action onCompleted) override;
    LoadingType CurrentLoadingType() const override { return _currentLoadingType; }

private:
    void Configure(const Attributes& attributes) override;
    void Initialize() override;
    void OnUpdate() override;
    Node& PageOf(LoadingType type) const;
    void FinishHide();

    std::vector<const Sprite*> _logos;
    Slider* _loadingBar = nullptr;
    LoadingType _currentLoadingType = LoadingType::None;
    bool _isShowing = false;
    /// How long the page must still stay.
    float _showTime = 0;
    /// It hides as soon as that time is over.
    bool _hideFlag = false;
    Tween _sequence;
    Event<> OnCompletedLoading;
};

} // namespace wf
