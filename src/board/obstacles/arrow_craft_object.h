// An arrow craft's tiles, and the fishbone that shows which way it slides.
#pragma once

#include "board/input/draggable_object.h"

namespace wf {

class ArrowCraftObject final : public DraggableObject {
public:
    void Set(wf::ArrowCraft* craft);
    wf::ArrowCraft* ArrowCraft() const { return _craft; }
    /// Shows the craft's present orientation.
    void SetAxisLock();

    bool IsActive() const override { return true; }
    const IGimmickInfo* GimmickInfo() const override { return nullptr; }
    Orientation Axis() const override;
    std::vector<Collider*> GetColliders() const override;
    void SnapToCells() override;
    void UpdateTargetCells() override;
    void UpdateCurrentCells() override;

    void OnRelease() override;

private:
    wf::ArrowCraft* _craft = nullptr;
    std::vector<Cell*> _targetCells;
};

} // namespace wf
