// The base of the puzzle's models: cells, boxes, cats, gimmicks and obstacles.
#pragma once

#include "board/board_fwd.h"
#include "engine/base/handle.h"

#include <vector>

namespace wf {

/// Made by BoardManager::Create. A model lasts as long as its stage, even after it has left the board, so nothing that
/// still points at it is ever left dangling.
class StageModel : public Object {
public:
    StageModel() = default;
    StageModel(const StageModel&) = delete;
    StageModel& operator=(const StageModel&) = delete;

    /// The stage is over: whatever the model listens to or waits for no longer reaches it.
    void Retire() { EndLife(); }
};

/// The first of the models that is a T, or null.
template <class T, class Model>
T* FirstOfClass(const std::vector<Model*>& models) {
    for (Model* model : models) {
        if (auto* found = dynamic_cast<T*>(model))
            return found;
    }
    return nullptr;
}

/// The present record of each of the models.
template <class Model>
auto RecordsOf(const std::vector<Model*>& models) {
    std::vector<decltype(models.front()->GetData())> records;
    records.reserve(models.size());
    for (const Model* model : models)
        records.push_back(model->GetData());
    return records;
}

} // namespace wf
