// A lift is a hatch in the wall that faces one cell. One cat waits in its mouth, and the next shows behind it.
#pragma once

#include "board/block/cat_spawner.h"

namespace wf {

class Lift final : public CatSpawner {
public:
    Lift(wf::Cell* cell, const BlockData& data);

    /// It has left the queue already.
    Cat* NextCat() const override { return _nextCat; }
    std::vector<Cat*> GetRemainingCats() const override;
    /// Null when the lift faces no cell, and then it never hands a cat over.
    wf::Cell* TargetCell() const;

    using CatSpawner::SpawnCat;
    void SpawnCat() override;
    void GenerateObject() override;
    BlockData GetData() const override;

    const wf::Direction Direction;

private:
    Cat* SpawnNewCat();
    void AdvanceToMouth();
    void PlaySpawn(Cat* cat) override;
    bool Vacate(const Cat* cat) override;

    Cat* _nextCat = nullptr;
};

} // namespace wf
