// A long ranking shown with few widgets: twelve rows of 180 units, refilled as the list scrolls, and the player's own
// row pinned to the top or the bottom of the view while it is out of sight. The weekly leaderboard's views and the
// endless league's ranking share it.
#pragma once

#include "core/main.h"
#include "engine/widgets/controls/scroll_view.h"
#include "ui/base/ui.h"
#include "ui/screens/ui_manager.h"

#include <cmath>
#include <functional>

namespace wf {

namespace RankingLayout {

inline constexpr float kRowHeight = 180;
/// Above the first row.
inline constexpr float kTopGap = 10;
inline constexpr int kPooledRows = 12;

} // namespace RankingLayout

template <class Item>
class RankingList {
public:
    /// Fills a row widget with the row at that index.
    using Fill = std::function<void(Item& item, int index)>;

    /// Once: the floating row goes into the viewport, right after the content.
    void Initialize(ScrollView& scroll) {
        _scroll = &scroll;
        _floating = Main::UI().CreateComponent<Item>(&scroll.Viewport());
        _floating->GetNode().SetSiblingIndex(scroll.Content().SiblingIndex() + 1);
        _floating->SetShown(false);
    }

    /// Shows `count` rows from the top. `mine` is the index of the player's row, -1 for none; `fillMine` fills the
    /// floating row, and is empty for a list that has no row of the player's to show.
    void Show(int count, int mine, Fill fill, Fill fillMine) {
        using namespace RankingLayout;
        _count = count;
        _mine = mine;
        _fill = std::move(fill);
        Node& content = _scroll->Content();
        content.SetSizeDelta({content.SizeDelta().x, count * kRowHeight + kTopGap + kRowHeight});
        while (static_cast<int>(_rows.size()) < kPooledRows)
            _rows.push_back(Main::UI().CreateComponent<Item>(&content));
        _first = -1;
        _scroll->SetVerticalPosition(1);
        ShowFrom(0);
        _hasFloating = static_cast<bool>(fillMine);
        if (_hasFloating)
            fillMine(*_floating, mine);
        _floating->SetShown(false);
        UpdateFloating();
    }

    /// The list has moved.
    void OnScrolled() {
        using namespace RankingLayout;
        if (_count > 0) {
            const int first = std::clamp(static_cast<int>(std::floor((ContentPosition() - kTopGap) / kRowHeight)), 0,
                                         std::max(_count - kPooledRows, 0));
            if (first != _first)
                ShowFrom(first);
        }
        UpdateFloating();
    }

    const std::vector<Item*>& Rows() const { return _rows; }
    Item& Floating() const { return *_floating; }
    int FirstShown() const { return _first; }

private:
    float ContentPosition() const { return _scroll->Content().AnchoredPosition().y; }

    void ShowFrom(int first) {
        using namespace RankingLayout;
        _first = first;
        for (int j = 0; j < static_cast<int>(_rows.size()); ++j) {
            Item& row = *_rows[j];
            const int index = first + j;
            row.SetShown(index < _count);
            if (index >= _count)
                continue;
            _fill(row, index);
            Node& node = row.GetNode();
            node.SetAnchors({0, 1}, {1, 1});
            node.SetPivot({0.5f, 1});
            node.SetSizeDelta({0, kRowHeight});
            node.SetAnchoredPosition({0, -(index * kRowHeight + kTopGap)});
        }
    }

    void UpdateFloating() {
        using namespace RankingLayout;
        if (!_hasFloating)
            return _floating->SetShown(false);
        if (_mine < 0 || _count == 0)
            return Pin(false);
        const float top = _mine * kRowHeight + kTopGap;
        const float shown = ContentPosition();
        const float height = _scroll->Viewport().Size().y;
        if (shown <= top && top + kRowHeight <= shown + height)
            return _floating->SetShown(false);
        Pin(shown > top);
    }

    void Pin(bool atTop) {
        Node& node = _floating->GetNode();
        const float edge = atTop ? 1.0f : 0.0f;
        node.SetAnchors({0, edge}, {1, edge});
        node.SetPivot({0.5f, edge});
        node.SetAnchoredPosition({0, 0});
        node.SetSizeDelta({0, RankingLayout::kRowHeight});
        _floating->SetShown(true);
    }

    ScrollView* _scroll = nullptr;
    std::vector<Item*> _rows;
    Item* _floating = nullptr;
    Fill _fill;
    int _count = 0;
    int _mine = -1;
    int _first = -1;
    bool _hasFloating = false;
};

} // namespace wf
