/*
 * Sizes nodes from measurements taken at the moment of the call. AutoGridSize::Set and
 * AspectRatioLayoutElement::Set must be called again when the contents or the size change, while
 * UI_DynamicAspectRatio follows its sprite in each late update.
 */
#include "ui/effects/layout_widgets.h"

#include "engine/scene/attributes.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/layout/layout_group.h"

namespace wf {

void AutoGridSize::Configure(const Attributes& attributes) {
    GetNode().GetOrAdd<GridLayout>();
    attributes.Read("columnCount", _columnCount);
    attributes.Read("rowCount", _rowCount);
    attributes.Read("cellRatio", _cellRatio);
    attributes.Read("fitBothAxes", _fitBothAxes);
    attributes.Read("autoRowCount", _autoRowCount);
}

void AutoGridSize::Set() {
    if (_columnCount <= 0)
        return;
    // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
    if (_autoRowCount)
        _rowCount = std::max(1, (GetNode().ChildCount() + _columnCount - 1) / _columnCount);
    // UpdateCellSize reads node sizes, so the layout is brought up to date first.
    Layout::Update();
    UpdateCellSize();
}

void AutoGridSize::UpdateCellSize() {
    const auto* scrollView = GetNode().FindInParents<ScrollView>();
    Vec2 room = (scrollView ? scrollView->GetNode() : GetNode()).Size();
    if (room.x <= 0)
        room.x = GetNode().Parent()->Size().x;
    if (room.x <= 0)
        return;

    GridLayout& grid = GetNode().Need<GridLayout>();
    const Vec2 counts(_columnCount, std::max(_rowCount, 1));
    const Vec2 padding(grid.padding.left + grid.padding.right, grid.padding.top + grid.padding.bottom);
    // Three columns have two gaps: a width of 320 less 10 of padding and 2 * 5 of spacing leaves
    // 100 for each cell.
    const Vec2 largest = (room - padding - grid.spacing * (counts - 1.0f)) / counts;
    grid.columns = _columnCount;
    grid.cell = {largest.x, largest.x * _cellRatio};
    // If the rows would not fit, height rules: at a ratio of 1.5, a 100 by 150 cell with room for
    // 120 becomes 80 by 120.
    if (_fitBothAxes && room.y > 0 && _rowCount > 0 && grid.cell.y > largest.y)
        grid.cell = {_cellRatio > 0 ? largest.y / _cellRatio : largest.x, largest.y};
}

void AspectRatioLayoutElement::Set() {
    LayoutElement& element = GetNode().GetOrAdd<LayoutElement>();
    element.preferredSize.x = element.minSize.x = GetNode().Size().y;
}

void UI_DynamicAspectRatio::Configure(const Attributes& attributes) {
    UI_Image::Configure(attributes);
    GetNode().GetOrAdd<AspectFitter>();
}

void UI_DynamicAspectRatio::OnLateUpdate() {
    if (const Sprite* sprite = GetSprite(); sprite && sprite->size.y > 0)
        GetNode().Get<AspectFitter>()->ratio = sprite->size.x / sprite->size.y;
}

} // namespace wf
