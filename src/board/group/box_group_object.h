// The one body that a group's boxes share while they are clasped. It shows nothing itself.
#pragma once

#include "board/input/draggable_object.h"

namespace wf {

class BoxGroupObject final : public DraggableObject {
public:
    /// Takes the members' views under it.
    void Set(BoxGroup* group);
    BoxGroup* Group() const { return _group; }

    bool IsActive() const override;
    const IGimmickInfo* GimmickInfo() const override;
    std::vector<Collider*> GetColliders() const override;
    void SnapToCells() override;
    void UpdateTargetCells() override;
    void UpdateCurrentCells() override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    BoxGroup* _group = nullptr;
};

} // namespace wf
