// What the two ranking screens, the weekly leaderboard's and the endless league's, have in common besides their list:
// the medal and the prize of a row, and the result of a finished week or period, shown over the list until the
// player goes on.
#pragma once

#include "engine/base/math.h"

#include <string_view>
#include <utility>
#include <vector>

namespace wf {

class Node;
class UI_Button;
class UI_CollectorItem;
class UI_Image;
class UI_Text;

namespace RankingRow {

/// The first three wear a medal; the image may be missing from a row.
void ShowMedal(UI_Image* image, int rank);
/// Coins, hidden when there are none.
void ShowPrize(UI_CollectorItem& icon, int coins);

/// The index of the player's row, -1 for none.
template <class Row>
int IndexOfMine(const std::vector<Row>& rows) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (rows[i].IsMe)
            return i;
    }
    return -1;
}

} // namespace RankingRow

/// The place and the prize of a finished week or period. Its "btnContinue" is under "ResultBottom", out of sight
/// with the rest in the normal view, where it would close the week or the period.
class RankingResult {
public:
    /// Finds "ResultTop" with its prize, "ResultBottom", "txtRankValue" and "btnContinue". While the result shows,
    /// `list` stands where "ResultListArea" does: the result's place and its way on would cover the ends of the list,
    /// the player's pinned row among them.
    void Initialize(Node& screen, Node& list);
    UI_Button& ContinueButton() const { return *_btnContinue; }

    /// `buttonKey` of the general table names the way on.
    void Show(int rank, int reward, std::string_view buttonKey);
    void Hide();

    /// The continue button: the week's or the period's coins, from the button, and the next one begins.
    template <class Manager>
    void PayAndStartOver(Manager& manager) const {
        int amount = 0;
        int rank = 0;
        if (manager.CheckAndClaimPendingReward(amount, rank))
            Pay(amount);
        manager.StartNewWeeklyCycle();
    }

private:
    void SetShown(bool isShown);
    void Pay(int amount) const;

    Node* _top = nullptr;
    Node* _bottom = nullptr;
    UI_Text* _txtRankValue = nullptr;
    UI_CollectorItem* _reward = nullptr;
    UI_Button* _btnContinue = nullptr;
    Node* _list = nullptr;
    std::pair<Vec2, Vec2> _listOffsets;
    std::pair<Vec2, Vec2> _resultListOffsets;
};

} // namespace wf
