// Pages that turn by themselves. Each has a marker, which fills up while its page is showing.
#pragma once

#include "engine/tween/tween.h"
#include "ui/base/ui_image.h"

namespace wf {

class PageView;

/// One marker.
class UI_FailPage final : public UI_Image {};

/// Its template has the page view "HorizontalScrollSnap", and "PageViewParent" for the markers.
class UI_FailPageView final : public UI {
public:
    static constexpr float kPageSeconds = 4;

    void Set();

private:
    void Initialize() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetMarkerCount(int count);
    void StartTimer();

    PageView* _pages = nullptr;
    int _pageCount = 0;
    std::vector<Handle<UI_FailPage>> _markers;
    Tween _timer;
};

} // namespace wf
