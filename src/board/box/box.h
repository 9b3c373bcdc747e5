// A box: a coloured shape that the player drags over the cats of its colour. It wants a number of them, and leaves the
// board when it has them all.
#pragma once

#include "board/box/gimmick_info.h"
#include "core/stage/stage_data.h"
#include "engine/base/event.h"

namespace wf {

class Box final : public StageModel, public IGimmickInfo {
public:
    /// Claims its cells and registers with the box manager.
    Box(wf::Board* board, const BoxData& data);

    void GenerateObject();
    BoxData GetData() const;

    /// The box's own colour, whatever covers it.
    ColorType Color() const { return _color; }
    /// The colour on show: a layer's, or None for sand and for a hidden box.
    ColorType CurrentColor() const;
    /// The colour of what it is after: under a cheese cover the mouse's, or else the current colour.
    ColorType EffectiveColor() const;
    /// Sand only stands in the way: it takes no cats and need not be cleared.
    bool IsSand() const { return Has(BoxGimmickType::Sand) || Has(BoxGimmickType::SandLock); }
    /// Whether this is a cat for this box, room or no room. A cheese cover takes only its own mouse; any other box
    /// takes the cats of its current colour that carry no mouse, with a butterfly if the box has one and without if
    /// not.
    bool Takes(const Cat& cat) const;

    /// The cats still wanted: by the layer while there is one, or else by the box.
    int Count() const;
    /// At zero the box leaves the board, unless a gimmick keeps it.
    void SetCount(int count);
    /// The box's own count, under any layer.
    int OriginCount() const { return _count; }

    /// False while a scratcher hides the box.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);

    const std::vector<IBoxGimmick*>& Gimmicks() const override { return _gimmicks; }
    void AddGimmick(IBoxGimmick* gimmick) { _gimmicks.push_back(gimmick); }
    /// Takes it off the list, then runs its OnRemoved.
    void RemoveGimmick(IBoxGimmick* gimmick);
    void RemoveGimmick(BoxGimmickType type) { RemoveGimmick(TryGet(type)); }

    const std::vector<BoxPart*>& GetParts() const { return _parts; }
    /// Empty once the box has left the board.
    std::vector<Cell*> GetCells() const;
    std::vector<Vec2i> GetIndexes() const;
    /// The lowest part in that part's column. The doubled "b" is the game's own spelling.
    BoxPart* GetBbottomPart(const BoxPart* part) const;
    Vec2 GetCurrentSnappedPosition() const;

    /// The cats that are still jumping in. The box waits for them before it goes.
    int CurrentCatCount() const { return static_cast<int>(_cats.size()); }
    void AddCat(Cat* cat) { _cats.push_back(cat); }
    void RemoveCat(Cat* cat) { std::erase(_cats, cat); }

    /// Every part aims at the cell under it.
    void UpdateTargetCells();
    /// Moves onto the aimed cells, if every one of them is free.
    void UpdateCurrentCells();
    /// The box has come to rest on its cells: it aims at those, and a cat that it carries settles too.
    void Settle();
    /// Takes the cats on the aimed cells.
    void CheckCatOnTargetCells();
    /// A gated box takes the cats that it has reached with an open side, before it is over them.
    void CheckGateAdjacentEntry();
    /// Moves a carried cat along, and drops it into a box that it is held over.
    void CheckCarrierCatEntry();

    /// Until it is let go, the box passes over the cats that it takes, and its carried cat over the boxes that take
    /// that.
    void OnBoxSelected();
    void OnBoxDeselected();

    /// Takes the box off the board. `isItem`: a booster did it, and the view vanishes at once. `ignoreNotify`: it does
    /// not count as a cleared box, unless it was full.
    void RemoveBox(bool isItem, bool ignoreNotify);
    bool IsRemoved() const { return _isRemoving; }
    /// The removal under way does not count as a cleared box.
    bool IsSkippingNotify() const { return _isSkippingNotify; }

    wf::Board* const Board;
    /// Groups name their boxes by it.
    const int Index;
    BoxGroup* Group = nullptr;
    Handle<BoxObject> Object;
    Event<int> OnCountChanged;

private:
    friend class BoxPart;

    /// Lets the cat in through the part, if it is one that the box takes and there is room.
    void OfferCat(Cat* cat, BoxPart* part, bool skipGateCheck);
    Cat* GetCarriedCat() const;
    void MoveCarriedCat();
    void SetHeldCat(Cat* cat);
    void LeaveCells();

    ColorType _color;
    int _count;
    bool _isActive = true;
    bool _isRemoving = false;
    bool _isSkippingNotify = false;
    std::vector<IBoxGimmick*> _gimmicks;
    std::vector<Cat*> _cats;
    std::vector<BoxPart*> _parts;
    /// The cat on the carrier, while the box is being dragged.
    Cat* _heldCat = nullptr;
};

} // namespace wf
