/*
 * Fills the marker of the current page with a tween and turns the page when it is full; the page
 * change event then starts the timer for the next one.
 */
#include "stage/results/ui_fail_page_view.h"

#include "core/main.h"
#include "engine/widgets/controls/page_view.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void UI_FailPageView::Initialize() {
    _pages = Need<PageView>("HorizontalScrollSnap");
    _pages->OnPageChanged.Add(this, &UI_FailPageView::StartTimer);
}

void UI_FailPageView::Set() {
    _pageCount = _pages->PageCount();
    // A single page gets no marker, so StartTimer returns early and nothing turns.
    SetMarkerCount(_pageCount > 1 ? _pageCount : 0);
    StartTimer();
}

void UI_FailPageView::OnUpdate() {
    if (_pages->PageCount() != _pageCount)
        Set();
}

void UI_FailPageView::OnDisable() {
    // The markers go first, so a page change reported by the next line finds none to fill.
    SetMarkerCount(0);
    _pages->ChangePage(0, false);
}

void UI_FailPageView::SetMarkerCount(int count) {
    _timer.Kill();
    for (; std::ssize(_markers) > count; _markers.pop_back())
        Main::UI().Destroy(_markers.back());
    while (std::ssize(_markers) < count)
        _markers.emplace_back(Main::UI().CreateComponent<UI_FailPage>(Need("PageViewParent")));
}

void UI_FailPageView::StartTimer() {
    _timer.Kill();
    for (UI_FailPage* marker : _markers)
        marker->SetFill(0);
    const int page = _pages->CurrentPage();
    if (page >= std::ssize(_markers))
        return;
    // With three pages, page 2 leads to (2 + 1) % 3 = 0.
    const auto turnPage = [this, page] { _pages->ChangePage((page + 1) % _pageCount); };
    _timer = _markers[page]->GetImage().TweenFill(1, kPageSeconds).SetEase(Ease::Linear).OnComplete(turnPage);
}

} // namespace wf
