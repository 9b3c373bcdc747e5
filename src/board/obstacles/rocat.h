// A landing block stands in the way until a rocket cat ("rocat") of its colour is collected and strikes it.
#pragma once

#include "board/stage_model.h"
#include "core/stage/stage_data.h"

namespace wf {

class Rocat final : public StageModel {
public:
    Rocat(wf::Cell* cell, ColorType color);

    void GenerateObject();
    RocatData GetData() const;
    void Destroy();

    wf::Cell* const Cell;
    ColorType Color;
    Handle<RocatObject> Object;
};

} // namespace wf
