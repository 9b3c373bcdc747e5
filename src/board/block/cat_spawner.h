// What lifts and towers have in common: a queue of cats that come out one at a time, each into a box that is brought to
// a cell the spawner serves.
#pragma once

#include "board/block/block.h"
#include "engine/base/event.h"

namespace wf {

class CatSpawner : public Block {
public:
    /// The cat on offer, which stands on the spawner's own cell.
    Cat* CurrentCat() const { return _currentCat; }
    virtual Cat* NextCat() const = 0;
    /// The cats that have not come out yet, head first.
    const std::vector<Cat*>& GetCatList() const { return _cats; }
    /// The cat's place in that queue, or -1.
    int GetIndex(const Cat* cat) const;
    bool IsEmpty() const { return _cats.empty(); }
    /// Every cat still to be handed over, the current one first.
    virtual std::vector<Cat*> GetRemainingCats() const;
    int Count() const { return static_cast<int>(GetRemainingCats().size()); }
    /// While a cat is coming out, none is handed over.
    bool IsSpawning() const { return _isSpawning; }
    /// The neighbouring cell on that side, or null.
    wf::Cell* GetTargetCell(wf::Direction side) const;

    /// Brings out whichever cat is due.
    virtual void SpawnCat() = 0;
    /// Brings a queued cat out of turn, for the treat.
    void SpawnCat(Cat* cat);
    void RemoveFromQueue(Cat* cat);
    /// One of this spawner's cats has gone, into a box or by rocket. It is forgotten, and the queue moves up.
    void OnCatLeft(Cat* cat);

    /// Hands the current cat over ("sayonara" is goodbye), if the box still has room.
    void SayonaraCat(BoxPart* part);
    /// Hands over a cat that has been brought out.
    void SayonaraCat(Cat* cat, BoxPart* part, bool skipGateCheck);

    BlockData GetData() const override;
    void OnRemoved() override;

    Event<int> OnCountChanged;

protected:
    CatSpawner(wf::Cell* cell, const BlockData& data);

    /// Takes the head of the queue, if there is one.
    Cat* PopQueue();
    /// Marks the spawner busy until the returned function is called.
    Action BeginSpawning();
    /// Gives the cat its view and plays its way out to the front.
    virtual void PlaySpawn(Cat* cat) = 0;
    /// Forgets the cat if it has come out; says whether it had.
    virtual bool Vacate(const Cat* cat);
    void RaiseCountChanged() const { OnCountChanged(Count()); }

    Cat* _currentCat = nullptr;

private:
    std::vector<Cat*> _cats;
    bool _isSpawning = false;
};

} // namespace wf
