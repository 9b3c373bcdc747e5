/*
 * Lays out the offer pages around the one in view and moves between them by timer or swipe. Set
 * has to come first: it drops hidden pages, measures the widths and starts the timer, but leaves
 * the buttons disabled until EnableButtons. After that _pages, _pageRects and _messageBoxes share
 * one index. The timer is a single task, _autoScroll, which a drag stops and a page-turning swipe
 * starts afresh.
 */
#include "shop/widgets/ui_horizontal_scroll_view.h"

#include "collection/lucky_pass/lucky_pass_manager.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/tween/tween.h"
#include "monetize/iap/iap_manager.h"
#include "save/prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "shop/shop_art.h"
#include "shop/widgets/ui_iap_button.h"
#include "ui/base/ui_image.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {

// ---- The dots

void UI_PageViewParent::SetupDots(int pageCount) {
    // No dot is lit after this, since all are given the plain picture; -1 also keeps the next
    // SetCurrentPage from returning early as unchanged.
    _currentPage = -1;
    // Dots are reused between calls: with five made, three pages hide two of them, and six pages
    // show all five and make one more.
    for (int i = 0; i < static_cast<int>(_dots.size()); ++i) {
        _dots[static_cast<size_t>(i)]->SetShown(i < pageCount);
        _dots[static_cast<size_t>(i)]->SetSprite(ShopArt::kPageDot);
    }
    while (static_cast<int>(_dots.size()) < pageCount) {
        UI_Image* dot = Main::UI().CreateComponentByName<UI_Image>(ShopArt::kPageDotTemplate, &GetNode(), false);
        // If the template cannot be made, the list would stop growing and the loop would never
        // end. Pages beyond the last dot then have none, which SetCurrentPage allows for by
        // checking both indices.
        if (!dot)
            return;
        dot->SetSprite(ShopArt::kPageDot);
        _dots.push_back(dot);
    }
}

void UI_PageViewParent::SetCurrentPage(int pageIndex) {
    if (pageIndex == _currentPage)
        return;
    const auto isValid = [&](int i) { return i >= 0 && i < static_cast<int>(_dots.size()); };
    if (isValid(_currentPage))
        _dots[static_cast<size_t>(_currentPage)]->SetSprite(ShopArt::kPageDot);
    if (isValid(pageIndex))
        _dots[static_cast<size_t>(pageIndex)]->SetSprite(ShopArt::kCurrentPageDot);
    _currentPage = pageIndex;
}

// ---- The carousel

void UI_HorizontalScrollView::Initialize() {
    _content = Need("Content");
    _pages = _content->FindAll<UI_IAPButton>();
    _indicator = Need<UI_PageViewParent>();
    _isFirstScroll = true;
    Main::Lucky().OnLuckyResourceLoaded.Add(this, &UI_HorizontalScrollView::ValidateIAPButtons);
}

void UI_HorizontalScrollView::Set(int startIndex) {
    // Has to run before the erase below, because it may hide the pass's page, and hidden pages are
    // dropped there.
    ValidateIAPButtons();
    std::erase_if(_pages, [](const UI_IAPButton* page) { return !page->GetNode().IsActive(); });
    if (_pages.empty()) {
        SetShown(false);
        return;
    }
    _pageRects.clear();
    for (UI_IAPButton* page : _pages)
        _pageRects.push_back(&page->GetNode());
    DisableButtons();

    _messageBoxes.assign(_pages.size(), nullptr);
    for (size_t i = 0; i < _pages.size(); ++i) {
        Node* message = _pages[i]->GetNode().Find("iapMessage");
        if (!message)
            break;
        _messageBoxes[i] = message;
    }

    _pageWidth = GetNode().Size().x;
    _contentWidth = _content->Size().x;
    // Enlarges the centred page by the ratio of the view's width to the content's: 1000 over 800
    // gives 1.25. A content of no width would mean a division by zero, so the scale stays 1.
    _centerScale = _contentWidth > 0 ? _pageWidth / _contentWidth : 1;
    // An index outside the pages is pulled to the nearest end: with three pages, 7 becomes 2 and
    // -1 becomes 0. The empty case has returned above, so the upper bound is at least 0.
    _currentPage = _initialPage = std::clamp(startIndex, 0, PageCount() - 1);
    _indicator->Set(PageCount());
    _indicator->SetCurrentPage(_currentPage);
    PositionPages();
    if (PageCount() > 1)
        StartAutoScroll();
}

void UI_HorizontalScrollView::ValidateIAPButtons() {
    for (UI_IAPButton* page : _pages) {
        if (page->SkuId() != Sku("GoldenTicket"))
            continue;
        // The golden ticket is this month's: last month's purchase does not own it.
        LuckyPassManager& pass = Main::Lucky();
        const bool isOffered = pass.ValidateStageLevel() && !Prefs::Get<LuckyPassPrefs>().IsPurchased.Value();
        page->SetShown(isOffered);
        if (!isOffered)
            continue;
        const LuckyPassResurceSO* theme = pass.LuckyPassResurce();
        Image* icon = page->GetNode().Find<Image>("imgIcon");
        // Without a loaded theme, a sprite or an icon node, the page keeps the picture it has.
        if (const Sprite* refill = theme ? pass.GetSprite(theme->Lobby.imgRefillIcon) : nullptr; refill && icon)
            icon->SetSprite(refill);
        if (UI_Text* title = page->GetNode().Find<UI_Text>("txtLuckyPassTitle"))
            title->SetText(Main::Locale().Get("General", NameOf(pass.LuckyPassType())));
    }
}

void UI_HorizontalScrollView::EnableButtons() {
    for (UI_IAPButton* page : _pages) {
        // Set without a product keeps the page's own one, but draws the price again and subscribes
        // the button to purchases.
        page->Set();
        page->SetActive(true, true);
    }
}

void UI_HorizontalScrollView::DisableButtons() {
    for (UI_IAPButton* page : _pages)
        page->SetActive(false, false);
}

void UI_HorizontalScrollView::ResumeAutoScroll() {
    if (PageCount() > 1)
        StartAutoScroll();
}

void UI_HorizontalScrollView::RefreshUI() {
    if (PageCount() > 1)
        StartAutoScroll();
    else
        PauseAutoScroll();
}

void UI_HorizontalScrollView::SwitchPage(int page) {
    if (page == _currentPage)
        return;
    _currentPage = page;
    _indicator->SetCurrentPage(page);
    PositionPages();
}

void UI_HorizontalScrollView::PositionPages() {
    // The distance from one page's centre to the next. The peek ratio is negative, so it widens
    // the step: a view of 1000 and a content of 800 give 500 + 0.55 * 800 = 940. With page 1 of
    // three current, the pages go to -940, 0 and 940.
    const float step = 0.5f * _pageWidth + (0.5f - SIDE_PEEK_RATIO) * _contentWidth;
    for (int i = 0; i < PageCount(); ++i) {
        Node& rect = *_pageRects[static_cast<size_t>(i)];
        // Ends the tweens still running on this page first, so that old and new ones do not move
        // the same node at once.
        Tweens::Complete(&rect);
        const bool isCurrent = i == _currentPage;
        rect.TweenAnchoredX(isCurrent ? 0 : step * static_cast<float>(i - _currentPage), SNAP_DURATION)
            .SetEase(Ease::OutCubic);
        rect.TweenScale(isCurrent ? _centerScale : 1, SNAP_DURATION).SetEase(Ease::OutCubic);
    }
    for (size_t i = 0; i < _messageBoxes.size(); ++i) {
        if (_messageBoxes[i])
            _messageBoxes[i]->SetActive(static_cast<int>(i) == _currentPage);
    }
}

void UI_HorizontalScrollView::StartAutoScroll() {
    // Stopping the old loop keeps two from turning pages together. It also restarts the wait, so a
    // page reached by a swipe stays for the full interval.
    _autoScroll.Stop();
    _autoScroll = AutoScroll();
}

Task<> UI_HorizontalScrollView::AutoScroll() {
    if (_isFirstScroll) {
        co_await Seconds(1);
        // The owner's start page shows for a moment; then the carousel begins at its first.
        _currentPage = 0;
        _indicator->SetCurrentPage(0);
        PositionPages();
        // Cleared only after the jump to the first page, so a start that is interrupted during the
        // opening second plays it again next time.
        _isFirstScroll = false;
    }
    for (;;) {
        co_await Seconds(AUTO_SCROLL_DURATION);
        if (PageCount() < 2)
            co_return;
        // The last page leads back to the first: with three pages, 2 is followed by 0.
        SwitchPage((_currentPage + 1) % PageCount());
        // Longer than the 0.3 seconds of the snap, so the page has settled before the next wait
        // begins; automatic turns are about 3.4 seconds apart.
        co_await Seconds(0.4f);
    }
}

void UI_HorizontalScrollView::OnEnable() {
    UI::OnEnable();
    if (PageCount() > 1)
        StartAutoScroll();
}

void UI_HorizontalScrollView::OnDisable() {
    _autoScroll.Stop();
    // The tweens run on the page nodes and not on this one, so each page's are ended separately.
    for (Node* rect : _pageRects)
        rect->KillTweens();
    Main::Lucky().OnLuckyResourceLoaded.Remove(this);
}

void UI_HorizontalScrollView::OnBeginDrag(const PointerEvent&) {
    // Keeps the timer from turning the page in the middle of a drag.
    _autoScroll.Stop();
}

void UI_HorizontalScrollView::OnEndDrag(const PointerEvent& event) {
    const float delta = event.position.x - event.pressPosition.x;
    // On a view 1080 wide the threshold is about 50 units: a drag of 40 turns nothing, one of 60
    // does. The empty check also keeps NextPage and PrevPage from taking a remainder by zero.
    if (std::fabs(delta) < DRAG_THRESHOLD_RATIO * _pageWidth || _pages.empty())
        return;
    // A drag to the left has a negative delta and brings in the next page from the right.
    if (delta < 0)
        NextPage();
    else
        PrevPage();
    if (PageCount() > 1)
        StartAutoScroll();
}

} // namespace wf
