// A paged carousel of offers, each page a UI_IAPButton under "Content": the centred page is enlarged, its neighbours
// peek in from the sides, a row of dots marks the page, and it moves on by itself every few seconds or with a swipe.
// One possible page is the pass ("GoldenTicket"), there only while the pass is open and has never been bought.
//
//     carousel->Set(1);
//     carousel->EnableButtons();
#pragma once

#include "engine/routine/task.h"
#include "engine/widgets/pointer/pointer.h"
#include "ui/base/ui.h"

#include <vector>

namespace wf {

class UI_IAPButton;
class UI_Image;

/// The dots under a carousel. Its children are made from the template "UI_PageDot".
class UI_PageViewParent final : public UI {
public:
    void Set(int pageCount) { SetupDots(pageCount); }
    void SetupDots(int pageCount);
    void SetCurrentPage(int pageIndex);
    int CurrentPage() const { return _currentPage; }

private:
    std::vector<UI_Image*> _dots;
    int _currentPage = -1;
};

/// Children: "Content", with the pages; a UI_PageViewParent; and on each page, perhaps, a bubble "iapMessage".
class UI_HorizontalScrollView final : public UI, public IDragHandler {
public:
    static constexpr float SNAP_DURATION = 0.3f;
    static constexpr float SIDE_PEEK_RATIO = -0.05f;
    static constexpr float DRAG_THRESHOLD_RATIO = 50.0f / 1080;
    static constexpr float AUTO_SCROLL_DURATION = 3.0f;

    /// Builds the pages and starts moving, from `startIndex`.
    void Set(int startIndex);
    /// Shows the pass's page, or hides it.
    void ValidateIAPButtons();
    void EnableButtons();
    void DisableButtons();
    void NextPage() { SwitchPage((_currentPage + 1) % PageCount()); }
    void PrevPage() { SwitchPage((_currentPage + PageCount() - 1) % PageCount()); }
    void PauseAutoScroll() { _autoScroll.Stop(); }
    void ResumeAutoScroll();
    void RefreshUI();

    int CurrentPage() const { return _currentPage; }
    int PageCount() const { return static_cast<int>(_pages.size()); }

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void SwitchPage(int page);
    void PositionPages();
    void StartAutoScroll();
    Task<> AutoScroll();

    Node* _content = nullptr;
    UI_PageViewParent* _indicator = nullptr;
    std::vector<UI_IAPButton*> _pages;
    std::vector<Node*> _pageRects;
    std::vector<Node*> _messageBoxes;
    float _pageWidth = 0;
    float _contentWidth = 0;
    float _centerScale = 1;
    int _initialPage = 0;
    int _currentPage = 0;
    bool _isFirstScroll = true;
    Task<> _autoScroll;
};

} // namespace wf
