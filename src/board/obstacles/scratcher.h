// A scratcher is a mat laid over some cells. It hides the boxes and cats beneath and keeps other pieces out, until
// enough scratcher hands have worn it through.
#pragma once

#include "board/stage_model.h"
#include "core/stage/stage_data.h"
#include "engine/base/event.h"

namespace wf {

class Scratcher final : public StageModel {
public:
    /// Hides whatever stands on the cells now.
    Scratcher(std::vector<Cell*> cells, int count);

    void GenerateObject();
    ScratcherData GetData() const;
    const std::vector<Cell*>& Cells() const { return _cells; }

    int Count() const { return _count; }
    /// At zero the scratcher breaks. Without a view nothing happens.
    void SetCount(int count);
    /// Breaks it, and brings back what it hid.
    void Destroy();

    /// The level editor switches scratchers off to show what lies beneath.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);
    void ShowCatAndBox(bool show) const;

    Handle<ScratcherObject> Object;
    Event<int> OnCountChanged;

private:
    bool _isActive = true;
    int _count;
    std::vector<Cell*> _cells;
    std::vector<Box*> _boxes;
    std::vector<Cat*> _cats;
};

} // namespace wf
