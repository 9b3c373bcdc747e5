// Boxes clasped together. Each keeps its own colour, count and gimmicks, but they are dragged as one. When one of them
// leaves the board, the rest fall apart into the pieces that still touch.
#pragma once

#include "board/box/gimmick_info.h"
#include "engine/base/math.h"

namespace wf {

/// A clasp ("kesha") over the seam between two cells of two boxes.
struct Kesha {
    /// The clasp's view hangs under this box's.
    Box* BoxA;
    Box* BoxB;
    /// Of the seam: Horizontal between a cell and the one above it.
    wf::Orientation Orientation;
    Vec2 InitPosition;
    Handle<KeshaObject> Object{};
};

class BoxGroup final : public StageModel, public IGimmickInfo {
public:
    /// Registers with the box manager.
    explicit BoxGroup(std::vector<Box*> boxes);

    void GenerateObject();
    BoxGroupData GetData() const;
    const std::vector<Box*>& Boxes() const { return _boxes; }
    std::vector<Vec2i> GetIndexes() const;
    const std::vector<IBoxGimmick*>& Gimmicks() const override;
    void ShowKeshas(bool show);
    /// Lets the members move onto their aimed cells until none is left waiting for the one ahead of it.
    void CatchUp() const;

    /// Ends the group. What is left becomes new groups and single boxes; whichever is under the finger stays there.
    void Split(Box* removedBox);
    /// Sorts boxes into the pieces that touch.
    static std::vector<std::vector<Box*>> GetSubGroupData(const std::vector<Box*>& boxes);

    Handle<BoxGroupObject> Object;

private:
    void Clasp(Box* a, Box* b);
    void Unclasp(Box* box);
    void Disband();
    static void GenerateNewSubGroup(const std::vector<Box*>& boxes, Box* selectedBox);

    std::vector<Box*> _boxes;
    std::vector<Kesha> _keshas;
    bool _areKeshasShown = true;
    /// Gathered afresh from the members whenever it is asked for.
    mutable std::vector<IBoxGimmick*> _gimmicks;
};

} // namespace wf
