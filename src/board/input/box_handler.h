// What a piece's view offers so that it can be dragged. Boxes, groups of boxes and arrow crafts do.
#pragma once

#include "board/board_fwd.h"
#include "core/stage/stage_enums.h"

#include <vector>

namespace wf {

class IGimmickInfo;

class IBoxHandler {
public:
    /// Whether it may be picked now.
    virtual bool IsActive() const = 0;
    /// Null for a piece that cannot have gimmicks.
    virtual const IGimmickInfo* GimmickInfo() const = 0;
    /// The one axis along which it slides, or None when it moves freely.
    virtual Orientation Axis() const = 0;
    /// The solid body of the piece.
    virtual std::vector<Collider*> GetColliders() const = 0;

    /// Takes the aimed cells if they are free, and puts the view on the cells it holds.
    virtual void SnapToCells() = 0;
    /// Aims at the cells underneath, and takes the cats there.
    virtual void UpdateTargetCells() = 0;
    /// Takes the aimed cells if they are free.
    virtual void UpdateCurrentCells() = 0;
    /// Takes the cats that are within reach of a gate's open sides.
    virtual void CheckGateAdjacentEntry() {}
    /// May be called again in mid-drag, to look afresh at which cats the piece passes over.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~IBoxHandler() = default;
};

} // namespace wf
