// What the views of cat gimmicks and box gimmicks have in common: a child "View" that holds all they show, and a label
// "txtCount" that follows the gimmick's count, if their template has one.
#pragma once

#include "board/piece_view.h"

namespace wf {

class GimmickView : public PieceView {
public:
    virtual void Show(bool show);
    /// An override calls this too.
    void OnRelease() override;

protected:
    /// Shows the count, now and whenever it changes.
    void FollowCount(int count, Event<int>& onChanged);
    /// For sound and effects. The new count is on show already.
    virtual void OnCountChanged(int /*count*/) {}
    virtual std::string FormatCount(int count) const { return std::to_string(count); }

    /// Gives the child of that name this sprite, and returns the child.
    Node& SetSprite(std::string_view child, std::string_view sprite) const;
    /// Sets off a one-shot effect where the view is.
    void Burst(std::string_view effect) const;
    /// Ice has lost a layer, or its last.
    void CrackIce() const;
    void ShatterIce() const;

private:
    void ShowCount(int count) const;

    Scope _listening;
};

/// Takes a view from its pool and sets it up for the gimmick.
template <class View, class Gimmick>
View* MakeView(Gimmick* gimmick) {
    View* view = Main::Object().Instantiate<View>();
    view->Set(gimmick);
    return view;
}

} // namespace wf
