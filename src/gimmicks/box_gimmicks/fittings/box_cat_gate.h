// Gates bar chosen sides of a box's cells: cats get in only through the open ones. The bars belong to the parts, and go
// wherever the box goes.
#pragma once

#include "gimmicks/box_gimmicks/box_gimmick_object.h"

namespace wf {

class BoxCatGate final : public BoxGimmickBase {
public:
    /// For each cell, its barred sides: bit n stands for Direction n.
    BoxCatGate(wf::Box* box, CellValues masks)
        : BoxGimmickBase(box, {.Type = BoxGimmickType::CatGate, .CatGates = std::move(masks)}) {}

    void GenerateNewObject() override;
    /// By the cells that the box covers now.
    BoxGimmickData GetData() const override;
    bool IsBlocked(const BoxPart& part, Direction side) const override;
    std::vector<Collider*> GetColliders() const override;

    // For the level editor: bars one more side of a cell; opens all its sides.
    void DataAdd(Vec2i cell, Direction side);
    void RemoveData(Vec2i cell);

private:
    void RebuildBars();
};

class BoxCatGateObject final : public BoxGimmickObjectOf<BoxCatGate> {
public:
    void Set(BoxCatGate* gate) override;
    void Show(bool show) override;
    std::vector<Collider*> GetColliders() const;
    void OnRelease() override;
};

} // namespace wf
