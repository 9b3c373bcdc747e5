// One position of the frame. Each of its four quarters looks at its neighbours and picks the piece of rim that fits.
#pragma once

#include "board/block/block_object.h"
#include "core/stage/stage_enums.h"

namespace wf {

/// One sprite of a wall, from the templates "WallBorderObject", "WallUnderFloorObject" and "WallUnderObject".
class WallPieceObject final : public PieceView {};

class WallObject final : public BlockObject {
public:
    void Set(Wall* wall);
    void OnRelease() override { ReleaseAll<WallPieceObject>(); }

private:
    void FindChildren() override;

    /// The quarter between this side and the next one clockwise.
    void BuildQuarter(Direction side);
    /// A wall with floor on both sides would be two rims with a gap between them; this makes it one piece of wood.
    void BuildJoins();
    bool HasRim(Direction side) const;
    void BuildUnderWall();

    bool IsExistNeighbourBlock(Vec2i offset) const;
    /// Floor, that is: a lift's cell is part of the frame.
    bool IsExistNeighbourCell(Vec2i offset) const;
    bool IsLiftAt(Vec2i offset) const;

    SpriteRenderer& GeneratePiece(std::string_view templateName, Vec2 offset = Vec2(0));
    void GenerateBorderObject(const std::string& sprite, int order);
    void GenerateUnderFloorObject(Direction side, float scaleX);
    void GenerateUnderWallObject(int index);

    Node* _borderParent = nullptr;
};

} // namespace wf
