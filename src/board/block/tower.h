// A tower stands on the floor with one cat on top, and serves all four of its neighbours.
#pragma once

#include "board/block/cat_spawner.h"

namespace wf {

class Tower final : public CatSpawner {
public:
    Tower(wf::Cell* cell, const BlockData& data);

    /// It is still in the queue.
    Cat* NextCat() const override { return IsEmpty() ? nullptr : GetCatList().front(); }

    using CatSpawner::SpawnCat;
    void SpawnCat() override;
    void GenerateObject() override;

private:
    void PlaySpawn(Cat* cat) override;
};

} // namespace wf
