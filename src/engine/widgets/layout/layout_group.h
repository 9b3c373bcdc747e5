// Groups place their active children in a row, a column or a grid.
//
//     <HorizontalLayout size="600 120" spacing="16">...                            a centred row
//     <VerticalLayout anchor="fill-top" pivot="top" fit="y" stretch="true">...     a list that grows downwards
//     <GridLayout size="900 0" cell="280 320" spacing="20" columns="3" fit="y">...
//
//   padding     "left top right bottom", "sides ends" or one number
//   spacing     between children; "x y" in a grid
//   align       where the children go when there is room to spare: center (the default), top, top-left...
//   fit         x, y or both: the group is as large as its children need
//   reverse     the last child comes first
//
// A group anchors its children to its top left corner. It moves them only when their places change, so a tween can
// borrow one in between.
#pragma once

#include "engine/widgets/layout/layout.h"

#include <array>
#include <vector>

namespace wf {

class LayoutGroup : public LayoutController, public ILayoutContent {
public:
    Insets padding;
    Vec2 spacing{0};
    Alignment alignment;
    bool reverse = false;

    /// Whether a group would place this child.
    static bool TakesPart(const Node& child);

protected:
    /// A child's place along one axis, from the group's left or top edge.
    struct Slot {
        Handle<Node> child;
        float start = 0;
        float length = 0;

        bool operator==(const Slot&) const = default;
    };

    void Configure(const Attributes& attributes) override;
    virtual std::vector<Slot> Slots(int axis) const = 0;

    std::vector<Node*> Members() const;
    float Padding(int axis) const;
    /// Inside the padding.
    float Room(int axis) const;
    /// Where something this long starts when it is aligned.
    float StartOf(float length, int axis) const;
    /// The spacing between so many children.
    float Gaps(size_t count, int axis) const;

private:
    void Arrange(int axis) final;
    void Invalidate() final { _slots = {}; }

    std::array<std::vector<Slot>, 2> _slots;
};

/// A row or a column. When it is too short, labels that `fit` give up room and shrink their text.
///
///   stretch     the children fill the group across its direction
///   expand      the children share its whole length equally
class LinearLayout : public LayoutGroup {
public:
    bool stretch = false;
    bool expand = false;

    LayoutRequest MeasureContent(int axis) const override;

protected:
    explicit LinearLayout(int direction) : _direction(direction) {}

private:
    void Configure(const Attributes& attributes) override;
    std::vector<Slot> Slots(int axis) const override;
    std::vector<Slot> SlotsAlong() const;
    std::vector<Slot> SlotsAcross(int axis) const;
    LayoutRequest RequestAlong(const Node& child) const;

    int _direction;
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(kAxisX) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(kAxisY) {}
};

/// Equal cells, filled row by row.
///
///   cell         the size of each
///   columns      how many to a row; without it, as many as fit
///   alignRows    a last row that is short is aligned by itself, and not under the first columns
class GridLayout final : public LayoutGroup {
public:
    Vec2 cell{100};
    int columns = 0;
    bool alignRows = false;

    LayoutRequest MeasureContent(int axis) const override;

private:
    void Configure(const Attributes& attributes) override;
    std::vector<Slot> Slots(int axis) const override;
    size_t ColumnCount() const;
    /// Of the block that so many children make.
    float Extent(size_t childCount, int axis) const;
};

} // namespace wf
