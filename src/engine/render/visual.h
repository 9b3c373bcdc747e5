// The base of every component that is drawn.
//
// Below a Canvas, visuals are drawn in the order of the hierarchy. Anywhere else they are part of the world: seen
// through the camera, and ordered by sorting layer and then by sorting order.
#pragma once

#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace wf {

/// A cell of the board, which is the world's unit, in design pixels.
inline constexpr float kPixelsPerUnit = 120;

/// Attributes: color, order.
class Visual : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    Tween TweenColor(Color to, float seconds);
    Tween TweenAlpha(float to, float seconds);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Changes nothing: a frame may be drawn any number of times, or never.
    virtual void Paint(Painter& painter) const = 0;

protected:
    void Configure(const Attributes& attributes) override;

private:
    Color _color;
    int _sortingOrder = 0;
};

} // namespace wf
