/*
 * Covers the screen with the page for a kind of loading and takes it away once two conditions
 * hold: the minimum time is over and hiding has been asked for. Show sets both up, Hide or
 * autoHide grants the second, and OnUpdate counts down and, except for ads, starts the fade that
 * ends in FinishHide. FinishHide resets the state and then calls the waiting callbacks.
 */
#include "ui/loader/ui_loader.h"

#include "engine/base/frame_clock.h"
#include "engine/input/input.h"
#include "engine/scene/attributes.h"
#include "engine/widgets/controls/slider.h"
#include "ui/base/ui_image.h"
#include "ui/system_language.h"
#include "ui/ui_art.h"
#include "ui/ui_links.h"

namespace wf {
namespace {

using enum LoadingType;

constexpr float kFadeSeconds = 0.2f;

float MinimumTime(LoadingType type) {
    switch (type) {
    case Splash:
        return UI_Loader::SplashTime;
    case ShowAds:
        return UI_Loader::ShowAdsTime;
    case IAPProcess:
        return UI_Loader::IAPProcessTime;
    default:
        return UI_Loader::TransitionTime;
    }
}

} // namespace

void UI_Loader::Configure(const Attributes& attributes) {
    UI_Canvas::Configure(attributes);
    attributes.Read("logos", _logos);
}

void UI_Loader::Initialize() {
    _loadingBar = Need<Slider>(UiArt::kLoadingBar);
    for (UI_Image* image : GetNode().FindAll<UI_Image>()) {
        // Needs a logo for this language's index, as at() throws beyond the end.
        if (image->GetNode().Name() == UiArt::kLoaderLogo)
            image->SetSprite(_logos.at(SystemLanguageIndex()));
    }
    FinishHide();
}

Node& UI_Loader::PageOf(LoadingType type) const {
    // None has no page of its own and borrows that of Transition.
    return *Need(NameOf(type == None ? Transition : type));
}

void UI_Loader::Show(LoadingType type, bool autoHide, Action onCompleted) {
    _currentLoadingType = type;
    _showTime = MinimumTime(type);
    _isShowing = true;
    _hideFlag = autoHide;
    PageOf(type).SetActive(true);
    GetNode().SetBlocksPointer(true);
    if (onCompleted)
        OnCompletedLoading.Add(std::move(onCompleted));
    // A fade-out still running would end in FinishHide and close the page just opened.
    _sequence.Kill();
    _sequence = GetNode().TweenOpacity(1, kFadeSeconds);
    UiLinks::OnLoadingScreenShown(NameOf(type));
}

void UI_Loader::Hide(bool immediately, Action onCompleted) {
    if (onCompleted)
        OnCompletedLoading.Add(std::move(onCompleted));
    // Skips both the minimum time and the fade.
    if (immediately)
        FinishHide();
    else
        _hideFlag = true;
}

void UI_Loader::OnUpdate() {
    if (!_isShowing)
        return;
    if (_currentLoadingType == Splash)
        _loadingBar->SetValue(static_cast<float>(LoadingProgress::LoadingStep()) / LoadingProgress::LoadingStepMax);
    _showTime -= FrameClock::Delta();
    // A press ends the wait but not the need for the hide flag.
    if (_currentLoadingType == ShowAds && Input::WasPressed())
        _showTime = 0;
    if (!_hideFlag || _showTime > 0)
        return;

    // Cleared now so that the fade starts once, not anew in every frame.
    _isShowing = false;
    if (_currentLoadingType == ShowAds) { // The page stays up, behind the ad that these callbacks start.
        OnCompletedLoading.RaiseAndClear();
    } else {
        _sequence.Kill();
        _sequence = GetNode().TweenOpacity(0, kFadeSeconds).SetUnscaled().OnComplete([this] { FinishHide(); });
    }
}

void UI_Loader::FinishHide() {
    _isShowing = _hideFlag = false;
    _showTime = 0;
    _currentLoadingType = None;
    _sequence.Kill();
    GetNode().SetOpacity(0);
    GetNode().SetBlocksPointer(false);
    for (const LoadingType type : {Splash, Transition, ShowAds, IAPProcess})
        PageOf(type).SetActive(false);
    // Comes last, so that a callback may call Show without the reset undoing it.
    OnCompletedLoading.RaiseAndClear();
}

} // namespace wf
