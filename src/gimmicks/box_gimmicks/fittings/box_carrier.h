// A carrier is a platform on the outside of a box, with a cat on it. The cat goes wherever the box goes, until it is
// held over a box that takes it, or is fetched; then the platform is gone.
#pragma once

#include "gimmicks/box_gimmicks/box_gimmick_object.h"

namespace wf {

class BoxCarrier final : public BoxGimmickBase {
public:
    /// The cat's cell, and the side of that cell that faces the box.
    BoxCarrier(wf::Box* box, CellValues platforms)
        : BoxGimmickBase(box, {.Type = BoxGimmickType::Carrier, .Carriers = std::move(platforms)}) {}

    void GenerateNewObject() override;
    /// By the cell that the platform is on now.
    BoxGimmickData GetData() const override;
    Cat* GetCarriedCat() const override { return _cachedCat; }
    void OnRemoved() override;
    /// Sets the cat down on its cell.
    void ReleaseCat();

    // For the level editor: moves the platform to that cell; takes it away.
    void SetData(Vec2i cell, Direction side);
    void RemoveData();

private:
    void PlacePlatform();

    Cat* _cachedCat = nullptr;
};

class BoxCarrierObject final : public BoxGimmickObjectOf<BoxCarrier> {
public:
    /// Shows the platform on that cell, hitched to the box on that side; or none for null.
    void Refresh(const Cell* cell, Direction side);
    void OnRelease() override;
};

} // namespace wf
