// Pages side by side, one in view at a time. They follow a swipe and snap to the nearest.
//
//     <PageView name="Offers" size="900 500">
//       <Node name="Content"> <Use template="OfferA"/> <Use template="OfferB"/> </Node>
//     </PageView>
//
// The pages are the active children of "Content", each centred in a place as wide as the page view.
#pragma once

#include "engine/widgets/pointer/pointer.h"

namespace wf {

class PageView : public Component, public IDragHandler {
public:
    /// With the new page, as soon as it is chosen, by a swipe or by ChangePage.
    Event<int> OnPageChanged;

    Node& Content() const { return *_content; }
    std::vector<Node*> Pages() const;
    int PageCount() const { return static_cast<int>(Pages().size()); }
    int CurrentPage() const { return _page; }
    bool IsDragging() const { return _isDragging; }
    /// Slides, or jumps, to the nearest page that there is.
    void ChangePage(int page, bool animate = true);

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override { _isDragging = false; }

    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    /// How many pages the pointer has pulled past since the press.
    float Swiped(const PointerEvent& event) const;

    Node* _content = nullptr;
    int _page = 0;
    float _shown = 0; // the page in the middle, with the fraction of a slide
    float _shownAtPress = 0;
    bool _isDragging = false;
};

} // namespace wf
