// Lists the boxes still on the board, counts the gimmicks down whenever one is cleared, and knows when the stage is
// won.
#pragma once

#include "board/box/box.h"
#include "core/manager.h"

#include <utility>

namespace wf {

class BoxManager final : public ContentManager {
public:
    const std::vector<Box*>& Boxes() const { return _boxes; }
    const std::vector<BoxGroup*>& Groups() const { return _boxGroups; }
    int Count() const { return static_cast<int>(_boxes.size()); }
    /// The first box with that Index, or null.
    Box* operator[](int index) const;

    void Add(Box* box) { _boxes.push_back(box); }
    void Add(BoxGroup* group) { _boxGroups.push_back(group); }
    void Remove(Box* box, bool removeObject, bool ignoreNotify);
    void Remove(BoxGroup* group, bool removeObject);
    /// Makes every box and group ready to be dragged.
    void OnReadyBoard() const;
    void Clear() override;

    /// A box is done (or a layer peeled): ice, covers, fuses and counted axis locks fall by one, and the stage may be
    /// won.
    void NotifyBoxCleared();
    /// Wins the stage when no box is left that wants a cat.
    void CheckSuccess() const;

    std::vector<BoxData> GetBoxesData() const { return RecordsOf(_boxes); }
    /// How many cats of each colour the boxes want, layers and what lies beneath them alike, each colour where its
    /// first box stands.
    std::vector<std::pair<ColorType, int>> GetCountColors() const;
    /// The nearest part of any box that takes the cat and still wants one, or null.
    BoxPart* GetClosestBoxPart(Vec2 position, const Cat& cat) const;
    /// The first lock of that colour, or null.
    IBoxGimmick* GetLock(ColorType color) const;

    /// Each box's first gimmick of that type.
    std::vector<IBoxGimmick*> GetBoxGimmicks(BoxGimmickType type) const;
    template <class T>
    std::vector<T*> GetBoxGimmicks() const {
        std::vector<T*> gimmicks;
        for (const Box* box : _boxes) {
            if (T* gimmick = box->TryGet<T>())
                gimmicks.push_back(gimmick);
        }
        return gimmicks;
    }

    /// A box has left the list, or has been cleared.
    Event<> BlockRemoved;

private:
    std::vector<Box*> _boxes;
    std::vector<BoxGroup*> _boxGroups;
};

} // namespace wf
