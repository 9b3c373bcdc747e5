// A barricade is a post with a bar that reaches across some cells. Every cat that leaves the board draws the bar in by
// one cell. The post stays for good.
#pragma once

#include "board/stage_model.h"
#include "core/stage/stage_data.h"
#include "engine/base/event.h"

namespace wf {

class Barricade final : public StageModel {
public:
    Barricade(wf::Cell* cell, const BarricadeData& data);

    void GenerateObject();
    BarricadeData GetData() const;

    /// The length of the bar. It goes on falling below zero, unannounced.
    int Count() const { return _count; }
    /// Without a view nothing happens.
    void SetCount(int count);

    /// Where the post stands.
    wf::Cell* const Cell;
    const wf::Direction Direction;
    Handle<BarricadeObject> Object;
    Event<int> OnCountChanged;

private:
    int _count;
};

} // namespace wf
