/*
 * Places pages in a row around _shown, a fractional page index. A drag moves _shown directly, its
 * end picks a page through ChangePage, and in every other frame OnLateUpdate eases _shown towards
 * _page.
 */
#include "engine/widgets/controls/page_view.h"

#include "engine/base/frame_clock.h"
#include "engine/render/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/layout_group.h"

namespace wf {
namespace {

constexpr float kSnapRate = 12;     // per second
constexpr float kTurnSwipe = 0.12f; // of a page: enough to turn it
constexpr float kGivePastEnd = 0.3f;

} // namespace

void PageView::Configure(const Attributes& attributes) {
    AddBackdrop(GetNode(), attributes);
}

void PageView::OnCreate() {
    _content = &GetNode().Need("Content");
    // Content as wide as the view makes its width the distance between pages.
    _content->SetAnchors(Vec2(0), Vec2(1));
    _content->SetOffsets(Vec2(0), Vec2(0));
    GetNode().GetOrAdd<RectMask>();
}

std::vector<Node*> PageView::Pages() const {
    std::vector<Node*> pages = _content->Children();
    std::erase_if(pages, [](const Node* page) { return !LayoutGroup::TakesPart(*page); });
    return pages;
}

void PageView::ChangePage(int page, bool animate) {
    // The outer max wins when there are no pages: the upper bound is then -1, and the result is 0.
    page = std::max(0, std::min(page, PageCount() - 1));
    if (!animate)
        _shown = static_cast<float>(page);
    if (std::exchange(_page, page) != page)
        OnPageChanged(page);
}

void PageView::OnLateUpdate() {
    if (!_isDragging)
        _shown = Lerp(static_cast<float>(_page), _shown, std::exp(-kSnapRate * FrameClock::RealDelta()));
    float place = -_shown;
    for (Node* page : Pages()) {
        // With _shown at 1.5 and a width of 900, page 1 is centred 450 to the left and page 2 450
        // to the right.
        const float middle = _content->LocalRect().Center().x + place++ * _content->Size().x;
        page->SetPosition({middle - page->LocalRect().Center().x, page->Position().y});
    }
    ChangePage(_page); // in case that page has gone
}

bool PageView::WantsDrag(const PointerEvent& event) const {
    return PageCount() > 1 && std::abs(event.delta.x) > std::abs(event.delta.y);
}

float PageView::Swiped(const PointerEvent& event) const {
    const float distance = ScreenToLocal(GetNode(), event.pressPosition).x - ScreenToLocal(GetNode(), event.position).x;
    return distance / std::max(_content->Size().x, 1.0f);
}

void PageView::OnBeginDrag(const PointerEvent&) {
    _isDragging = true;
    _shownAtPress = _shown;
}

void PageView::OnDrag(const PointerEvent& event) {
    const float wanted = _shownAtPress + Swiped(event);
    const float allowed = std::max(0.0f, std::min(wanted, static_cast<float>(PageCount() - 1)));
    // On three pages, a pull to 2.5 shows 2.15.
    _shown = Lerp(allowed, wanted, kGivePastEnd);
}

void PageView::OnEndDrag(const PointerEvent& event) {
    _isDragging = false;
    const float swiped = Swiped(event);
    // A swipe of 0.2 from page 1 shows 1.2 and goes up to 2, while one of 0.05 rounds back to 1.
    ChangePage(swiped > kTurnSwipe    ? CeilToInt(_shown)
               : swiped < -kTurnSwipe ? FloorToInt(_shown)
                                      : RoundToInt(_shown));
}

} // namespace wf
