// A barricade's post and its bar. The bar slides into the post one cell at a time, so that it keeps its far end.
#pragma once

#include "board/piece_view.h"

#include <deque>

namespace wf {

/// One cell's length of the bar, with its collider.
class BarricadeElementObject final : public PieceView {
public:
    /// `cellIndex` counts from the post, starting at 1.
    void Set(Vec2i step, int cellIndex, bool isEnd);
};

class BarricadeObject final : public PieceView {
public:
    void Set(wf::Barricade* barricade);
    wf::Barricade* Barricade() const { return _barricade; }

    void OnRelease() override;

private:
    void SetPostSprite(int count);
    void OnCountChanged(int count);
    Task<> RunReduceQueue();

    wf::Barricade* _barricade = nullptr;
    /// From the post outwards.
    std::deque<BarricadeElementObject*> _elements;
    Task<> _reducing;
};

} // namespace wf
