/*
 * Decides which lobby icons are visible and makes the two side columns fit the screen. ShowIcons
 * sets each node's active state from the stage and the icon's own wish, and the other functions
 * work on whatever is active at that moment: one hides the surplus, one pads the shorter column,
 * one scales both. Nothing is kept here between calls; the nodes carry all the state.
 */
#include "lobby/root/icon_layout.h"

#include "engine/scene/node.h"
#include "engine/widgets/layout/layout_group.h"
#include "lobby/root/lobby_icon.h"

namespace wf::IconLayout {
namespace {

bool IsLocked(const ILockableLobbyIcon* icon, int stage) {
    return icon && icon->GetUnlockLevel() > stage;
}

std::vector<ILockableLobbyIcon*> ChooseTeasers(std::span<Node* const> icons, int stage) {
    std::vector<ILockableLobbyIcon*> locked;
    for (const Node* node : icons) {
        if (auto* icon = node->Get<ILockableLobbyIcon>(); IsLocked(icon, stage))
            locked.push_back(icon);
    }
    // The sort is stable, so icons that unlock at the same level keep their given order. At stage
    // 10, levels 30, 12, 10 and 20 yield the teasers 12 and 20; level 10 is already open.
    std::ranges::stable_sort(locked, {}, &ILockableLobbyIcon::GetUnlockLevel);
    locked.resize(std::min(locked.size(), kMaxTeasers));
    return locked;
}

int PriorityOf(const Node* node) {
    const auto* icon = node->Get<ILobbyIcon>();
    return icon ? icon->Priority() : 0;
}

} // namespace

void ShowIcons(std::span<Node* const> icons, int stage) {
    const std::vector<ILockableLobbyIcon*> teasers = ChooseTeasers(icons, stage);
    for (Node* node : icons) {
        auto* icon = node->Get<ILobbyIcon>();
        auto* lockable = node->Get<ILockableLobbyIcon>();
        if (!IsLocked(lockable, stage)) {
            node->SetActive(icon->ShouldShow());
            if (lockable)
                lockable->SetLocked(false);
            icon->Set();
        } else if (std::ranges::count(teasers, lockable) > 0) {
            node->SetActive(true);
            icon->Set();
            lockable->SetLocked(true);
        } else {
            node->SetActive(false);
        }
    }
}

void ApplyIconLimit(const Node& side) {
    std::vector<Node*> candidates = side.Children();
    std::erase_if(candidates, [](const Node* child) { return !child->IsActive() || PriorityOf(child) <= 0; });
    std::ranges::stable_sort(candidates, {}, PriorityOf);
    for (Node* candidate : candidates) {
        // Counted afresh after each hiding: with seven active, the two lowest priorities go and
        // the rest stay.
        if (CountActiveChildren(side) > MAX_ICONS_PER_SIDE)
            candidate->SetActive(false);
    }
}

void SyncSideLayouts(Node& left, Node& right) {
    auto* longer = left.Get<VerticalLayout>();
    auto* shorter = right.Get<VerticalLayout>();
    if (!longer || !shorter)
        return;
    // Padding from an earlier call is cleared first, or it would remain once the columns are even.
    longer->padding.bottom = shorter->padding.bottom = 0;
    int most = CountActiveChildren(left);
    int fewest = CountActiveChildren(right);
    if (most < fewest) {
        std::swap(longer, shorter);
        std::swap(most, fewest);
    }
    if (fewest == 0 || fewest == most)
        return;

    Layout::Rebuild(longer->GetNode());
    const auto rows = static_cast<float>(most);
    const float spacing = shorter->spacing.y;
    // A row's height plus one gap. Five rows in a height of 540 with a spacing of 10 are (540 -
    // 40) / 5 = 100 each, so the pitch is 110; a column of three rows gets a padding of 220.
    const float pitch = spacing + (longer->GetNode().Size().y - spacing * (rows - 1)) / rows;
    shorter->padding.bottom = static_cast<float>(RoundToInt(pitch * static_cast<float>(most - fewest)));
}

void FitSideBars(Node& left, Node& right, float floorY) {
    float scale = 1;
    for (Node* side : {&left, &right}) {
        // Measured at full size, or the last call's shrinking would count towards this one.
        side->SetScale(1.0f);
        Layout::Rebuild(*side);
        const Rect bounds = side->WorldRect();
        // With the top at 1000, the bottom at 0 and the floor at 200, the scale is 800 / 1000 =
        // 0.8. The smaller result of the two sides is used for both.
        if (bounds.Height() > 0 && bounds.min.y < floorY)
            scale = std::min(scale, std::max(0.0f, bounds.max.y - floorY) / bounds.Height());
    }
    left.SetScale(scale);
    right.SetScale(scale);
}

int CountActiveChildren(const Node& parent) {
    return static_cast<int>(std::ranges::count_if(parent.Children(), &Node::IsActive));
}

} // namespace wf::IconLayout
